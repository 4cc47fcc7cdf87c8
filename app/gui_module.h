// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ruvaru2::headless {
class GuiOutputs;
}

namespace ruvaru2::run {

// The plots and lab reports, and the animations: each part in its module
// beside the executable (the build tree) or in the installed library
// folder, loaded at its first use, the charts' with the QApplication they
// need. A part whose module cannot be loaded throws core::Failure, naming
// the module.
headless::GuiOutputs& ModuleOutputs();
// For the canvas font: the charts' module and its application, or a plain
// QGuiApplication when the module cannot be loaded.
void StartGui();
// The application's argv[0].
void SetProgramName(char* name);

}  // namespace ruvaru2::run
