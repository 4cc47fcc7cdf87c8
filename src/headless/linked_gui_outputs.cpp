// SPDX-License-Identifier: GPL-3.0-or-later
// Both parts linked in, for programs that run scripts in process.
#include "headless/gui_outputs.h"

namespace ruvaru2::headless {

GuiOutputs& LinkedGuiOutputs() {
    static GuiOutputs outputs(LinkedChartOutputs, LinkedVideoOutputs);
    return outputs;
}

}  // namespace ruvaru2::headless
