// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ruvaru2::headless {
class GuiOutputs;
}

namespace ruvaru2::run {

// The plots, lab reports and animations: the module beside the executable
// (the build tree) or in the installed library folder, loaded at the first
// call, with the QApplication they need. Throws core::Failure, naming the
// module, when it cannot be loaded.
headless::GuiOutputs& LoadGuiModule();
// For the canvas font: the module and its application, or a plain
// QGuiApplication when the module cannot be loaded.
void StartGui();
// The application's argv[0].
void SetProgramName(char* name);

}  // namespace ruvaru2::run
