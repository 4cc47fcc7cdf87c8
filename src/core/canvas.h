// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "core/num_text.h"

namespace ruvaru2::core {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The colour number 1 some callers pass: (1, 0, 0), practically black.
inline constexpr Rgb kColourOne{1, 0, 0};

// A picture area that keeps what is drawn on it. Positions are user units
// of the last SetScale; y grows upward because every caller gives top > bottom.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void SetScale(double left, double top, double right, double bottom) = 0;
    // A plain segment.
    virtual void DrawLine(double x1, double y1, double x2, double y2, Rgb colour) = 0;
    // A whole circle outline, the radius in x units.
    virtual void DrawCircle(double x, double y, double radius, Rgb colour) = 0;
    virtual void SetPoint(double x, double y, Rgb colour) = 0;
    // The same picture as SetPoint for each point in turn.
    virtual void SetPoints(const double* x, const double* y, std::size_t count, Rgb colour) {
        for (std::size_t k = 0; k < count; ++k) SetPoint(x[k], y[k], colour);
    }
    // An x range, in user units, outside which SetPoint changes nothing, so a
    // caller with many points may leave those out. A canvas that must see
    // every point (one that records them) keeps the default, everything.
    struct Range {
        double lo, hi;
    };
    virtual Range PointRangeX() const {
        constexpr double inf = std::numeric_limits<double>::infinity();
        return {-inf, inf};
    }
    // The top-left corner of the next text's first line.
    virtual void MoveTextTo(double x, double y) = 0;
    // UTF-8; every CR LF starts a new line at the left edge, and afterwards the
    // text position is at the start of the line after the last one.
    virtual void PrintText(std::string_view text) = 0;
    // Drawing and text are gone; the scale stays.
    virtual void Clear() = 0;
    // Writes the kept image, PNG or BMP by the file's extension. Throws Failure.
    virtual void Save(const std::string& path) = 0;

    virtual double CurrentX() const = 0;
    virtual double CurrentY() const = 0;

    // Whether a line printed now, at the text position, can change the
    // picture; false only when it certainly cannot, and then printing an
    // empty line leaves the canvas as that line would. A canvas that records
    // its texts keeps the default.
    virtual bool TextMayShow() const { return true; }

    // A number printed as a number: one blank before it unless negative, one after.
    void PrintNumber(double x) { PrintText(TextMayShow() ? PrintedNumber(x) : std::string()); }
};

// Draws nothing. It keeps the defaults, every point and text may show, so
// what draws on it does all its work as for a picture.
class BlankCanvas : public Canvas {
public:
    void SetScale(double left, double top, double right, double bottom) override;
    void DrawLine(double x1, double y1, double x2, double y2, Rgb colour) override;
    void DrawCircle(double x, double y, double radius, Rgb colour) override;
    void SetPoint(double x, double y, Rgb colour) override;
    void MoveTextTo(double x, double y) override;
    void PrintText(std::string_view text) override;
    void Clear() override;
    void Save(const std::string& path) override;
    double CurrentX() const override;
    double CurrentY() const override;
};

// Passes every operation on to a target canvas, so a canvas that adds to some
// of them (one that records, traces or copies the drawing) overrides only those.
class ForwardingCanvas : public Canvas {
public:
    explicit ForwardingCanvas(Canvas& target) : target_(&target) {}

    void SetScale(double left, double top, double right, double bottom) override;
    void DrawLine(double x1, double y1, double x2, double y2, Rgb colour) override;
    void DrawCircle(double x, double y, double radius, Rgb colour) override;
    void SetPoint(double x, double y, Rgb colour) override;
    void SetPoints(const double* x, const double* y, std::size_t count, Rgb colour) override;
    Range PointRangeX() const override;
    void MoveTextTo(double x, double y) override;
    void PrintText(std::string_view text) override;
    void Clear() override;
    void Save(const std::string& path) override;
    double CurrentX() const override;
    double CurrentY() const override;
    bool TextMayShow() const override;

protected:
    Canvas& target() const { return *target_; }
    // What follows goes to `to`; the caller keeps it alive while it is the target.
    void Retarget(Canvas& to) { target_ = &to; }

private:
    Canvas* target_;
};

}  // namespace ruvaru2::core
