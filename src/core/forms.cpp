// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forms.h"

namespace ruvaru2::core {

// Linear passes over a form's control list, whose pointers lead to the form's own fields.
const Control* FindControl(const std::vector<Control>& controls, std::string_view name) {
    for (const Control& c : controls)
        if (c.name == name) return &c;
    return nullptr;
}

void Select(std::vector<Control>& controls, OptionButton& option) {
    for (Control& c : controls)
        if (c.option && c.option->group == option.group) c.option->value = false;
    // Set last, since the loop clears this option too.
    option.value = true;
}

}  // namespace ruvaru2::core
