#include "engine/labels.h"

#include "core/num_text.h"

namespace ruvaru2::engine {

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

}  // namespace ruvaru2::engine
