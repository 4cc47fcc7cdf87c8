// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "core/translate.h"

namespace ruvaru2::core {

// What a main-window field's label calls it, for a screen reader and for a
// message about the field: its quantity and unit kind. The unit itself
// (metres or kilometres) is the window's choice at that moment.
enum class FieldUnit { None, Length, Speed };

struct FieldLabel {
    const char* field;
    const char* label;  // nullptr: Label14's caption, which names its unit
    FieldUnit unit;
};

inline constexpr FieldLabel kForm1FieldLabels[] = {
    {"Text1", "X1n", FieldUnit::Length},
    {"Text5", "Y1n", FieldUnit::Length},
    {"Text2", "X2n", FieldUnit::Length},
    {"Text6", "Y2n", FieldUnit::Length},
    {"Text22", "VXsys", FieldUnit::Speed},
    {"Text23", "VYsys", FieldUnit::Speed},
    {"Text3", "VX1", FieldUnit::Speed},
    {"Text7", "VY1", FieldUnit::Speed},
    {"Text4", "VX2", FieldUnit::Speed},
    {"Text8", "VY2", FieldUnit::Speed},
    {"Text9", QT_TRANSLATE_NOOP("Ruvaru2", "шаг, с"), FieldUnit::None},
    {"Text19", nullptr, FieldUnit::None},
    {"Text21", QT_TRANSLATE_NOOP("Ruvaru2", "номер рисунка"), FieldUnit::None},
    {"Text13", "X1", FieldUnit::Length},
    {"Text15", "Y1", FieldUnit::Length},
    {"Text14", "X2", FieldUnit::Length},
    {"Text16", "Y2", FieldUnit::Length},
    {"Text17", QT_TRANSLATE_NOOP("Ruvaru2", "T, с"), FieldUnit::None},
    {"Text12", "Vs", FieldUnit::Speed},
    {"Text10", QT_TRANSLATE_NOOP("Ruvaru2", "NC0, шагов"), FieldUnit::None},
    {"Text20", QT_TRANSLATE_NOOP("Ruvaru2", "№ условного периода"), FieldUnit::None},
    {"Text18", QT_TRANSLATE_NOOP("Ruvaru2", "T00, с"), FieldUnit::None},
    {"Text24", QT_TRANSLATE_NOOP("Ruvaru2", "Nv0, шт"), FieldUnit::None},
};

// The row of a main-window field; nullptr for a name that is none.
inline const FieldLabel* FindFieldLabel(std::string_view field) {
    for (const FieldLabel& f : kForm1FieldLabels)
        if (field == f.field) return &f;
    return nullptr;
}

}  // namespace ruvaru2::core
