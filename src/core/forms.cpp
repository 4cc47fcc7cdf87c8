#include "core/forms.h"

#include "core/num_text.h"
#include "core/texts.h"

namespace ruvaru2::core {

namespace {

Control T(std::string_view name, TextField& f) { return {.name = name, .text = &f}; }
Control C(std::string_view name, CheckBox& c) { return {.name = name, .check = &c}; }
Control O(std::string_view name, OptionButton& o) { return {.name = name, .option = &o}; }
Control L(std::string_view name, Label& l) { return {.name = name, .label = &l}; }
Control B(std::string_view name) { return {.name = name}; }

}  // namespace

Form1::Form1()
    : Text1{LocalText("86.60254")}, Text2{"50"}, Text3{"6"}, Text4{"10"}, Text5{"50"},
      Text6{"0"}, Text7{"0"}, Text8{"0"}, Text9{"1E-3"}, Text10{"20"}, Text12{"20"},
      Text13{"Text13"}, Text14{"Text14"}, Text15{"Text15"}, Text16{"Text16"}, Text17{"Text17"},
      Text18{"5"}, Text19{"5"}, Text20{"0"}, Text21{"1"}, Text22{"0"}, Text23{"0"},
      Text24{"Text24"}, Check1{1}, Check2{0}, Check3{0}, Check4{1},
      Option1{false, kFormulaGroup}, Option2{true, kFormulaGroup}, Option3{false, kFormulaGroup},
      Option4{true, kUnitGroup}, Option5{false, kUnitGroup}, Option6{true, kGraphBodyGroup},
      Option7{false, kGraphBodyGroup}, Label14{Tr(kScaleCaption)} {
    // The scroll range follows what is printed on the report panel (the
    // desktop sets it from the panel); nothing is yet.
    vsbScroll.max = 0;
}

std::vector<Control> Form1::Controls() {
    return {
        T("Text1", Text1),   T("Text2", Text2),     T("Text3", Text3),     T("Text4", Text4),
        T("Text5", Text5),   T("Text6", Text6),     T("Text7", Text7),     T("Text8", Text8),
        T("Text9", Text9),   T("Text10", Text10),   T("Text12", Text12),   T("Text13", Text13),
        T("Text14", Text14), T("Text15", Text15),   T("Text16", Text16),   T("Text17", Text17),
        T("Text18", Text18), T("Text19", Text19),   T("Text20", Text20),   T("Text21", Text21),
        T("Text22", Text22), T("Text23", Text23),   T("Text24", Text24),   C("Check1", Check1),
        C("Check2", Check2), C("Check3", Check3),   C("Check4", Check4),   O("Option1", Option1),
        O("Option2", Option2), O("Option3", Option3), O("Option4", Option4), O("Option5", Option5),
        O("Option6", Option6), O("Option7", Option7), L("Label14", Label14),
        {.name = "vsbScroll", .scroll = &vsbScroll},
        B("Command1"),  B("Command2"),  B("Command3"),  B("Command4"),  B("Command5"),
        B("Command6"),  B("Command8"),  B("Command9"),  B("Command10"), B("Command11"),
        B("Command12"), B("Command13"), B("Command14"), B("Command15"), B("Command16"),
    };
}

Form2::Form2() = default;

std::vector<Control> Form2::Controls() {
    return {T("Text1", Text1), B("Command1")};
}

Form3::Form3()
    : Text1{"50"}, Text2{"0"}, Text3{LocalText("86.60254")}, Text4{"50"},
      Text5{LocalText("61.966")}, Text6{LocalText("53.794")}, Text7{"20"}, Text8{"10"},
      Text9{"0"}, Text10{"6"}, Text11{"0"}, Text12{LocalText("0.2")}, Text13{"Text13"},
      Text14{"Text14"}, Text15{"Text15"}, Text16{"Text16"}, Option1{true, kCoordinateGroup},
      Option2{false, kCoordinateGroup}, Option3{false, kCalcFormulaGroup},
      Option4{true, kCalcFormulaGroup},
      Label14{Tr(kCalculatorNote)} {}

std::vector<Control> Form3::Controls() {
    return {
        T("Text1", Text1),   T("Text2", Text2),   T("Text3", Text3),   T("Text4", Text4),
        T("Text5", Text5),   T("Text6", Text6),   T("Text7", Text7),   T("Text8", Text8),
        T("Text9", Text9),   T("Text10", Text10), T("Text11", Text11), T("Text12", Text12),
        T("Text13", Text13), T("Text14", Text14), T("Text15", Text15), T("Text16", Text16),
        O("Option1", Option1), O("Option2", Option2), O("Option3", Option3),
        O("Option4", Option4), B("Command1"), B("Command2"),
    };
}

const Control* FindControl(const std::vector<Control>& controls, std::string_view name) {
    for (const Control& c : controls)
        if (c.name == name) return &c;
    return nullptr;
}

void Select(std::vector<Control>& controls, OptionButton& option) {
    for (Control& c : controls)
        if (c.option && c.option->group == option.group) c.option->value = false;
    option.value = true;
}

}  // namespace ruvaru2::core
