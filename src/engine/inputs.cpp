// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/inputs.h"

#include "core/checked.h"
#include "core/num_text.h"

namespace ruvaru2::engine {

// Turns the form's text fields into the experiment's state, with lengths and speeds multiplied by
// the chosen unit. Velocities build on ReadScaled and add the system's velocity, so a field of 3
// with unit 100 and system 50 gives 350.
double ReadScaled(const core::TextField& field, double unit) {
    return core::Mul(core::ReadNumber(field.text), unit);
}

double ReadVelocity(const core::TextField& field, double unit, double system) {
    return core::Add(ReadScaled(field, unit), system);
}

void ReadExperimentInputs(ExperimentState& s, const core::Form1& f, double unit) {
    s.Unit = unit;
    // The system's velocity must be read before the bodies' velocities, which add it.
    s.VXsys = ReadScaled(f.Text22, s.Unit);
    s.VYsys = ReadScaled(f.Text23, s.Unit);
    s.X1 = ReadScaled(f.Text1, s.Unit);
    s.Y1 = ReadScaled(f.Text5, s.Unit);
    s.VX1 = ReadVelocity(f.Text3, s.Unit, s.VXsys);
    s.VY1 = ReadVelocity(f.Text7, s.Unit, s.VYsys);
    s.X2 = ReadScaled(f.Text2, s.Unit);
    s.Y2 = ReadScaled(f.Text6, s.Unit);
    s.VX2 = ReadVelocity(f.Text4, s.Unit, s.VXsys);
    s.VY2 = ReadVelocity(f.Text8, s.Unit, s.VYsys);
    s.Vs = ReadScaled(f.Text12, s.Unit);
    s.ML = ReadScaled(f.Text19, s.Unit);
    // The step and NC0 are taken as typed, without the unit.
    s.Step = core::ReadNumber(f.Text9.text);
    s.NC0 = core::ReadWhole32(f.Text10.text);
}

}  // namespace ruvaru2::engine
