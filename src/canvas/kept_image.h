#pragma once

#include <QImage>
#include <QRect>

#include <memory>
#include <string>
#include <string_view>

#include "core/canvas.h"

namespace ruvaru2::canvas {

// A canvas that keeps its picture in a QImage, white at first, with its user
// scale. The desktop program shows it and ruvaru2-run saves it, so a picture
// is the same in both.
class KeptImage : public core::Canvas {
public:
    // At a ratio above 1 the image has that many pixels a unit of width and
    // height, text included: a copy for a high-density screen. Positions and
    // the default scale stay in units of width x height.
    KeptImage(int width, int height, int ratio = 1);
    ~KeptImage() override;

    void SetScale(double left, double top, double right, double bottom) override;
    void DrawLine(double x1, double y1, double x2, double y2, core::Rgb colour) override;
    void DrawCircle(double x, double y, double radius, core::Rgb colour) override;
    void SetPoint(double x, double y, core::Rgb colour) override;
    void MoveTextTo(double x, double y) override;
    void PrintText(std::string_view text) override;
    void Clear() override;
    void Save(const std::string& path) override;
    double CurrentX() const override;
    double CurrentY() const override;

    // How far down text has been printed since the last clear: one past the
    // bottom row of the lowest line, within the canvas; 0 when none. The
    // report panel's scroll range ends there.
    int PrintedBottom() const;

    const QImage& image() const;
    // The pixels changed since the last call, then forgotten; empty if none.
    QRect TakeDirty();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace ruvaru2::canvas
