// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/forms.h"

// The windows' fields as the physics knows them: by the quantity each holds,
// never by the control that holds it. The windows' tables (form_tables.h)
// pair the two; the structs and their binding to a window come from them.
// The physics reads an input at the moment its command reads it, and a
// result it writes is in the window's field at once, for the next paint.
namespace ruvaru2::core {

enum class FieldRole { Input, Display };
enum class FieldUnit { None, Length, Speed, Time, Scale };

// A text field's row, for what describes it rather than what it holds.
struct FieldRow {
    std::string_view control;
    std::string_view quantity;
    FieldRole role;
    FieldUnit unit;
    const char* label;  // nullptr: the window's own label names it
};

#define RUVARU2_ROW(id, quantity, role, unit, label, value) \
    FieldRow{#id, #quantity, FieldRole::role, FieldUnit::unit, label},
#define RUVARU2_SKIP(...)
inline constexpr FieldRow kForm1Fields[] = {
    RUVARU2_FORM1_CONTROLS(RUVARU2_ROW, RUVARU2_SKIP, RUVARU2_SKIP)};
inline constexpr FieldRow kForm3Fields[] = {
    RUVARU2_FORM3_CONTROLS(RUVARU2_ROW, RUVARU2_SKIP, RUVARU2_SKIP)};
#undef RUVARU2_ROW

// The row of a field by its control, or by its quantity; nullptr for none.
constexpr const FieldRow* FindField(std::span<const FieldRow> rows, std::string_view control) {
    for (const FieldRow& row : rows)
        if (row.control == control) return &row;
    return nullptr;
}
constexpr const FieldRow* FindQuantity(std::span<const FieldRow> rows, std::string_view quantity) {
    for (const FieldRow& row : rows)
        if (row.quantity == quantity) return &row;
    return nullptr;
}

// Whether the main window's field is one a user types into; the others show
// results and are never saved or opened.
// (These two compare no pointers: GCC's sanitizers make such a comparison
// no constant expression, and the tables check their rows at compile time.)
constexpr bool IsInputField(std::string_view control) {
    for (const FieldRow& row : kForm1Fields)
        if (row.control == control) return row.role == FieldRole::Input;
    return false;
}

// The control of the main window's input that holds a quantity; nullptr for
// none.
constexpr const char* InputControl(std::string_view quantity) {
    for (const FieldRow& row : kForm1Fields)
        if (row.quantity == quantity && row.role == FieldRole::Input) return row.control.data();
    return nullptr;
}

// The text of the main window's field; empty for a name that is none.
inline const std::string& FieldText(const Form1& form, std::string_view control) {
#define RUVARU2_TEXT_OF(id, quantity, role, unit, label, value) \
    if (control == #id) return form.id.text;
#define RUVARU2_NONE(...)
    RUVARU2_FORM1_CONTROLS(RUVARU2_TEXT_OF, RUVARU2_NONE, RUVARU2_NONE)
#undef RUVARU2_TEXT_OF
#undef RUVARU2_NONE
    static const std::string none;
    return none;
}

// The main window's choice of unit for lengths and speeds: kilometres
// ("км"), else metres ("м").
inline bool Kilometres(const Form1& form) { return form.Option5.value; }

// A unit's word as the window's choice of metres or kilometres gives it,
// untranslated; "" for None.
constexpr const char* UnitWord(FieldUnit unit, bool kilometres) {
    switch (unit) {
        case FieldUnit::None: break;
        case FieldUnit::Length:
            return kilometres ? QT_TRANSLATE_NOOP("Ruvaru2", "км") : QT_TRANSLATE_NOOP("Ruvaru2", "м");
        case FieldUnit::Speed:
            return kilometres ? QT_TRANSLATE_NOOP("Ruvaru2", "км/с") : QT_TRANSLATE_NOOP("Ruvaru2", "м/с");
        case FieldUnit::Time: return QT_TRANSLATE_NOOP("Ruvaru2", "с");
        case FieldUnit::Scale:
            return kilometres ? QT_TRANSLATE_NOOP("Ruvaru2", "км/см") : QT_TRANSLATE_NOOP("Ruvaru2", "м/см");
    }
    return "";
}

#define RUVARU2_INPUT_MEMBER(id, quantity, role, unit, label, value) RUVARU2_INPUT_##role(quantity)
#define RUVARU2_INPUT_Input(quantity) const std::string& quantity;
#define RUVARU2_INPUT_Display(quantity)
#define RUVARU2_DISPLAY_MEMBER(id, quantity, role, unit, label, value) RUVARU2_DISPLAY_##role(quantity)
#define RUVARU2_DISPLAY_Input(quantity)
#define RUVARU2_DISPLAY_Display(quantity) std::string& quantity;
#define RUVARU2_FIELD_MEMBER(id, quantity, role, unit, label, value) std::string& quantity;
#define RUVARU2_BIND_INPUT(id, quantity, role, unit, label, value) RUVARU2_BIND_INPUT_##role(id)
#define RUVARU2_BIND_INPUT_Input(id) form.id.text,
#define RUVARU2_BIND_INPUT_Display(id)
#define RUVARU2_BIND_DISPLAY(id, quantity, role, unit, label, value) RUVARU2_BIND_DISPLAY_##role(id)
#define RUVARU2_BIND_DISPLAY_Input(id)
#define RUVARU2_BIND_DISPLAY_Display(id) form.id.text,
#define RUVARU2_BIND(id, quantity, role, unit, label, value) form.id.text,

// The main window's inputs.
struct MainInputs {
    RUVARU2_FORM1_CONTROLS(RUVARU2_INPUT_MEMBER, RUVARU2_SKIP, RUVARU2_SKIP)
    // "*" reads its point from the T00 field and the Nv0 display.
    const std::string& PointSpeed;
    const std::string& PointRatio;
};

// What the main window shows of a run and a set-up.
struct MainDisplays {
    RUVARU2_FORM1_CONTROLS(RUVARU2_DISPLAY_MEMBER, RUVARU2_SKIP, RUVARU2_SKIP)
};

// The calculator's fields: what it reads, and what it writes back.
struct CalculatorFields {
    RUVARU2_FORM3_CONTROLS(RUVARU2_FIELD_MEMBER, RUVARU2_SKIP, RUVARU2_SKIP)
};

inline MainInputs InputsOf(const Form1& form) {
    return {RUVARU2_FORM1_CONTROLS(RUVARU2_BIND_INPUT, RUVARU2_SKIP, RUVARU2_SKIP) form.Text18.text,
            form.Text24.text};
}
inline MainDisplays DisplaysOf(Form1& form) {
    return {RUVARU2_FORM1_CONTROLS(RUVARU2_BIND_DISPLAY, RUVARU2_SKIP, RUVARU2_SKIP)};
}
inline CalculatorFields FieldsOf(Form3& form) {
    return {RUVARU2_FORM3_CONTROLS(RUVARU2_BIND, RUVARU2_SKIP, RUVARU2_SKIP)};
}

#undef RUVARU2_INPUT_MEMBER
#undef RUVARU2_INPUT_Input
#undef RUVARU2_INPUT_Display
#undef RUVARU2_DISPLAY_MEMBER
#undef RUVARU2_DISPLAY_Input
#undef RUVARU2_DISPLAY_Display
#undef RUVARU2_FIELD_MEMBER
#undef RUVARU2_BIND_INPUT
#undef RUVARU2_BIND_INPUT_Input
#undef RUVARU2_BIND_INPUT_Display
#undef RUVARU2_BIND_DISPLAY
#undef RUVARU2_BIND_DISPLAY_Input
#undef RUVARU2_BIND_DISPLAY_Display
#undef RUVARU2_BIND
#undef RUVARU2_SKIP

// The main window as the experiment's commands see it: its inputs, its
// displays, and whether it is still open (a run ends when it closes).
struct MainWindowFields {
    // Not explicit: an experiment is made straight from its window.
    MainWindowFields(Form1& form) : in(InputsOf(form)), shown(DisplaysOf(form)), open(form.open) {}
    MainInputs in;
    MainDisplays shown;
    const bool& open;
};

}  // namespace ruvaru2::core
