// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "core/canvas.h"

namespace ruvaru2::engine {

// "Xn2(3)= 102,3": the prefix, the index, ")= ", the value cut to one decimal.
std::string LabelText(std::string_view prefix, int index, double value);
// "Xn1(0)= 56,6": a fixed prefix and the value cut to one decimal.
std::string LabelText(std::string_view prefix, double value);

void PrintLabel(core::Canvas& picture, double x, double y, const std::string& text);
// The same as printing LabelText there, the text made only if it can show;
// the value's cut is checked either way.
void PrintLabel(core::Canvas& picture, double x, double y, std::string_view prefix, int index,
                double value);
void PrintLabel(core::Canvas& picture, double x, double y, std::string_view prefix, double value);

}  // namespace ruvaru2::engine
