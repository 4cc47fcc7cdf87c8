// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/labels.h"

#include "core/num_text.h"

namespace ruvaru2::engine {

// Builds the captions beside the marks and prints them at a given point, with values cut to one
// decimal rather than rounded. An indexed prefix leaves its bracket open for LabelText to close:
// "Xn2(", 3 and 12.37 give "Xn2(3)= 12,3" with a comma separator.
std::string LabelText(std::string_view prefix, int index, double value) {
    std::string text(prefix);
    text += std::to_string(index);
    text += ")= ";
    text += core::CutText(value, 1);
    return text;
}

std::string LabelText(std::string_view prefix, double value) {
    return std::string(prefix) + core::CutText(value, 1);
}

void PrintLabel(core::Canvas& picture, double x, double y, const std::string& text) {
    picture.MoveTextTo(x, y);
    picture.PrintText(text);
}

// Most of a long run's labels lie beyond the picture's right edge.
void PrintLabel(core::Canvas& picture, double x, double y, std::string_view prefix, int index,
                double value) {
    picture.MoveTextTo(x, y);
    // TextMayShow takes no position, so MoveTextTo has to come before it.
    if (picture.TextMayShow()) {
        picture.PrintText(LabelText(prefix, index, value));
    } else {
        // The result is dropped; cutting the value anyway keeps a failure there from depending on
        // whether the label is visible.
        core::Cut(value, 10);
        picture.PrintText({});
    }
}

void PrintLabel(core::Canvas& picture, double x, double y, std::string_view prefix, double value) {
    picture.MoveTextTo(x, y);
    if (picture.TextMayShow()) {
        picture.PrintText(LabelText(prefix, value));
    } else {
        core::Cut(value, 10);
        picture.PrintText({});
    }
}

}  // namespace ruvaru2::engine
