// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "canvas/canvas_pair.h"
#include "canvas/drawing_log.h"
#include "canvas/kept_image.h"
#include "canvas/replayed_copy.h"
#include "canvas/text_panel.h"
#include "core/toolkit.h"
#include "core/translate.h"
#include "shell/program.h"
#include "ui/windows/form1_window.h"
#include "ui/windows/main_window.h"
#include "ui/windows/report_table_view.h"
#include "ui/windows/form_window.h"
#include "ui/view/input_undo.h"
#include "ui/run/pace_actions.h"
#include "ui/run/pacer.h"
#include "ui/view/window_zoom.h"
#include "ui/qt_toolkit.h"
#include "ui/windows/experiment_files.h"
#include "ui/windows/report_views.h"
#include "video/recorder.h"

class QAction;
class QComboBox;

namespace Ui {
class Form2;
class Form3;
}

namespace ruvaru2::ui {

class DrawingOverlay;

using Form2Window = FormWindow<Ui::Form2>;
using Form3Window = FormWindow<Ui::Form3>;

// The desktop program put together: the canvases, the Qt toolkit, the
// program and its three windows. main() and the widget tests build the same.
class Desktop : public DesktopWindows {
public:
    // Message boxes are Qt's unless a test passes its own; either kind opens
    // only over windows that show the program's latest values. The tone
    // plays on the default audio output unless a test passes its own.
    explicit Desktop(core::Dialogs* dialogs = nullptr, ToneSinkFactory sinks = media::NewToneSink);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // The main window's start-up initialisation, then the window is shown.
    void Start();

    // Every open window's widgets from the controls, and what changed on the
    // canvases scheduled for painting; true when a canvas changed.
    bool Refresh() override;
    bool CanvasesChanged() override;
    int OpenWindows() const override;

    // What the user chose last time, from the default-constructed QSettings,
    // and remembered from now on: main() calls it, the tests do not, so a
    // desktop of theirs runs unpaced and leaves the settings alone.
    void UseSettings();

    // Seconds of wall time a conditional period takes; 0 when unpaced ("без
    // задержки"). An animation recorded from the desktop follows it.
    double PaceSecondsPerPeriod() const override { return pacer_.SecondsPerPeriod(); }
    PaceActions& pace() { return *paceActions_; }
    // After a pump has let Qt show the run: holds it to its pace or pause.
    void PaceRun(std::chrono::steady_clock::time_point nextFrame) override;
    void PointAtField(const char* text) override;

    // Every window of the program at one zoom (1 is 100 %): fields, buttons,
    // fonts and both canvases, drawn at that resolution.
    double Zoom() const { return zoom_; }
    void SetZoom(double zoom);
    // Ctrl+=, Ctrl++: one step up while the main window still fits the
    // screen's available area, else nothing but a word in the status bar.
    void ZoomIn();
    void ZoomOut();  // Ctrl+-
    // F11: the main window full screen, the form at the largest zoom that
    // fits the height and the docks beside it, or back to its window, zoom
    // and docks.
    void ToggleFullScreen();
    // The largest zoom at which the form fits the room given, with `chrome`
    // (the frame, menu bar, toolbar and status bar) around it.
    static double FittingZoom(const QSize& room, const QSize& chrome);
    // What the main window needs around the form, at the current zoom.
    QSize Chrome() const;

    // "Один период", F9: the run goes on until the next arrival is
    // recorded, then pauses; with no run going, a run starts.
    void OnePeriod();

    // The drawing's menu: every window in that language at once, the
    // captions the program gave its labels included; remembered.
    void SwitchLanguage(core::Language language);

    // The Qt window of a form.
    QWidget& Window(core::FormId form) override;
    void Show(core::FormId form) override;
    void Hide(core::FormId form) override;
    void Raise(core::FormId form) override;

    shell::Program& program() { return *program_; }
    // The main form, and the main window around it.
    Form1Window& form1() { return *form1_; }
    MainWindow& mainWindow() { return *main_; }
    // Made at their first use.
    Form2Window& form2();
    Form3Window& form3();
    canvas::KeptImage& picture1() { return picture1_; }
    canvas::TextPanel& picMain() { return picMain_; }
    core::EventPump& pump() { return pump_; }
    ReportViews& reportViews() { return *reportViews_; }
    ExperimentFiles& experimentFiles() { return *experimentFiles_; }
    video::Recorder& recorder() { return recorder_; }
    // The inputs' steps back and forth; their actions are the menus' "Отменить"
    // and "Повторить".
    InputUndo& inputUndo() { return *inputUndo_; }
    // The bodies shown, and moved, on the drawing.
    DrawingOverlay& overlay() { return *overlay_; }

private:
    void Place(core::FormId form);
    // The form's window if it has been made.
    QWidget* Made(core::FormId form);
    // A recording that has frames ends with the run that made them.
    void EndRecordingAfterRun();
    void BuildMainWindow();
    void BuildRunBar();
    void NameViewActions();
    // The run's state in the status bar, from the program now.
    void ShowRunState();
    // A side window kept on its screen and off the main form's controls.
    void KeepPlaced(core::FormId form);
    // The main window sized to its form and docks, on its screen, and the
    // side windows clear of it.
    void DocksChanged();
    void KeepAboveMain(QWidget& window);
    void RememberDocks();
    void RestoreDocks();
    // Where each window was when it last closed, kept in the settings.
    void RememberPlace(core::FormId form);
    bool RestorePlace(core::FormId form);

    canvas::KeptImage picture1_;
    // Picture1 again at the screen's pixel ratio, on a high-density screen.
    // Picture1 again at the resolution the screen and the zoom need.
    canvas::ReplayedCopy picture1Copy_;
    canvas::CanvasPair picture1Drawn_;
    // What the program draws, kept so the lab report can draw it again.
    canvas::DrawingLog picture1Log_;
    canvas::TextPanel picMain_;
    QtDialogs qtDialogs_;
    RefreshedDialogs dialogs_;
    QtEventPump pump_;
    // Every pump looks for a refresh first, for "Записать анимацию…".
    video::Recorder recorder_;
    video::RecordingPump recordingPump_;
    QtWindowHost windows_;
    QtOutputs outputs_;
    std::unique_ptr<shell::Program> program_;
    std::unique_ptr<Form1Window> form1_;
    std::unique_ptr<MainWindow> main_;
    ReportTableView* reportTable_ = nullptr;
    std::unique_ptr<Form2Window> form2_;
    std::unique_ptr<Form3Window> form3_;
    // After the main window, which its F8 is on.
    std::unique_ptr<ReportViews> reportViews_;
    std::unique_ptr<ExperimentFiles> experimentFiles_;
    std::unique_ptr<InputUndo> inputUndo_;
    DrawingOverlay* overlay_ = nullptr;  // a child of the drawing's widget
    void AddZoomKeys();

    // What the main window's controls were last named for.
    struct AccessibleNames {
        bool km = false;
        std::string scaleCaption;
        core::Language language{};
        friend bool operator==(const AccessibleNames&, const AccessibleNames&) = default;
    };
    std::optional<AccessibleNames> named_;

    double zoom_ = 1;
    double zoomBeforeFullScreen_ = 1;
    bool plotBeforeFullScreen_ = false, tableBeforeFullScreen_ = false;
    // The run last seen going, and what ended it, for the status bar.
    bool runWasGoing_ = false;
    std::string endOfRun_;
    // The period after whose arrival "Один период" pauses; 0 when none.
    int pauseAfterPeriod_ = 0;
    QAction* onePeriod_ = nullptr;
    QAction* zoomIn_ = nullptr;
    QAction* zoomOut_ = nullptr;
    QAction* zoomReset_ = nullptr;
    QAction* fullScreen_ = nullptr;
    QComboBox* paceBox_ = nullptr;
    bool rememberZoom_ = false;
    std::unique_ptr<WindowZoom> zoom1_, zoom2_, zoom3_;
    // Unpaced until UseSettings.
    Pacer pacer_;
    std::unique_ptr<PaceActions> paceActions_;
};

}  // namespace ruvaru2::ui
