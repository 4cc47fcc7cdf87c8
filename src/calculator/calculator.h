// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/window_fields.h"
#include "core/toolkit.h"
#include "engine/settings.h"
#include "engine/state.h"

namespace ruvaru2::calculator {

// Where the author's variant last moved the source from and to. A press that
// finds the source still where the last one left it starts from where that
// one started, so the delay is applied once however often it is pressed.
struct SourceMemo {
    bool valid = false;
    double fromX2 = 0, fromY2 = 0;
    double leftX2 = 0, leftY2 = 0;

    // A source position was stored by other means.
    void Forget() { valid = false; }
};

// The calculator's fields, by what they hold.
using Fields = core::CalculatorFields;

// Which form of the receiver's position the user gave: X and Y, or R and Alfa.
enum class Given { Cartesian, Polar };

// A press of one of the calculator's buttons: the state, the window's
// fields by what they hold and its options decoded, and where its messages
// go. The window's table names the command of each button.
struct Press {
    engine::ExperimentState& s;
    Fields form;
    Given given;
    engine::Formula formula;
    core::Dialogs& dialogs;
    SourceMemo& memo;
};

// "Задать координаты": the six coordinate fields into the shared positions,
// R and Alfa; the other form of the receiver's position written back.
void SetCoordinates(const Press& press);

// "Рассчитать частоту приема": v1 at this moment by Lorentz's formula or, with
// the signal's delay, by the author's.
void ComputeFrequency(const Press& press);

}  // namespace ruvaru2::calculator
