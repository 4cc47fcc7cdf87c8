// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>

#include <memory>
#include <string>
#include <string_view>

#include "canvas/text_layout.h"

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
class TextPanel : public TextLayout {
public:
    TextPanel(int width, int height);
    ~TextPanel() override;

    void DrawLine(double x1, double y1, double x2, double y2, core::Rgb colour) override;
    void DrawCircle(double x, double y, double radius, core::Rgb colour) override;
    void SetPoint(double x, double y, core::Rgb colour) override;
    void Clear() override;
    // The whole panel, PNG or BMP by the file's extension. Throws Failure.
    void Save(const std::string& path) override;

    int width() const { return width_; }
    int height() const { return height_; }

    // What is printed, as a reader takes it in: the lines from top to bottom,
    // those on one row from left to right and a blank apart, rows ended by
    // "\n". For assistive technology, which cannot read the pixels.
    std::string Text() const;

    // The panel's pixels inside area (panel pixels; the part outside the
    // panel is white), exactly as a kept image of its size would hold them.
    QImage Rendered(const QRect& area) const;
    // The whole panel: as large as the kept image it replaces, so only for a
    // save or a test.
    QImage Rendered() const;
    // Paints area with painter, whose origin is the panel's top-left corner;
    // right of the panel the lines go on as printed (a view of whole lines).
    // At a device pixel ratio above 1 the text is drawn with the canvas font
    // at that resolution, in the same places, instead of enlarged pixels.
    void Paint(QPainter& painter, const QRect& area) const;
    // The same with the device pixels a panel pixel given: a zoomed view
    // paints through a scaled painter.
    void Paint(QPainter& painter, const QRect& area, double ratio) const;
    // The pixels that may have changed since the last call, then forgotten;
    // empty if none.
    QRect TakeDirty();
    // One past the rightmost pixel any printed line would reach on a panel
    // wide enough: a view shows whole lines that far. 0 when none.
    int PrintedRight() const;

private:
    void PrintLine(std::string_view line, int penX, int top) override;
    void ScaleChanged() override;

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace ruvaru2::canvas
