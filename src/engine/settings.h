// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ruvaru2::engine {

// The formula of the received frequency the user chose.
enum class Formula { Einstein, Author, Lorentz };

struct FormulaChoice {
    Formula formula = Formula::Author;
    // Einstein's frequency times G, or over G; the window lets one be chosen.
    bool timesG = false;
    bool overG = false;
};

// The main window's choices, as values. Its owner reads them from the window
// at the moment the physics asks, since the user may change them while a run
// goes on: the formula and Auto at each arrival and at the report, +sin at
// each refresh, the unit when a command reads its inputs.
class Settings {
public:
    virtual ~Settings() = default;
    virtual FormulaChoice ChosenFormula() const = 0;
    // Off: the run stops at each period's end and asks whether to go on.
    virtual bool Automatic() const = 0;
    // The oscillation curve drawn at each refresh.
    virtual bool WithSine() const = 0;
    // What a typed length or speed is multiplied by: 1000 for kilometres.
    virtual double Unit() const = 0;
};

}  // namespace ruvaru2::engine
