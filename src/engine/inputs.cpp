// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/inputs.h"

#include "core/checked.h"
#include "core/num_text.h"

namespace ruvaru2::engine {

// Turns the window's typed texts into the numbers of the experiment's state. ReadExperimentInputs
// stores the unit and hands the bodies to ReadBodies, which scales each field by it; a throw from
// any field leaves through both.
double ReadScaled(const std::string& text, double unit) { return core::Mul(core::ReadNumber(text), unit); }

double ReadVelocity(const std::string& text, double unit, double system) {
    return core::Add(ReadScaled(text, unit), system);
}

void ReadBodies(ExperimentState& s, const core::MainInputs& in, PositionsInto p) {
    s.VXsys = ReadScaled(in.VXsys, s.Unit);
    s.VYsys = ReadScaled(in.VYsys, s.Unit);
    p.X1n = ReadScaled(in.X1n, s.Unit);
    p.Y1n = ReadScaled(in.Y1n, s.Unit);
    // Needs VXsys from above: with Unit 1000, a typed 2 and a system velocity of 3 give 2000 +
    // 3000 = 5000.
    s.VX1 = ReadVelocity(in.VX1, s.Unit, s.VXsys);
    s.VY1 = ReadVelocity(in.VY1, s.Unit, s.VYsys);
    p.X2n = ReadScaled(in.X2n, s.Unit);
    p.Y2n = ReadScaled(in.Y2n, s.Unit);
    s.VX2 = ReadVelocity(in.VX2, s.Unit, s.VXsys);
    s.VY2 = ReadVelocity(in.VY2, s.Unit, s.VYsys);
}

void ReadExperimentInputs(ExperimentState& s, const core::MainInputs& in, double unit) {
    // Must come first, since ReadBodies scales by s.Unit and not by the parameter.
    s.Unit = unit;
    ReadBodies(s, in, {s.X1, s.Y1, s.X2, s.Y2});
    s.Vs = ReadScaled(in.Vs, s.Unit);
    s.ML = ReadScaled(in.ML, s.Unit);
    // Step and NC0 are taken as typed, without the unit.
    s.Step = core::ReadNumber(in.Step);
    s.NC0 = core::ReadWhole32(in.NC0);
}

}  // namespace ruvaru2::engine
