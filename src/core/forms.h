#pragma once

#include <string_view>
#include <vector>

#include "core/controls.h"
#include "core/toolkit.h"

namespace ruvaru2::core {

// A named control of a window, as the runner and the Qt views look it up.
// Exactly one pointer is set, or none for a button.
struct Control {
    std::string_view name;
    TextField* text = nullptr;
    CheckBox* check = nullptr;
    OptionButton* option = nullptr;
    Label* label = nullptr;
    ScrollBar* scroll = nullptr;
    bool IsButton() const { return !text && !check && !option && !label && !scroll; }
};

// Option groups of the main window.
enum Form1Group { kUnitGroup = 1, kFormulaGroup = 2, kGraphBodyGroup = 3 };
// Option groups of the calculator.
enum Form3Group { kCoordinateGroup = 1, kCalcFormulaGroup = 2 };

// The main window's controls with their default texts and states. Default
// numbers are shown with the locale's separator, so build it after
// SetDecimalSeparator.
struct Form1 {
    Form1();

    bool open = true;

    TextField Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text12,
        Text13, Text14, Text15, Text16, Text17, Text18, Text19, Text20, Text21, Text22, Text23,
        Text24;
    CheckBox Check1, Check2, Check3, Check4;
    OptionButton Option1, Option2, Option3, Option4, Option5, Option6, Option7;
    Label Label14;
    ScrollBar vsbScroll;
    // picMain's top edge inside picBox, in pixels; the scroll bar moves it.
    int picMainTop = 0;

    std::vector<Control> Controls();
};

// The About window.
struct Form2 {
    Form2();

    bool open = false;
    TextField Text1;

    std::vector<Control> Controls();
};

// The calculator window; each load shows these defaults again.
struct Form3 {
    Form3();

    bool open = false;
    TextField Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11,
        Text12, Text13, Text14, Text15, Text16;
    OptionButton Option1, Option2, Option3, Option4;
    Label Label14;

    std::vector<Control> Controls();
};

// Finds a control by name; nullptr when the window has none of that name.
const Control* FindControl(const std::vector<Control>& controls, std::string_view name);

// Selects an option and clears the others of its group.
void Select(std::vector<Control>& controls, OptionButton& option);

}  // namespace ruvaru2::core
