// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Each window's controls, declared once, a row a control:
//   FIELD(name, quantity, role, unit, label, default)
//                                       a text field: the quantity it holds
//                                       as the physics names it, Input or
//                                       Display, the kind of its unit, what
//                                       its label calls it and its text
//   CONTROL(name, kind, default)        a control without a click handler
//   CLICKED(name, kind, default, handler, menu)
//                                       one whose click runs
//                                       shell::Program::handler (for the
//                                       calculator, Calculate<its command>,
//                                       a function of that room); menu says
//                                       whether it is a command of the menu
//                                       bar too, and with which key
// The unit is None, Length or Speed (metres or kilometres, as the window
// chooses), Time (seconds) or Scale (the length a centimetre of the drawing
// is). The label is the accessible name: a unit the window's choice changes
// is said after it, a fixed one is part of it; nullptr when the window's own
// label names the field (Label14 for ML; the calculator's labels, which carry
// their units). The default is a text field's text, a check box's state, an
// option's group and selection, a label's caption; a button has none (its
// caption is the window's, in its .ui file, which also places every control).
// The form structs and their control lists (forms.h), the physics' view of
// the fields (window_fields.h) and the program's click tables
// (shell/program.cpp) are all made from these rows, in this order, so a
// button cannot be built without its handler. Rows name controls as the
// window layouts do. The presets' buttons are their own table's (presets.h).

#define RUVARU2_FORM1_CONTROLS(FIELD, CONTROL, CLICKED)                                          \
    FIELD(Text1, X1n, Input, Length, "X1n", LocalText("86.60254"))                               \
    FIELD(Text2, X2n, Input, Length, "X2n", "50")                                                \
    FIELD(Text3, VX1, Input, Speed, "VX1", "6")                                                  \
    FIELD(Text4, VX2, Input, Speed, "VX2", "10")                                                 \
    FIELD(Text5, Y1n, Input, Length, "Y1n", "50")                                                \
    FIELD(Text6, Y2n, Input, Length, "Y2n", "0")                                                 \
    FIELD(Text7, VY1, Input, Speed, "VY1", "0")                                                  \
    FIELD(Text8, VY2, Input, Speed, "VY2", "0")                                                  \
    FIELD(Text9, Step, Input, Time, QT_TRANSLATE_NOOP("Ruvaru2", "шаг, с"), "1E-3")              \
    FIELD(Text10, NC0, Input, None, QT_TRANSLATE_NOOP("Ruvaru2", "NC0, шагов"), "20")            \
    FIELD(Text12, Vs, Input, Speed, "Vs", "20")                                                  \
    FIELD(Text13, X1, Display, Length, "X1", "Text13")                                           \
    FIELD(Text14, X2, Display, Length, "X2", "Text14")                                           \
    FIELD(Text15, Y1, Display, Length, "Y1", "Text15")                                           \
    FIELD(Text16, Y2, Display, Length, "Y2", "Text16")                                           \
    FIELD(Text17, T, Display, Time, QT_TRANSLATE_NOOP("Ruvaru2", "T, с"), "Text17")              \
    FIELD(Text18, T00, Input, Time, QT_TRANSLATE_NOOP("Ruvaru2", "T00, с"), "5")                 \
    FIELD(Text19, ML, Input, Scale, nullptr, "5")                                                \
    FIELD(Text20, PeriodNo, Display, None,                                                       \
          QT_TRANSLATE_NOOP("Ruvaru2", "№ условного периода"), "0")                              \
    FIELD(Text21, PictureNo, Input, None, QT_TRANSLATE_NOOP("Ruvaru2", "номер рисунка"), "1")    \
    FIELD(Text22, VXsys, Input, Speed, "VXsys", "0")                                             \
    FIELD(Text23, VYsys, Input, Speed, "VYsys", "0")                                             \
    FIELD(Text24, Nv0, Display, None, QT_TRANSLATE_NOOP("Ruvaru2", "Nv0, шт"), "Text24")         \
    CONTROL(Check1, Check, 1)                                                                    \
    CLICKED(Check2, Check, 0, Check2Click, kNoMenu)          /* "*G" */                          \
    CLICKED(Check3, Check, 0, Check3Click, kNoMenu)          /* "/G" */                          \
    CONTROL(Check4, Check, 1)                                                                    \
    CONTROL(Option1, Option, InGroup(kFormulaGroup, false))                                      \
    CONTROL(Option2, Option, InGroup(kFormulaGroup, true))                                       \
    CONTROL(Option3, Option, InGroup(kFormulaGroup, false))                                      \
    CLICKED(Option4, Option, InGroup(kUnitGroup, true), Option4Click, kNoMenu)    /* "м" */      \
    CLICKED(Option5, Option, InGroup(kUnitGroup, false), Option5Click, kNoMenu)   /* "км" */     \
    CONTROL(Option6, Option, InGroup(kGraphBodyGroup, true))                                     \
    CONTROL(Option7, Option, InGroup(kGraphBodyGroup, false))                                    \
    CONTROL(Label14, Label, Tr(kScaleCaption))                                                   \
    /* The scroll range follows what the report panel prints: nothing yet. */                    \
    CONTROL(vsbScroll, Scroll, EmptyRange())                                                     \
    CLICKED(Command1, Button, {}, Command1Click, Key("F5"))     /* "Начать эксперимент" */       \
    CLICKED(Command2, Button, {}, Command2Click, Key("Esc"))    /* "Остановить" */               \
    CLICKED(Command3, Button, {}, Command3Click, Key("F6"))     /* "Продолжить" */               \
    CLICKED(Command4, Button, {}, Command4Click, Key("F7"))     /* "NC0 шагов" */                \
    CLICKED(Command5, Button, {}, Command5Click, kNoMenu)       /* "Очистить" */                 \
    CLICKED(Command6, Button, {}, Command6Click, kNoMenu)       /* "Сохранить№" */               \
    CLICKED(Command8, Button, {}, Command8Click, ProgramKey("F1"))      /* "About" */            \
    CLICKED(Command9, Button, {}, Command9Click, kMenuOnly)     /* "Калькулятор" */              \
    CLICKED(Command12, Button, {}, Command12Click, kNoMenu)     /* "Построить рафик по" */       \
    CLICKED(Command13, Button, {}, Command13Click, Key("F4"))   /* "Задать T00, с" */            \
    CLICKED(Command14, Button, {}, Command14Click, kNoMenu)     /* "Очистить график" */          \
    CLICKED(Command15, Button, {}, Command15Click, kNoMenu)     /* "*" */                        \
    CLICKED(Command16, Button, {}, Command16Click, ProgramKey("Ctrl+Q"))  /* "Выход" */

// The About window: the guide, loaded with the window.
#define RUVARU2_FORM2_CONTROLS(FIELD, CONTROL, CLICKED)                                          \
    FIELD(Text1, Guide, Display, None, nullptr, "")                                              \
    CLICKED(Command1, Button, {}, Form2Command1Click, kNoMenu)  /* "Закрыть" */

// The calculator; each load shows these defaults again. Its units are
// fixed: metres, metres per second, seconds.
#define RUVARU2_FORM3_CONTROLS(FIELD, CONTROL, CLICKED)                                          \
    FIELD(Text1, X2, Input, Length, nullptr, "50")                                               \
    FIELD(Text2, Y2, Input, Length, nullptr, "0")                                                \
    FIELD(Text3, X1, Input, Length, nullptr, LocalText("86.60254"))                              \
    FIELD(Text4, Y1, Input, Length, nullptr, "50")                                               \
    FIELD(Text5, R, Input, Length, nullptr, LocalText("61.966"))                                 \
    FIELD(Text6, Alfa, Input, None, nullptr, LocalText("53.794"))                                \
    FIELD(Text7, Vs, Input, Speed, nullptr, "20")                                                \
    FIELD(Text8, VX2, Input, Speed, nullptr, "10")                                               \
    FIELD(Text9, VY2, Input, Speed, nullptr, "0")                                                \
    FIELD(Text10, VX1, Input, Speed, nullptr, "6")                                               \
    FIELD(Text11, VY1, Input, Speed, nullptr, "0")                                               \
    FIELD(Text12, v0, Input, None, nullptr, LocalText("0.2"))                                    \
    FIELD(Text13, v1, Display, None, nullptr, "Text13")                                          \
    FIELD(Text14, RShown, Display, Length, nullptr, "Text14")                                    \
    FIELD(Text15, AlfaShown, Display, None, nullptr, "Text15")                                   \
    FIELD(Text16, t, Display, Time, nullptr, "Text16")                                           \
    CONTROL(Option1, Option, InGroup(kCoordinateGroup, true))                                    \
    CONTROL(Option2, Option, InGroup(kCoordinateGroup, false))                                   \
    CONTROL(Option3, Option, InGroup(kCalcFormulaGroup, false))                                  \
    CONTROL(Option4, Option, InGroup(kCalcFormulaGroup, true))                                   \
    CLICKED(Command1, Button, {}, Calculate<calculator::SetCoordinates>, kNoMenu)                 \
    /* "Задать координаты" */                                                                    \
    CLICKED(Command2, Button, {}, Calculate<calculator::ComputeFrequency>, kNoMenu)               \
    /* "Рассчитать частоту приема" */
