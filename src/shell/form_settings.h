// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator/calculator.h"
#include "core/forms.h"
#include "engine/settings.h"
#include "graphs/graphs.h"

namespace ruvaru2::shell {

// The main window's options and check boxes decoded, read afresh at each
// call: the physics never sees the controls' names.
class Form1Settings : public engine::Settings {
public:
    explicit Form1Settings(const core::Form1& form) : form_(form) {}

    engine::FormulaChoice ChosenFormula() const override;
    bool Automatic() const override;
    bool WithSine() const override;
    double Unit() const override;

    // The formula graph's choices: the formula, and which body's speed is swept.
    graphs::GraphChoice Graph() const;

private:
    const core::Form1& form_;
};

// The calculator's two option groups.
calculator::Given GivenCoordinates(const core::Form3& form);
engine::Formula CalculatorFormula(const core::Form3& form);

}  // namespace ruvaru2::shell
