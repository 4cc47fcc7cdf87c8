// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ruvaru2::core {
namespace {

// Writes down each call and answers with values no default gives.
class Target : public Canvas {
public:
    std::vector<std::string> calls;

    void SetScale(double l, double t, double r, double b) override {
        Note("scale " + Num(l) + Num(t) + Num(r) + Num(b));
    }
    void DrawLine(double x1, double y1, double x2, double y2, Rgb c) override {
        Note("line " + Num(x1) + Num(y1) + Num(x2) + Num(y2) + Num(c.r));
    }
    void DrawCircle(double x, double y, double r, Rgb c) override {
        Note("circle " + Num(x) + Num(y) + Num(r) + Num(c.g));
    }
    void SetPoint(double x, double y, Rgb c) override {
        Note("point " + Num(x) + Num(y) + Num(c.b));
    }
    void SetPoints(const double* x, const double* y, std::size_t n, Rgb c) override {
        Note("points " + Num(double(n)) + Num(x[n - 1]) + Num(y[n - 1]) + Num(c.r));
    }
    Range PointRangeX() const override { return {2, 5}; }
    bool TextMayShow() const override { return false; }
    void MoveTextTo(double x, double y) override { Note("move " + Num(x) + Num(y)); }
    void PrintText(std::string_view text) override { Note("print " + std::string(text)); }
    void Clear() override { Note("clear"); }
    void Save(const std::string& path) override { Note("save " + path); }
    double CurrentX() const override { return 7; }
    double CurrentY() const override { return -8; }

private:
    static std::string Num(double v) { return std::to_string(int(v)) + ' '; }
    void Note(std::string call) { calls.push_back(std::move(call)); }
};

// A decorator that overrides nothing must be its target exactly: a call it
// lost would fall back on a default (points one by one, every x shown, text
// always showing) and still draw.
TEST(ForwardingCanvas, EveryCallAndAnswerIsTheTargets) {
    Target target;
    ForwardingCanvas forwarding(target);
    const double xs[] = {1, 2, 3}, ys[] = {4, 5, 6};
    forwarding.SetScale(1, 2, 3, 4);
    forwarding.DrawLine(1, 2, 3, 4, {5, 0, 0});
    forwarding.DrawCircle(1, 2, 3, {0, 4, 0});
    forwarding.SetPoint(1, 2, {0, 0, 3});
    forwarding.SetPoints(xs, ys, 3, {9, 0, 0});
    forwarding.MoveTextTo(1, 2);
    forwarding.PrintText("Tn1");
    forwarding.PrintNumber(5);  // as its target would, which shows no text
    forwarding.Clear();
    forwarding.Save("a.png");
    EXPECT_EQ(target.calls,
              (std::vector<std::string>{"scale 1 2 3 4 ", "line 1 2 3 4 5 ", "circle 1 2 3 4 ",
                                        "point 1 2 3 ", "points 3 3 6 9 ", "move 1 2 ",
                                        "print Tn1", "print ", "clear", "save a.png"}));
    EXPECT_EQ(forwarding.PointRangeX().lo, 2);
    EXPECT_EQ(forwarding.PointRangeX().hi, 5);
    EXPECT_FALSE(forwarding.TextMayShow());
    EXPECT_EQ(forwarding.CurrentX(), 7);
    EXPECT_EQ(forwarding.CurrentY(), -8);
}

}  // namespace
}  // namespace ruvaru2::core
