#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "canvas/kept_image.h"
#include "core/canvas.h"

namespace ruvaru2::canvas {

// The drawing again at a whole number of pixels a pixel, only to be shown:
// at a window zoom or a screen's pixel ratio the scene is drawn at that
// resolution, never enlarged. It keeps what was drawn since the last clear,
// so a copy at a new ratio is drawn again from the start.
class ReplayedCopy : public core::Canvas {
public:
    ReplayedCopy(int width, int height) : width_(width), height_(height) {}

    // 1 or less: no copy, only the keeping. Drawn again when the ratio changes.
    void SetRatio(int ratio);
    int ratio() const { return image_ ? ratio_ : 1; }
    // The copy, or null at ratio 1 or when too much was drawn to keep.
    KeptImage* image() const { return image_.get(); }

    void SetScale(double left, double top, double right, double bottom) override;
    void DrawLine(double x1, double y1, double x2, double y2, core::Rgb colour) override;
    void DrawCircle(double x, double y, double radius, core::Rgb colour) override;
    void SetPoint(double x, double y, core::Rgb colour) override;
    void MoveTextTo(double x, double y) override;
    void PrintText(std::string_view text) override;
    void Clear() override;
    // Never a file: the picture it copies is.
    void Save(const std::string&) override {}
    double CurrentX() const override { return x_; }
    double CurrentY() const override { return y_; }

    // More operations than this since a clear are not kept: a copy made
    // later shows them only after the next clear.
    static constexpr std::size_t kMaxKept = 1 << 20;

private:
    enum class Kind : unsigned char { Scale, Line, Circle, Point, Move, Text, Clear };
    struct Op {
        Kind kind;
        core::Rgb colour;
        double a, b, c, d;
        std::size_t text;  // index into texts_ for Text
    };

    void Keep(const Op& op);
    void Play(const Op& op, core::Canvas& on) const;

    const int width_, height_;
    int ratio_ = 1;
    std::unique_ptr<KeptImage> image_;
    std::vector<Op> ops_;
    std::vector<std::string> texts_;
    bool overflowed_ = false;
    double scale_[4] = {0, 0, 0, 0};
    bool scaled_ = false;
    double x_ = 0, y_ = 0;
};

}  // namespace ruvaru2::canvas
