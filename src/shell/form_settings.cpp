// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/form_settings.h"

#include "core/window_fields.h"

namespace ruvaru2::shell {

using engine::Formula;

// Turns the windows' option buttons and check boxes into the formula, flags and unit factor that
// the engine, graphs and calculator take. Each call reads the controls as they are then. The last
// option of a group is never tested: it is the result when the others are off.
engine::FormulaChoice Form1Settings::ChosenFormula() const {
    const Formula formula = form_.Option1.value   ? Formula::Einstein
                            : form_.Option2.value ? Formula::Author
                                                  : Formula::Lorentz;
    return {formula, form_.Check2.value == 1, form_.Check3.value == 1};
}

bool Form1Settings::Automatic() const { return form_.Check1.value != 0; }

bool Form1Settings::WithSine() const { return form_.Check4.value == 1; }

// The factor from the chosen unit to metres: 2 km becomes 2000.
double Form1Settings::Unit() const { return core::Kilometres(form_) ? 1000 : 1; }

graphs::GraphChoice Form1Settings::Graph() const {
    return {ChosenFormula(), form_.Option6.value};
}

calculator::Given GivenCoordinates(const core::Form3& form) {
    return form.Option1.value ? calculator::Given::Cartesian : calculator::Given::Polar;
}

Formula CalculatorFormula(const core::Form3& form) {
    return form.Option4.value ? Formula::Author : Formula::Lorentz;
}

}  // namespace ruvaru2::shell
