// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Each window's controls, declared once, a row a control:
//   CONTROL(name, kind, default)            a control without a click handler
//   CLICKED(name, kind, default, handler)   one whose click runs
//                                           shell::Program::handler
// The default is a text field's text, a check box's state, an option's group
// and selection, a label's caption; a button has none (its caption is the
// window's, in its .ui file). The form structs and their control lists
// (forms.h) and the program's click tables (shell/program.cpp) are all made
// from these rows, in this order, so a button cannot be built without its
// handler. Rows name controls as the window layouts do.

#define RUVARU2_FORM1_CONTROLS(CONTROL, CLICKED)                                       \
    CONTROL(Text1, Field, LocalText("86.60254"))                                       \
    CONTROL(Text2, Field, "50")                                                        \
    CONTROL(Text3, Field, "6")                                                         \
    CONTROL(Text4, Field, "10")                                                        \
    CONTROL(Text5, Field, "50")                                                        \
    CONTROL(Text6, Field, "0")                                                         \
    CONTROL(Text7, Field, "0")                                                         \
    CONTROL(Text8, Field, "0")                                                         \
    CONTROL(Text9, Field, "1E-3")                                                      \
    CONTROL(Text10, Field, "20")                                                       \
    CONTROL(Text12, Field, "20")                                                       \
    CONTROL(Text13, Field, "Text13")                                                   \
    CONTROL(Text14, Field, "Text14")                                                   \
    CONTROL(Text15, Field, "Text15")                                                   \
    CONTROL(Text16, Field, "Text16")                                                   \
    CONTROL(Text17, Field, "Text17")                                                   \
    CONTROL(Text18, Field, "5")                                                        \
    CONTROL(Text19, Field, "5")                                                        \
    CONTROL(Text20, Field, "0")                                                        \
    CONTROL(Text21, Field, "1")                                                        \
    CONTROL(Text22, Field, "0")                                                        \
    CONTROL(Text23, Field, "0")                                                        \
    CONTROL(Text24, Field, "Text24")                                                   \
    CONTROL(Check1, Check, 1)                                                          \
    CLICKED(Check2, Check, 0, Check2Click)          /* "*G" */                         \
    CLICKED(Check3, Check, 0, Check3Click)          /* "/G" */                         \
    CONTROL(Check4, Check, 1)                                                          \
    CONTROL(Option1, Option, InGroup(kFormulaGroup, false))                            \
    CONTROL(Option2, Option, InGroup(kFormulaGroup, true))                             \
    CONTROL(Option3, Option, InGroup(kFormulaGroup, false))                            \
    CLICKED(Option4, Option, InGroup(kUnitGroup, true), Option4Click)    /* "м" */     \
    CLICKED(Option5, Option, InGroup(kUnitGroup, false), Option5Click)   /* "км" */    \
    CONTROL(Option6, Option, InGroup(kGraphBodyGroup, true))                           \
    CONTROL(Option7, Option, InGroup(kGraphBodyGroup, false))                          \
    CONTROL(Label14, Label, Tr(kScaleCaption))                                         \
    /* The scroll range follows what the report panel prints: nothing yet. */          \
    CONTROL(vsbScroll, Scroll, EmptyRange())                                           \
    CLICKED(Command1, Button, {}, Command1Click)    /* "Начать эксперимент" */         \
    CLICKED(Command2, Button, {}, Command2Click)    /* "Остановить" */                 \
    CLICKED(Command3, Button, {}, Command3Click)    /* "Продолжить" */                 \
    CLICKED(Command4, Button, {}, Command4Click)    /* "NC0 шагов" */                  \
    CLICKED(Command5, Button, {}, Command5Click)    /* "Очистить" */                   \
    CLICKED(Command6, Button, {}, Command6Click)    /* "Сохранить№" */                 \
    CLICKED(Command8, Button, {}, Command8Click)    /* "About" */                      \
    CLICKED(Command9, Button, {}, Command9Click)    /* "Калькулятор" */                \
    CLICKED(Command10, Button, {}, Command10Click)  /* "звук" */                       \
    CLICKED(Command11, Button, {}, Command11Click)  /* "свет" */                       \
    CLICKED(Command12, Button, {}, Command12Click)  /* "Построить рафик по" */         \
    CLICKED(Command13, Button, {}, Command13Click)  /* "Задать T00, с" */              \
    CLICKED(Command14, Button, {}, Command14Click)  /* "Очистить график" */            \
    CLICKED(Command15, Button, {}, Command15Click)  /* "*" */                          \
    CLICKED(Command16, Button, {}, Command16Click)  /* "Выход" */

// The About window: the guide, loaded with the window.
#define RUVARU2_FORM2_CONTROLS(CONTROL, CLICKED)                                       \
    CONTROL(Text1, Field, "")                                                          \
    CLICKED(Command1, Button, {}, Form2Command1Click)  /* "Закрыть" */

// The calculator; each load shows these defaults again.
#define RUVARU2_FORM3_CONTROLS(CONTROL, CLICKED)                                       \
    CONTROL(Text1, Field, "50")                                                        \
    CONTROL(Text2, Field, "0")                                                         \
    CONTROL(Text3, Field, LocalText("86.60254"))                                       \
    CONTROL(Text4, Field, "50")                                                        \
    CONTROL(Text5, Field, LocalText("61.966"))                                         \
    CONTROL(Text6, Field, LocalText("53.794"))                                         \
    CONTROL(Text7, Field, "20")                                                        \
    CONTROL(Text8, Field, "10")                                                        \
    CONTROL(Text9, Field, "0")                                                         \
    CONTROL(Text10, Field, "6")                                                        \
    CONTROL(Text11, Field, "0")                                                        \
    CONTROL(Text12, Field, LocalText("0.2"))                                           \
    CONTROL(Text13, Field, "Text13")                                                   \
    CONTROL(Text14, Field, "Text14")                                                   \
    CONTROL(Text15, Field, "Text15")                                                   \
    CONTROL(Text16, Field, "Text16")                                                   \
    CONTROL(Option1, Option, InGroup(kCoordinateGroup, true))                          \
    CONTROL(Option2, Option, InGroup(kCoordinateGroup, false))                         \
    CONTROL(Option3, Option, InGroup(kCalcFormulaGroup, false))                        \
    CONTROL(Option4, Option, InGroup(kCalcFormulaGroup, true))                         \
    CLICKED(Command1, Button, {}, Form3Command1Click)  /* "Задать координаты" */       \
    CLICKED(Command2, Button, {}, Form3Command2Click)  /* "Рассчитать частоту приема" */
