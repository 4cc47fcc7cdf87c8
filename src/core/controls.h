// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace ruvaru2::core {

// The window controls are plain values; the Qt widgets and the headless runner
// show and edit these very objects.

struct TextField {
    std::string text;
};

struct CheckBox {
    int value = 0;  // 0 unchecked, 1 checked
};

struct OptionButton {
    bool value = false;
    int group = 0;  // the frame it sits in; one of a group is selected
};

struct Label {
    std::string caption;
};

struct ScrollBar {
    int value = 0;
    int max = 2000;
    int smallChange = 2;
    int largeChange = 20;
};

}  // namespace ruvaru2::core
