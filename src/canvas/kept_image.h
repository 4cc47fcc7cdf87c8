// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>

#include <memory>
#include <string>
#include <string_view>

#include "canvas/text_layout.h"

namespace ruvaru2::canvas {

// A canvas that keeps its picture in a QImage, white at first, with its user
// scale. The desktop program shows it and ruvaru2-run saves it, so a picture
// is the same in both.
class KeptImage : public TextLayout {
public:
    // At a ratio above 1 the image has that many pixels a unit of width and
    // height, text included: a copy for a high-density screen. Positions and
    // the default scale stay in units of width x height.
    KeptImage(int width, int height, int ratio = 1);
    ~KeptImage() override;

    void DrawLine(double x1, double y1, double x2, double y2, core::Rgb colour) override;
    void DrawCircle(double x, double y, double radius, core::Rgb colour) override;
    void SetPoint(double x, double y, core::Rgb colour) override;
    void SetPoints(const double* x, const double* y, std::size_t count,
                   core::Rgb colour) override;
    Range PointRangeX() const override;
    void Clear() override;
    void Save(const std::string& path) override;

    const QImage& image() const;
    // The pixels changed since the last call, then forgotten; empty if none.
    QRect TakeDirty();

private:
    // The text panel draws its text here once it holds more than text.
    friend class TextPanel;
    void PrintLine(std::string_view line, int penX, int top) override;
    void ScaleChanged() override;

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace ruvaru2::canvas
