// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/presets.h"

namespace ruvaru2::shell {

const Preset& SoundPreset() {
    static const Preset sound{331, false, 10000, 50, 5, 0.001, 20, 866.60254, 500, 60, 100, 500};
    return sound;
}

const Preset& LightPreset() {
    // The speed of light as 299792.5 km/s, and v0 computed as 10^14 × 5.
    static const Preset light{299792.5, true, 1e14 * 5,  50,     0.005, 0.00001,
                              2,        866.60254, 500, 60000, 100000, 500};
    return light;
}

}  // namespace ruvaru2::shell
