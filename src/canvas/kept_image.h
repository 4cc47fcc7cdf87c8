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
// is the same in both. What is drawn is made into pixels when the picture is
// looked at (image, TakeDirty, Save, Kept), so refreshes that nobody sees
// cost little; the scale and the text position follow every call at once.
class KeptImage : public TextLayout {
public:
    // At a ratio above 1 the image has that many pixels a unit of width and
    // height, text included: a copy for a high-density screen. Positions and
    // the default scale stay in units of width x height.
    KeptImage(int width, int height, int ratio = 1);

    // Operations held back at most: past them they are drawn, so the memory
    // stays small whoever draws without ever looking.
    static constexpr std::size_t kMostHeld = 1 << 16;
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
    // Something was drawn since the last TakeDirty; nothing is made.
    bool Changed() const;

    // Keeps the picture as it stands now, for Kept, until the next Keep or
    // Unkeep; drawing on goes on. It costs a copy only if the pixels past it
    // are made before Kept is asked for.
    void Keep();
    // The picture at the last Keep (the picture now without one).
    QImage Kept() const;
    void Unkeep();

private:
    // The text panel draws its text here once it holds more than text.
    friend class TextPanel;
    void PrintLine(std::string_view line, int penX, int top) override;
    void ScaleChanged() override;

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace ruvaru2::canvas
