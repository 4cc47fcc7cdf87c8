// SPDX-License-Identifier: GPL-3.0-or-later
// The runner's module for the animation, on FFmpeg; it needs no application
// object. Everything else it uses is the runner's own code, exported by the
// executable.
#include "headless/gui_outputs.h"

extern "C" __attribute__((visibility("default"))) ruvaru2::headless::VideoOutputs*
ruvaru2_run_video() {
    return &ruvaru2::headless::LinkedVideoOutputs();
}
