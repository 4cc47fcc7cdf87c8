// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forms.h"

#include "core/presets.h"

namespace ruvaru2::core {

// Builds name lookups over a form's own fields: the list holds pointers into the form, so it must
// not outlive or outlast a move of it, and Select's changes reach the form itself.
std::vector<Control> Form1::Controls() {
    std::vector<Control> controls{RUVARU2_FORM_ENTRIES(RUVARU2_FORM1_CONTROLS)};
    for (const Preset& p : kPresets) controls.push_back(Control{.name = p.button});
    return controls;
}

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
