// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

namespace ruvaru2::core {

// A preset: the author's start data for one kind of signal, set by a button
// of the main window. It selects its unit (the option's handler runs), sets
// the transmitter's frequency, which no field shows, and writes its fields;
// everything else keeps what the user had. Adding one is a row here and its
// button, with its caption, in the main window's layout.
struct PresetValue {
    std::string_view quantity;  // a main-window input, as window_fields.h names it
    double value;
};

struct Preset {
    const char* button;
    bool kilometres;  // else metres
    double v0;
    // Written in this order; the rest of the array is empty.
    std::array<PresetValue, 16> values;
};

inline constexpr Preset kPresets[] = {
    {"Command10",  // "звук"
     false, 10000,
     {{{"Vs", 331}, {"ML", 50}, {"T00", 5}, {"Step", 0.001}, {"NC0", 20}, {"X1n", 866.60254},
       {"X2n", 500}, {"VX1", 60}, {"VX2", 100}, {"Y1n", 500}}}},
    // The speed of light as 299792.5 km/s, and v0 computed as 10^14 × 5.
    {"Command11",  // "свет"
     true, 1e14 * 5,
     {{{"Vs", 299792.5}, {"ML", 50}, {"T00", 0.005}, {"Step", 0.00001}, {"NC0", 2},
       {"X1n", 866.60254}, {"X2n", 500}, {"VX1", 60000}, {"VX2", 100000}, {"Y1n", 500}}}},
};

// The preset a button sets; nullptr for any other control.
constexpr const Preset* FindPreset(std::string_view button) {
    for (const Preset& p : kPresets)
        if (button == p.button) return &p;
    return nullptr;
}

}  // namespace ruvaru2::core
