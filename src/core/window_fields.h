// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/forms.h"

// The windows' fields as the physics knows them: by the quantity each holds,
// never by the control that holds it. The tables below are the one place
// that pairs the two; the structs and their binding to a window come from
// them. The physics reads an input at the moment its command reads it, and
// a result it writes is in the window's field at once, for the next paint.
namespace ruvaru2::core {

// The main window's inputs, in the window's own words.
#define RUVARU2_FORM1_INPUTS(FIELD)                                                    \
    FIELD(VXsys, Text22) FIELD(VYsys, Text23)                                          \
    FIELD(X1n, Text1) FIELD(Y1n, Text5) FIELD(VX1, Text3) FIELD(VY1, Text7)            \
    FIELD(X2n, Text2) FIELD(Y2n, Text6) FIELD(VX2, Text4) FIELD(VY2, Text8)            \
    FIELD(Vs, Text12) FIELD(ML, Text19) FIELD(Step, Text9) FIELD(NC0, Text10)          \
    FIELD(T00, Text18)                                                                 \
    /* "*" reads its point from the T00 field and the Nv0 display. */                  \
    FIELD(PointSpeed, Text18) FIELD(PointRatio, Text24)

// What the main window shows of a run and a set-up.
#define RUVARU2_FORM1_DISPLAYS(FIELD)                                                  \
    FIELD(X1, Text13) FIELD(Y1, Text15) FIELD(X2, Text14) FIELD(Y2, Text16)            \
    FIELD(T, Text17) FIELD(PeriodNo, Text20) FIELD(Nv0, Text24)

// The calculator's fields: what it reads, and what it writes back.
#define RUVARU2_FORM3_FIELDS(FIELD)                                                    \
    FIELD(X2, Text1) FIELD(Y2, Text2) FIELD(X1, Text3) FIELD(Y1, Text4)                \
    FIELD(R, Text5) FIELD(Alfa, Text6) FIELD(Vs, Text7) FIELD(VX2, Text8)              \
    FIELD(VY2, Text9) FIELD(VX1, Text10) FIELD(VY1, Text11) FIELD(v0, Text12)          \
    FIELD(v1, Text13) FIELD(RShown, Text14) FIELD(AlfaShown, Text15) FIELD(t, Text16)

#define RUVARU2_INPUT_MEMBER(name, control) const std::string& name;
#define RUVARU2_FIELD_MEMBER(name, control) std::string& name;
#define RUVARU2_BIND(name, control) form.control.text,

struct MainInputs {
    RUVARU2_FORM1_INPUTS(RUVARU2_INPUT_MEMBER)
};

struct MainDisplays {
    RUVARU2_FORM1_DISPLAYS(RUVARU2_FIELD_MEMBER)
};

struct CalculatorFields {
    RUVARU2_FORM3_FIELDS(RUVARU2_FIELD_MEMBER)
};

inline MainInputs InputsOf(const Form1& form) { return {RUVARU2_FORM1_INPUTS(RUVARU2_BIND)}; }
inline MainDisplays DisplaysOf(Form1& form) { return {RUVARU2_FORM1_DISPLAYS(RUVARU2_BIND)}; }
inline CalculatorFields FieldsOf(Form3& form) { return {RUVARU2_FORM3_FIELDS(RUVARU2_BIND)}; }

#undef RUVARU2_INPUT_MEMBER
#undef RUVARU2_FIELD_MEMBER
#undef RUVARU2_BIND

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
