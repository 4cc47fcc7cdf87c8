#pragma once

#include <QImage>
#include <QRect>

#include <memory>
#include <string>
#include <string_view>

#include "core/canvas.h"

class QPainter;

namespace ruvaru2::canvas {

// A canvas that keeps what is printed on it as text: each line with the
// pixel where it starts. Only the part being shown or saved is drawn, with
// the pixels a kept image of the same size would hold, so a panel far taller
// than the screen costs its text and not its pixels.
//
// Lines, circles and points are not text: the first of them turns the panel
// into a kept image of its whole size until it is cleared. Nothing draws them
// on the report panel.
class TextPanel : public core::Canvas {
public:
    TextPanel(int width, int height);
    ~TextPanel() override;

    void SetScale(double left, double top, double right, double bottom) override;
    void DrawLine(double x1, double y1, double x2, double y2, core::Rgb colour) override;
    void DrawCircle(double x, double y, double radius, core::Rgb colour) override;
    void SetPoint(double x, double y, core::Rgb colour) override;
    void MoveTextTo(double x, double y) override;
    void PrintText(std::string_view text) override;
    void Clear() override;
    // The whole panel, PNG or BMP by the file's extension. Throws Failure.
    void Save(const std::string& path) override;
    double CurrentX() const override;
    double CurrentY() const override;

    int width() const;
    int height() const;
    // How far down text has been printed since the last clear: one past the
    // bottom row of the lowest line, within the canvas; 0 when none. The
    // report panel's scroll range ends there.
    int PrintedBottom() const;

    // The panel's pixels inside area (panel pixels; the part outside the
    // panel is white), exactly as a kept image of its size would hold them.
    QImage Rendered(const QRect& area) const;
    // The whole panel: as large as the kept image it replaces, so only for a
    // save or a test.
    QImage Rendered() const;
    // Paints area with painter, whose origin is the panel's top-left corner.
    // At a device pixel ratio above 1 the text is drawn with the canvas font
    // at that resolution, in the same places, instead of enlarged pixels.
    void Paint(QPainter& painter, const QRect& area) const;
    // The pixels that may have changed since the last call, then forgotten;
    // empty if none.
    QRect TakeDirty();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace ruvaru2::canvas
