// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "core/canvas.h"

namespace ruvaru2::tests {

// Records what was drawn, in order, for tests that check the drawing itself.
class RecordingCanvas : public core::Canvas {
public:
    enum class Kind { Scale, Line, Circle, Point, Text, Clear };
    // The meaning of a to d depends on kind: a circle uses a, b and c and leaves d at 0, and a
    // point uses a and b. The initializers in the drawing methods follow this member order, so a
    // new field must go at the end or be added to each of them.
    struct Op {
        Kind kind;
        double a = 0, b = 0, c = 0, d = 0;  // scale edges, line ends, circle x y r, point, text x y
        core::Rgb rgb{};
        std::string text;
    };

    void SetScale(double l, double t, double r, double b) override {
        ops.push_back({Kind::Scale, l, t, r, b, {}, {}});
    }
    void DrawLine(double x1, double y1, double x2, double y2, core::Rgb c) override {
        ops.push_back({Kind::Line, x1, y1, x2, y2, c, {}});
    }
    void DrawCircle(double x, double y, double r, core::Rgb c) override {
        ops.push_back({Kind::Circle, x, y, r, 0, c, {}});
    }
    void SetPoint(double x, double y, core::Rgb c) override {
        ops.push_back({Kind::Point, x, y, 0, 0, c, {}});
    }
    // Adds no entry to ops; the position shows up in the next PrintText.
    void MoveTextTo(double x, double y) override {
        x_ = x;
        y_ = y;
    }
    // The position stays where it was, so a second print without a move records the same x and y.
    void PrintText(std::string_view text) override {
        ops.push_back({Kind::Text, x_, y_, 0, 0, {}, std::string(text)});
    }
    // Clearing is recorded like any other call: earlier entries stay in ops.
    void Clear() override { ops.push_back({Kind::Clear, 0, 0, 0, 0, {}, {}}); }
    void Save(const std::string&) override {}
    double CurrentX() const override { return x_; }
    double CurrentY() const override { return y_; }

    std::vector<Op> Of(Kind kind) const {
        std::vector<Op> out;
        for (const Op& op : ops)
            if (op.kind == kind) out.push_back(op);
        return out;
    }
    // Gives the first exact match. The pointer goes into ops, so a later drawing call may
    // invalidate it.
    const Op* FindText(const std::string& text) const {
        for (const Op& op : ops)
            if (op.kind == Kind::Text && op.text == text) return &op;
        return nullptr;
    }

    std::vector<Op> ops;

private:
    double x_ = 0, y_ = 0;
};

}  // namespace ruvaru2::tests
