// SPDX-License-Identifier: GPL-3.0-or-later
#include "headless/gui_outputs.h"

#include "core/checked.h"

namespace ruvaru2::headless {

namespace {

GuiOutputs* g_outputs = nullptr;

}  // namespace

void SetGuiOutputs(GuiOutputs* outputs) { g_outputs = outputs; }

GuiOutputs& Gui() {
    if (!g_outputs) throw core::Failure("this program has no plots, lab reports or animations");
    return *g_outputs;
}

}  // namespace ruvaru2::headless
