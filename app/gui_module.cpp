// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui_module.h"

#include <optional>
#include <string>

#include <QGuiApplication>

#include "core/checked.h"
#include "headless/gui_outputs.h"
#include "ui/module_path.h"

namespace ruvaru2::run {

namespace {

char* g_programName = nullptr;

// One module and its entry, loaded once; a failure is tried once only, so
// that it is the same failure at every use.
class Module {
public:
    Module(const char* name, const char* entry, const char* parts)
        : name_(name), entry_(entry), parts_(parts) {}

    void* Entry() {
        if (entryAddress_) return entryAddress_;
        if (failure_) throw core::Failure(*failure_);
        ui::ModuleFailure failure;
        entryAddress_ = ui::ModuleEntry(name_, RUVARU2_MODULE_DIR, entry_, failure);
        if (!entryAddress_) {
            // The runner's diagnostics are English, whatever --lang says.
            failure_ = ui::ModuleFailureText(
                failure, {std::string("cannot load ruvaru2-run's module for ") + parts_ + ": ",
                          "%1 is not a regular file",
                          "%1 belongs to neither root nor the program's owner",
                          "%1 may be changed by any user", "%1 is not this runner's module"});
            throw core::Failure(*failure_);
        }
        return entryAddress_;
    }

private:
    const char* name_;
    const char* entry_;
    const char* parts_;
    void* entryAddress_ = nullptr;
    std::optional<std::string> failure_;
};

Module g_charts(RUVARU2_CHARTS_MODULE, headless::kChartsModuleEntry, "plots and lab reports");
Module g_video(RUVARU2_VIDEO_MODULE, headless::kVideoModuleEntry, "animations");

headless::ChartOutputs& Charts() {
    static headless::ChartOutputs* outputs =
        reinterpret_cast<headless::ChartsModuleEntry>(g_charts.Entry())(g_programName);
    return *outputs;
}

headless::VideoOutputs& Video() {
    static headless::VideoOutputs* outputs =
        reinterpret_cast<headless::VideoModuleEntry>(g_video.Entry())();
    return *outputs;
}

}  // namespace

headless::GuiOutputs& ModuleOutputs() {
    static headless::GuiOutputs outputs(Charts, Video);
    return outputs;
}

void StartGui() {
    try {
        Charts();
    } catch (const core::Failure&) {
        // Text can still be drawn; the saves that need the module say why
        // they cannot.
        static int argc = 1;
        static char* argv[] = {g_programName, nullptr};
        new QGuiApplication(argc, argv);
    }
}

void SetProgramName(char* name) { g_programName = name; }

}  // namespace ruvaru2::run
