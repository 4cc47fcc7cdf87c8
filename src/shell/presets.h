// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ruvaru2::shell {

// The author's start data for one kind of signal, written in this order.
struct Preset {
    double Vs;         // Text12
    bool kilometres;   // Option5 "км", else Option4 "м"
    double v0;         // the shared transmitter frequency; no field
    double ML;         // Text19
    double T00;        // Text18, the field only: T00 itself is not set
    double Step;       // Text9
    double NC0;        // Text10
    double X1n, X2n;   // Text1, Text2
    double VX1, VX2;   // Text3, Text4
    double Y1n;        // Text5
};

const Preset& SoundPreset();  // "звук"
const Preset& LightPreset();  // "свет"

}  // namespace ruvaru2::shell
