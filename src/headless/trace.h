// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string_view>
#include <vector>

#include "core/canvas.h"
#include "core/forms.h"
#include "core/toolkit.h"
#include "engine/state.h"

namespace ruvaru2::headless {

std::string_view FormName(core::FormId form);

// Everything the program showed, one JSON record a line in the order it
// happened; or, in text mode, only what a person reads: the report panel's
// prints and the boxes.
class Trace {
public:
    Trace(std::ostream& out, bool textMode);

    void Message(std::string_view title, std::string_view text);
    void Ask(std::string_view title, std::string_view text, bool yes);
    void Print(std::string_view canvas, double x, double y, std::string_view text);
    void Clear(std::string_view canvas);
    void Scale(std::string_view canvas, double left, double top, double right, double bottom);
    void Line(std::string_view canvas, double x1, double y1, double x2, double y2, core::Rgb rgb);
    void Circle(std::string_view canvas, double x, double y, double radius, core::Rgb rgb);
    void Point(std::string_view canvas, double x, double y, core::Rgb rgb);
    void Saved(std::string_view canvas, std::string_view file);
    void Window(core::FormId form, bool open);
    void State(const engine::ExperimentState& s);
    void Fields(core::FormId form, const std::vector<core::Control>& controls);
    void Limit(std::int64_t steps);

    void Flush();

private:
    void Write(const std::string& line);

    std::ostream& out_;
    bool textMode_;
};

}  // namespace ruvaru2::headless
