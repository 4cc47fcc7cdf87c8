// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "core/canvas.h"

namespace ruvaru2::tests {

// A canvas that draws nothing, for runs whose pictures do not matter.
class NullCanvas : public core::Canvas {
public:
    void SetScale(double, double, double, double) override {}
    void DrawLine(double, double, double, double, core::Rgb) override {}
    void DrawCircle(double, double, double, core::Rgb) override {}
    void SetPoint(double, double, core::Rgb) override {}
    void MoveTextTo(double, double) override {}
    void PrintText(std::string_view) override {}
    void Clear() override {}
    void Save(const std::string&) override {}
    double CurrentX() const override { return 0; }
    double CurrentY() const override { return 0; }
};

}  // namespace ruvaru2::tests
