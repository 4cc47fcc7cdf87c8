// SPDX-License-Identifier: GPL-3.0-or-later
#include "headless/gui_outputs.h"

#include "core/checked.h"

namespace ruvaru2::headless {

namespace {

GuiOutputsSource g_source = nullptr;

}  // namespace

void SetGuiOutputsSource(GuiOutputsSource source) { g_source = source; }

GuiOutputs& Gui() {
    if (!g_source) throw core::Failure("this program has no plots, lab reports or animations");
    return g_source();
}

}  // namespace ruvaru2::headless
