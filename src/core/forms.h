// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>
#include <vector>

#include "core/controls.h"
#include "core/form_tables.h"
#include "core/num_text.h"
#include "core/texts.h"
#include "core/translate.h"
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

enum class ControlKind { Check, Option, Label, Scroll, Button };

// Defaults as the tables write them.
inline OptionButton InGroup(int group, bool selected) { return {selected, group}; }
inline ScrollBar EmptyRange() { return {.max = 0}; }

// A button's place in the menu bar: none, an entry, or an entry with its
// key (as QKeySequence's portable text), which works in the window or, for
// "About" and "Выход", in every window of the program.
struct MenuKey {
    bool entry = false;
    const char* key = "";
    bool everywhere = false;
};
inline constexpr MenuKey kNoMenu{};
inline constexpr MenuKey kMenuOnly{true};
constexpr MenuKey Key(const char* key) { return {true, key}; }
constexpr MenuKey ProgramKey(const char* key) { return {true, key, true}; }

// The members and the control list of a form, made from its table.
#define RUVARU2_TEXT_MEMBER(id, quantity, role, unit, label, value) TextField id{value};
#define RUVARU2_CONTROL_MEMBER(id, kind, value)                                     \
    static_assert(ControlKind::kind != ControlKind::Button,                         \
                  "the button " #id " needs a CLICKED row with its handler");       \
    RUVARU2_MEMBER_##kind(id, value)
#define RUVARU2_CLICKED_MEMBER(id, kind, value, handler, menu) RUVARU2_MEMBER_##kind(id, value)
#define RUVARU2_MEMBER_Check(id, value) CheckBox id{value};
#define RUVARU2_MEMBER_Option(id, value) OptionButton id = value;
#define RUVARU2_MEMBER_Label(id, value) Label id{value};
#define RUVARU2_MEMBER_Scroll(id, value) ScrollBar id = value;
#define RUVARU2_MEMBER_Button(id, value)

#define RUVARU2_TEXT_ENTRY(id, quantity, role, unit, label, value) Control{.name = #id, .text = &id},
#define RUVARU2_CONTROL_ENTRY(id, kind, value) RUVARU2_ENTRY_##kind(id)
#define RUVARU2_CLICKED_ENTRY(id, kind, value, handler, menu) RUVARU2_ENTRY_##kind(id)
#define RUVARU2_ENTRY_Check(id) Control{.name = #id, .check = &id},
#define RUVARU2_ENTRY_Option(id) Control{.name = #id, .option = &id},
#define RUVARU2_ENTRY_Label(id) Control{.name = #id, .label = &id},
#define RUVARU2_ENTRY_Scroll(id) Control{.name = #id, .scroll = &id},
#define RUVARU2_ENTRY_Button(id) Control{.name = #id},

#define RUVARU2_FORM_MEMBERS(TABLE)                                                 \
    TABLE(RUVARU2_TEXT_MEMBER, RUVARU2_CONTROL_MEMBER, RUVARU2_CLICKED_MEMBER)
#define RUVARU2_FORM_ENTRIES(TABLE)                                                 \
    TABLE(RUVARU2_TEXT_ENTRY, RUVARU2_CONTROL_ENTRY, RUVARU2_CLICKED_ENTRY)
#define RUVARU2_FORM_CONTROLS(TABLE)                                                \
    RUVARU2_FORM_MEMBERS(TABLE)                                                     \
    std::vector<Control> Controls() { return {RUVARU2_FORM_ENTRIES(TABLE)}; }

// The main window's controls with their default texts and states. Default
// numbers are shown with the locale's separator, so build it after
// SetDecimalSeparator.
struct Form1 {
    bool open = true;
    RUVARU2_FORM_MEMBERS(RUVARU2_FORM1_CONTROLS)
    // The table's controls, then the presets' buttons.
    std::vector<Control> Controls();
    // picMain's top edge inside picBox, in pixels; the scroll bar moves it.
    int picMainTop = 0;
};

// The main window's clicked controls with their place in the menu bar.
struct ButtonMenu {
    std::string_view button;
    MenuKey menu;
};
#define RUVARU2_NO_MENU(...)
#define RUVARU2_MENU_ROW(id, kind, value, handler, menu) ButtonMenu{#id, menu},
inline constexpr ButtonMenu kForm1Menu[] = {
    RUVARU2_FORM1_CONTROLS(RUVARU2_NO_MENU, RUVARU2_NO_MENU, RUVARU2_MENU_ROW)};
#undef RUVARU2_NO_MENU
#undef RUVARU2_MENU_ROW

// The About window.
struct Form2 {
    bool open = false;
    RUVARU2_FORM_CONTROLS(RUVARU2_FORM2_CONTROLS)
};

// The calculator window.
struct Form3 {
    bool open = false;
    RUVARU2_FORM_CONTROLS(RUVARU2_FORM3_CONTROLS)
};

// Finds a control by name; nullptr when the window has none of that name.
const Control* FindControl(const std::vector<Control>& controls, std::string_view name);

// Selects an option and clears the others of its group.
void Select(std::vector<Control>& controls, OptionButton& option);

}  // namespace ruvaru2::core
