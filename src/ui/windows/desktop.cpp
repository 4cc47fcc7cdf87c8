// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/desktop.h"

#include "core/panel_sizes.h"
#include "core/presets.h"
#include "core/texts.h"
#include "shell/texts.h"
#include "ui/translations.h"
#include "shell/guide.h"
#include "ui/view/accessibility.h"
#include "ui/view/canvas_view.h"
#include "ui/view/drawing_overlay.h"
#include "ui/view/keys.h"
#include "ui/view/placement.h"
#include "ui/texts.h"
#include "engine/texts.h"
#include "engine/run_steps.h"
#include "ui_form1.h"
#include "ui_form2.h"
#include "ui_form3.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QFileInfo>
#include <QMenu>
#include <QGuiApplication>
#include <QLayout>
#include <QTimer>
#include <QWindow>
#include <QToolBar>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QTextCursor>

namespace ruvaru2::ui {

using core::FormId;

namespace {

// The screens' pixel ratio, rounded up, decides it once: a window moved to
// another screen later shows the nearer of the two pictures, scaled.
QString PlaceKey(FormId form) {
    switch (form) {
        case FormId::Form2: return QStringLiteral("windows/Form2");
        case FormId::Form3: return QStringLiteral("windows/Form3");
        case FormId::Form1: break;
    }
    return QStringLiteral("windows/Form1");
}

constexpr const char* kZoomKey = "view/zoom";
constexpr const char* kDocksKey = "windows/docks";

// The narrowest a dock beside the form is still of use.
constexpr int kNarrowestDock = 360;

// The main form at 100 %.
constexpr int kFormWidth = core::kMainWindowWidth, kFormHeight = core::kMainWindowHeight;

// The copy's pixels a picture pixel: the screens' ratio times the zoom,
// rounded up, so the copy is only ever scaled down.
int CopyRatio(double zoom) {
    return static_cast<int>(std::ceil(qApp->devicePixelRatio() * zoom - 1e-9));
}

// Every caption the program gives a label, so that one shown can be found
// again among them and shown in the other language.
constexpr const char* kLabelCaptions[] = {core::kScaleCaption, shell::kMetresCaption,
                                          shell::kKilometresCaption};

const char* CaptionSource(const std::string& caption) {
    for (const char* source : kLabelCaptions)
        if (core::Tr(source) == caption) return source;
    return nullptr;
}

}  // namespace

Desktop::Desktop(core::Dialogs* dialogs, ToneSinkFactory sinks)
    : picture1_(core::kPicture1Width, core::kPicture1Height),
      picture1Copy_(core::kPicture1Width, core::kPicture1Height),
      picture1Drawn_(picture1_, &picture1Copy_),
      picture1Log_(picture1Drawn_, core::kPicture1Width, core::kPicture1Height),
      picMain_(core::kPicMainWidth, core::kPicMainHeight),
      dialogs_(dialogs ? *dialogs : static_cast<core::Dialogs&>(qtDialogs_)),
      recorder_(picture1_, [this] { return picture1Log_.Changes(); },
                [this] { return std::pair(program_->state.T, program_->state.T00); }),
      recordingPump_(pump_, recorder_) {
    program_ = std::make_unique<shell::Program>(
        shell::Toolkit{picture1Log_, picMain_, dialogs_, recordingPump_, windows_, outputs_,
                       &recorder_});
    auto refresh = [this] { Refresh(); };
    // Nothing is drawn yet: the copy starts empty.
    picture1Copy_.SetRatio(CopyRatio(1), [](core::Canvas&) { return true; });
    form1_ = std::make_unique<Form1Window>(*program_, picture1_, picMain_, refresh,
                                           picture1Copy_.image());
    form1_->SetDialogs(&dialogs_);
    form1_->SetLanguageChoice([this](core::Language language) { SwitchLanguage(language); });
    reportViews_ = std::make_unique<ReportViews>(program_->report, dialogs_, std::move(sinks));
    reportViews_->AttachTo(*form1_);
    form1_->SetReportViews(reportViews_.get());
    outputs_.SetSpeakers(&reportViews_->Speakers());
    // The lab report draws the picture again at the page's resolution; the
    // print dialog opens over the main form.
    outputs_.SetDrawing([this] { return picture1Log_.Redrawn(); });
    outputs_.SetDialogParent(form1_.get());
    reportViews_->SetPlayTone([this] { program_->PlayTone(); });
    reportViews_->SetSavePlot([this](const std::string& file, const shell::PlotView& view) {
        program_->SavePlot(file, view);
    });
    experimentFiles_ = std::make_unique<ExperimentFiles>(*program_, dialogs_, refresh);
    experimentFiles_->AttachTo(*form1_);
    form1_->SetExperimentFiles(experimentFiles_.get());
    inputUndo_ = std::make_unique<InputUndo>(*program_, refresh);
    inputUndo_->Watch(*form1_);
    form1_->SetInputUndo(inputUndo_.get());
    overlay_ = new DrawingOverlay(*program_, *qobject_cast<CanvasView*>(&form1_->Drawing()),
                                  picture1_, refresh);
    InstallWindowAccessibility();
    pacer_.SetSecondsPerPeriod(0);
    paceActions_ = std::make_unique<PaceActions>(pacer_);
    paceActions_->AttachTo(*form1_, form1_->Drawing());
    form1_->SetPaceActions(paceActions_.get());
    // The video follows the class's pace; a run without one gets the default.
    form1_->SetRecorder(&recorder_, [this] {
        const double pace = PaceSecondsPerPeriod();
        return pace > 0 ? pace : 2.0;
    });
    AddZoomKeys();
    BuildMainWindow();
    pump_.Attach(*this);
    windows_.Attach(*this);
    qtDialogs_.Attach(*this);
    dialogs_.Attach(*this);
}

Desktop::~Desktop() = default;

// The About window and the calculator are made when the program first needs
// them, most often never: both cost the start time and memory.
Form2Window& Desktop::form2() {
    if (form2_) return *form2_;
    form2_ = std::make_unique<Form2Window>(*program_, FormId::Form2, [this] { Refresh(); });
    KeepAboveMain(*form2_);
    // The About window's two informational lines change only with the
    // language: they are the window's own, not controls of the program. The
    // guide is read at each load of the window; an open one is read anew.
    form2_->SetOwnTexts([this] {
        form2_->ui().Label2->setText(QString::fromStdString(shell::GuideTitleLine()));
        form2_->ui().Label1->setText(QString::fromStdString(shell::GuideAboutLines()));
        if (program_->form2.open) program_->form2.Text1.text = shell::GuideText();
        RetranslateKeyTips(*form2_);
        NameWindowFields(*form2_);
    });
    AddCloseKeys(*form2_, [this] { form2_->ui().Command1->click(); });
    AddKeysToTooltip(*form2_->ui().Command1, QStringLiteral("Esc, Ctrl+W"));
    // The About window can be sized: its text takes what room there is.
    form2_->setMinimumSize(form2_->size());
    form2_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    zoom2_ = std::make_unique<WindowZoom>(*form2_);
    zoom2_->ArrangeWith([this](double z) {
        auto& ui = form2_->ui();
        const int w = form2_->width(), h = form2_->height();
        const auto s = [z](int v) { return WindowZoom::Scaled(v, z); };
        ui.Text1->setGeometry(s(1), s(1), w - s(2), h - s(48));
        ui.Label2->setGeometry(s(4), h - s(44), w - s(8), s(14));
        ui.Label1->setGeometry(s(4), h - s(29), w - s(93), s(28));
        ui.Command1->setGeometry(w - s(85), h - s(23), s(81), s(20));
    });
    if (zoom_ != 1) zoom2_->Apply(zoom_);
    return *form2_;
}

Form3Window& Desktop::form3() {
    if (form3_) return *form3_;
    form3_ = std::make_unique<Form3Window>(*program_, FormId::Form3, [this] { Refresh(); });
    KeepAboveMain(*form3_);
    form3_->SetOwnTexts([this] { NameWindowFields(*form3_); });
    AddCloseKeys(*form3_, [this] { form3_->close(); });
    zoom3_ = std::make_unique<WindowZoom>(*form3_);
    if (zoom_ != 1) zoom3_->Apply(zoom_);
    return *form3_;
}

// A window of its own, but one the window manager keeps above the main
// window (on X11 only a dialog's type is made transient for it, in Show),
// so that one placed over the drawing stays in sight when the main window
// is clicked.
void Desktop::KeepAboveMain(QWidget& window) {
    window.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
}

QWidget* Desktop::Made(FormId form) {
    switch (form) {
        case FormId::Form2: return form2_.get();
        case FormId::Form3: return form3_.get();
        case FormId::Form1: break;
    }
    return form1_.get();
}

void Desktop::SwitchLanguage(core::Language language) {
    core::Label* labels[] = {&program_->form1.Label14};
    const char* sources[std::size(labels)];
    for (std::size_t i = 0; i < std::size(labels); ++i) sources[i] = CaptionSource(labels[i]->caption);
    ChooseLanguage(language);
    for (std::size_t i = 0; i < std::size(labels); ++i)
        if (sources[i]) labels[i]->caption = core::Tr(sources[i]);
    reportViews_->NameActions();
    paceActions_->NameActions();
    inputUndo_->NameActions();
    NameViewActions();
    // The windows retranslate their forms as Qt's language change reaches them.
    Refresh();
}

void Desktop::Start() {
    program_->StartUp();
    Refresh();
    RestorePlace(FormId::Form1);
    main_->show();
}

void Desktop::RememberPlace(FormId form) {
    QSettings().setValue(PlaceKey(form), Window(form).saveGeometry());
}

// Only onto a screen there is now: restoreGeometry moves a window that
// would be off every screen back onto one.
bool Desktop::RestorePlace(FormId form) {
    const QByteArray geometry = QSettings().value(PlaceKey(form)).toByteArray();
    return !geometry.isEmpty() && Window(form).restoreGeometry(geometry);
}

bool Desktop::Refresh() {
    inputUndo_->Note();
    form1_->SyncFromControls();
    // The names change only with the units, the scale's caption and the
    // language; looking every field up again at each frame of a run costs.
    const AccessibleNames names{core::Kilometres(program_->form1), program_->form1.Label14.caption,
                                core::CurrentLanguage()};
    if (names != named_) {
        NameMainWindowControls(*form1_, program_->form1);
        named_ = names;
    }
    if (program_->form2.open) form2().view().SyncFromControls();
    if (program_->form3.open) form3().view().SyncFromControls();
    reportViews_->Update();
    paceActions_->SyncPause();
    overlay_->Sync();
    if (main_) {
        if (main_->TableDock().isVisible()) reportTable_->Show(program_->report);
        ShowRunState();
    }
    const bool changed = form1_->UpdateCanvases();
    EndRecordingAfterRun();
    return changed;
}

void Desktop::EndRecordingAfterRun() {
    if (!recorder_.HasFrames() || recordingPump_.InPump()) return;
    form1_->StopRecording();
}

void Desktop::UseSettings() {
    paceActions_->Restore();
    bool ok = false;
    double zoom = QSettings().value(kZoomKey, 1.0).toDouble(&ok);
    if (!ok || !(zoom >= WindowZoom::kMin && zoom <= WindowZoom::kMax)) zoom = 1;
    // A window that would not fit its screen (a scale factor of 2 on a small
    // one) opens at the largest zoom that fits, below 100 % if need be.
    if (const QScreen* screen = main_->screen())
        zoom = std::min(zoom, FittingZoom(screen->availableGeometry().size(), Chrome()));
    if (zoom != zoom_) SetZoom(zoom);
    RestoreDocks();
    rememberZoom_ = true;
}

double Desktop::FittingZoom(const QSize& room, const QSize& chrome) {
    const double across = double(room.width() - chrome.width()) / kFormWidth;
    const double down = double(room.height() - chrome.height()) / kFormHeight;
    const double fit = std::floor(std::min(across, down) * 20 + 1e-9) / 20;
    return std::clamp(fit, 0.25, WindowZoom::kMax);
}

QSize Desktop::Chrome() const { return main_->Chrome(); }

void Desktop::AddZoomKeys() {
    zoom1_ = std::make_unique<WindowZoom>(*form1_);
    for (const char* own : {"picMain", "hsbScroll"})
        if (auto* w = form1_->findChild<QWidget*>(QLatin1String(own))) zoom1_->Skip(*w);

    // Whichever window of the program is active. Ctrl+Shift+= arrives as
    // Ctrl++ and the keypad's plus as plus: one sequence each, so that no
    // key press matches two.
    const auto action = [this](QList<QKeySequence> keys, auto run) {
        auto* a = new QAction(form1_.get());
        a->setShortcuts(keys);
        a->setShortcutContext(Qt::ApplicationShortcut);
        QObject::connect(a, &QAction::triggered, form1_.get(), run);
        form1_->addAction(a);
        return a;
    };
    zoomIn_ = action({QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)},
                     [this] { ZoomIn(); });
    zoomOut_ = action({QKeySequence(Qt::CTRL | Qt::Key_Minus)}, [this] { ZoomOut(); });
    zoomReset_ = action({QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] {
        if (!main_->isFullScreen()) SetZoom(1);
    });
    fullScreen_ = action({QKeySequence(Qt::Key_F11)}, [this] { ToggleFullScreen(); });
    fullScreen_->setCheckable(true);
    onePeriod_ = action({QKeySequence(Qt::Key_F9)}, [this] { OnePeriod(); });
    onePeriod_->setShortcutContext(Qt::WindowShortcut);
    NameViewActions();
}

void Desktop::NameViewActions() {
    zoomIn_->setText(Text(kZoomInEntry));
    zoomOut_->setText(Text(kZoomOutEntry));
    zoomReset_->setText(Text(kZoomResetEntry));
    fullScreen_->setText(Text(kFullScreenEntry));
    onePeriod_->setText(Text(kOnePeriodEntry));
    if (paceBox_) {
        for (int k = 0; k < paceBox_->count(); ++k)
            paceBox_->setItemText(k, PaceActions::Name(paceBox_->itemData(k).toDouble()));
        paceBox_->setAccessibleName(Text(kPaceBoxName));
    }
}

void Desktop::ZoomIn() {
    if (main_->isFullScreen()) return;
    const double next = ui::ZoomIn(zoom_);
    if (next <= zoom_) return;
    const QScreen* screen = main_->screen();
    if (screen && next > FittingZoom(screen->availableGeometry().size(), Chrome()) + 1e-9) {
        main_->Notice(Text(kZoomRefused).arg(QStringLiteral("%1 %").arg(std::lround(next * 100))));
        return;
    }
    SetZoom(next);
}

void Desktop::ZoomOut() {
    if (!main_->isFullScreen()) SetZoom(ui::ZoomOut(zoom_));
}

void Desktop::SetZoom(double zoom) {
    zoom_ = zoom;
    picture1Copy_.SetRatio(CopyRatio(zoom),
                           [this](core::Canvas& on) { return picture1Log_.Replay(on); });
    form1_->SetZoom(zoom, picture1Copy_.image());
    zoom1_->Apply(zoom);
    if (zoom2_) zoom2_->Apply(zoom);
    if (zoom3_) zoom3_->Apply(zoom);
    if (main_) {
        DocksChanged();
        // Again once the layout has taken the form's new size.
        QTimer::singleShot(0, main_.get(), [this] { DocksChanged(); });
    }
    Refresh();
    if (rememberZoom_ && !main_->isFullScreen()) QSettings().setValue(kZoomKey, zoom);
}

void Desktop::ToggleFullScreen() {
    if (main_->isFullScreen()) {
        main_->showNormal();
        SetZoom(zoomBeforeFullScreen_);
        main_->PlotDock().setVisible(plotBeforeFullScreen_);
        main_->TableDock().setVisible(tableBeforeFullScreen_);
        fullScreen_->setChecked(false);
        return;
    }
    zoomBeforeFullScreen_ = zoom_;
    plotBeforeFullScreen_ = main_->PlotDock().isVisible();
    tableBeforeFullScreen_ = main_->TableDock().isVisible();
    const QScreen* screen = main_->screen();
    const QSize room = screen ? screen->geometry().size() : main_->size();
    // No frame at full screen: only the bars take room from the form.
    // The docks keep a column of their own beside the form.
    const QSize bars(kNarrowestDock, main_->Chrome().height() - main_->FrameSize().height());
    const bool remember = rememberZoom_;
    rememberZoom_ = false;
    const double fit = FittingZoom(room, bars);
    SetZoom(fit);
    rememberZoom_ = remember;
    // What the form leaves of the width goes to the docks.
    const int left = room.width() - WindowZoom::Scaled(kFormWidth, fit);
    if (left >= kNarrowestDock) {
        main_->TableDock().show();
        reportTable_->Show(program_->report);
        if (reportViews_->PlotAction()->isEnabled()) reportViews_->ShowPlot();
    }
    main_->showFullScreen();
    fullScreen_->setChecked(true);
}

void Desktop::OnePeriod() {
    const engine::ExperimentState& s = program_->state;
    if (engine::RunsGoing() == 0) {
        // The period is known once the run has started.
        pauseAfterPeriod_ = -1;
        form1_->ButtonAction("Command1")->trigger();
        return;
    }
    pauseAfterPeriod_ = s.PeriodNo;
    if (pacer_.Paused()) paceActions_->TogglePause();
}

void Desktop::PointAtField(const char* text) {
    if (form1_->PointAtField(text)) return;
    if (program_->form3.open && form3().view().PointAtField(text)) return;
}

void Desktop::PaceRun(std::chrono::steady_clock::time_point nextFrame) {
    const engine::ExperimentState& s = program_->state;
    if (pauseAfterPeriod_ == -1) pauseAfterPeriod_ = s.PeriodNo;
    if (pauseAfterPeriod_ > 0 && s.PeriodNo > pauseAfterPeriod_) {
        pauseAfterPeriod_ = 0;
        if (!pacer_.Paused()) paceActions_->TogglePause();
    }
    // A pause holds the run on what it has drawn last, on screen.
    if (pacer_.Paused()) Refresh();
    const double T = s.T;
    pacer_.Wait(T, s.T00, nextFrame, [&] {
        // A stop, a closed main window or a nested run: the run goes on at once.
        return s.StopFlag == 1 || !program_->form1.open || s.T != T;
    });
}

bool Desktop::CanvasesChanged() { return form1_->CollectCanvasChanges(); }

int Desktop::OpenWindows() const { return program_->OpenWindows(); }

QWidget& Desktop::Window(FormId form) {
    switch (form) {
        case FormId::Form2: return form2();
        case FormId::Form3: return form3();
        case FormId::Form1: break;
    }
    return *main_;
}

void Desktop::Show(FormId form) {
    Refresh();
    QWidget& w = Window(form);
    // The window was just loaded: its texts read from their start, as if the
    // widgets were new, even where a text equals the one shown before.
    for (auto* box : w.findChildren<QPlainTextEdit*>()) box->moveCursor(QTextCursor::Start);
    for (auto* edit : w.findChildren<QLineEdit*>()) edit->setCursorPosition(0);
    if (!w.property("placed").toBool() && !RestorePlace(form)) Place(form);
    w.setProperty("placed", true);
    // X11 keeps a dialog above the window it is transient for.
    if (form != FormId::Form1 && QGuiApplication::platformName() == QLatin1String("xcb")) {
        w.winId();
        if (w.windowHandle() && main_->windowHandle())
            w.windowHandle()->setTransientParent(main_->windowHandle());
    }
    w.show();
    w.raise();
    w.activateWindow();
}

// The first time, beside the main window and the windows already beside
// it, over none of them while the screen has room.
void Desktop::Place(FormId form) {
    QWidget& w = Window(form);
    w.setProperty("placed", true);
    PlaceSideWindow(*main_, form1_->Drawing(), w);
}

void Desktop::KeepPlaced(FormId form) {
    QWidget& w = Window(form);
    if (!KeepsClear(*main_, form1_->Drawing(), w)) PlaceSideWindow(*main_, form1_->Drawing(), w);
}

void Desktop::Hide(FormId form) {
    QWidget* w = Made(form);
    if (w && w->isVisible()) RememberPlace(form);
    if (w && w->isVisible()) w->close();
    // A run still in progress sees no open window at its next pump and
    // returns; the event loop then ends at once, the plot going with it.
    if (program_->OpenWindows() == 0) {
        QCoreApplication::quit();
    }
}

void Desktop::Raise(FormId form) {
    QWidget& w = Window(form);
    w.raise();
    w.activateWindow();
}

}  // namespace ruvaru2::ui

namespace ruvaru2::ui {

// The one place the menu bar is made: every command of the context menus,
// the buttons and the keys, each the same action wherever it is reached.
void Desktop::BuildMainWindow() {
    main_ = std::make_unique<MainWindow>(*form1_);
    main_->SetClose([this] {
        RememberDocks();
        if (program_->form1.open) program_->CloseByUser(FormId::Form1);
    });
    reportTable_ = new ReportTableView;
    reportTable_->setMinimumWidth(kNarrowestDock);
    main_->TableDock().setWidget(reportTable_);
    QObject::connect(&main_->TableDock(), &QDockWidget::visibilityChanged, reportTable_,
                     [this](bool shown) {
                         if (shown) reportTable_->Show(program_->report);
                     });
    // A dock shown or closed changes the main window's size: it keeps to its
    // screen, and the side windows keep clear of it.
    for (QDockWidget* dock : {&main_->PlotDock(), &main_->TableDock()})
        QObject::connect(dock, &QDockWidget::visibilityChanged, main_.get(), [this] {
            QTimer::singleShot(0, main_.get(), [this] { DocksChanged(); });
        });
    reportViews_->SetPlotHost([this](QWidget& plot) {
        QDockWidget& dock = main_->PlotDock();
        const bool first = dock.widget() != &plot;
        // Its own window's width, the plot's first time beside the form.
        const int wide = plot.width();
        if (first) {
            plot.setMinimumWidth(kNarrowestDock);
            dock.setWidget(&plot);
        }
        const bool shown = dock.isVisible();
        dock.show();
        dock.raise();
        if (first && !shown && !dock.isFloating()) main_->resizeDocks({&dock}, {wide}, Qt::Horizontal);
    });
    // Floating, the plot closes by Ctrl+W as a small window does. Not by Esc:
    // Qt gives a floating dock the main window's keys, and Esc is "Остановить".
    {
        QDockWidget& dock = main_->PlotDock();
        auto* close = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), &dock);
        close->setContext(Qt::WindowShortcut);
        close->setEnabled(false);
        QObject::connect(close, &QShortcut::activated, &dock, &QDockWidget::close);
        QObject::connect(&dock, &QDockWidget::topLevelChanged, close, &QShortcut::setEnabled);
    }
    BuildRunBar();

    Form1Window& f = *form1_;
    ExperimentFiles& files = *experimentFiles_;
    PaceActions& pace = *paceActions_;
    ReportViews& views = *reportViews_;
    const auto button = [&f](const char* name) { return MenuEntry{f.ButtonAction(name)}; };
    const MenuEntry separator;
    std::vector<MenuEntry> experiment{
        button("Command13"), button("Command1"), {pace.PauseAction()}, button("Command2"),
        button("Command3"), button("Command4"), {onePeriod_},
        {nullptr, kPaceMenu, [&pace](QMenu& menu) { pace.FillPaceMenu(menu); }}, separator};
    for (const core::Preset& p : core::kPresets) experiment.push_back(button(p.button));
    experiment.insert(experiment.end(), {separator, {views.ToneAction()}, button("Command9")});
    main_->SetMenus({
        {kFileMenu,
         {{files.OpenAction()}, {files.SaveAction()}, {files.DefaultsAction()}, separator,
          {f.CopyPictureAction()}, {f.SavePictureAction()}, {f.RecordAction()}, separator,
          {f.CopyReportAction()}, {f.SaveReportAction()}, {f.LabReportAction()},
          {f.PrintAction()}, {f.ClearReportAction()}, separator, button("Command16")}},
        {kEditMenu, {{inputUndo_->UndoAction()}, {inputUndo_->RedoAction()}}},
        {kExperimentMenu, experiment},
        {kViewMenu,
         {{zoomIn_}, {zoomOut_}, {zoomReset_}, {fullScreen_}, separator, {views.PlotAction()},
          {main_->TableDock().toggleViewAction()}, separator,
          {nullptr, kLanguageMenu, [&f](QMenu& menu) { f.LanguageMenu(menu); }}}},
        {kExamplesBarMenu, {}, [&files](QMenu& menu) { files.AddExamplesTo(menu); }},
        {kHelpMenu, {button("Command8"), {f.AboutAction()}}},
    });
}

void Desktop::BuildRunBar() {
    QToolBar& bar = main_->RunBar();
    bar.addAction(form1_->ButtonAction("Command1"));
    bar.addAction(paceActions_->PauseAction());
    // A pause can begin inside the pace's wait, where nothing refreshes.
    QObject::connect(paceActions_->PauseAction(), &QAction::toggled, main_.get(),
                     [this] { ShowRunState(); });
    bar.addAction(form1_->ButtonAction("Command2"));
    bar.addAction(form1_->ButtonAction("Command3"));
    bar.addAction(onePeriod_);
    bar.addSeparator();
    paceBox_ = new QComboBox(&bar);
    paceBox_->setObjectName(QStringLiteral("paceBox"));
    // Not in the Tab chain of the form: the toolbar is reached by the mouse
    // and the keys F2, F3.
    paceBox_->setFocusPolicy(Qt::ClickFocus);
    for (double seconds : Pacer::kChoices) paceBox_->addItem(PaceActions::Name(seconds), seconds);
    const auto showPace = [this](double seconds) {
        const QSignalBlocker quiet(paceBox_);
        paceBox_->setCurrentIndex(paceBox_->findData(seconds));
    };
    showPace(paceActions_->SecondsPerPeriod());
    QObject::connect(paceActions_.get(), &PaceActions::paceChanged, paceBox_, showPace);
    QObject::connect(paceBox_, &QComboBox::activated, paceBox_, [this](int index) {
        paceActions_->Choose(paceBox_->itemData(index).toDouble());
    });
    bar.addWidget(paceBox_);
    bar.addSeparator();
    bar.addAction(form1_->RecordAction());
    NameViewActions();
}

void Desktop::ShowRunState() {
    const bool going = engine::RunsGoing() > 0;
    if (going && !runWasGoing_) {
        endOfRun_.clear();
        dialogs_.ForgetLastMessage();
    }
    if (!going && runWasGoing_) {
        const std::string& last = dialogs_.LastMessage();
        if (last == core::Tr(engine::kTooShortPeriod)) endOfRun_ = core::Tr(kTravelEndState);
        else if (last == core::Tr(engine::kSolveFailed)) endOfRun_ = core::Tr(kSolveEndState);
        else if (program_->state.PeriodNo >= 100) endOfRun_ = core::Tr(kFinishedState);
        else endOfRun_ = core::Tr(kStoppedState);
    }
    runWasGoing_ = going;
    QStringList words;
    if (pacer_.Paused()) words << Text(kPausedState);
    const QString recording = form1_->RecordingFile();
    if (!recording.isEmpty())
        words << Text(kRecordingState).arg(QFileInfo(recording).fileName());
    if (words.isEmpty() && !going && !endOfRun_.empty())
        words << QString::fromStdString(endOfRun_);
    main_->ShowState(words.join(QStringLiteral("   ")));
    form1_->UpdateActions();
}

void Desktop::DocksChanged() {
    if (main_->isFullScreen() || main_->isMaximized() || !main_->isVisible()) return;
    if (QLayout* layout = main_->layout()) layout->activate();
    main_->adjustSize();
    KeepOnScreen(*main_);
    for (FormId side : {FormId::Form2, FormId::Form3})
        if (QWidget* w = Made(side); w && w->isVisible()) KeepPlaced(side);
}

void Desktop::RememberDocks() {
    if (rememberZoom_) QSettings().setValue(kDocksKey, main_->saveState());
}

void Desktop::RestoreDocks() {
    main_->restoreState(QSettings().value(kDocksKey).toByteArray());
    // The plot comes back with its first report: an empty one is no use,
    // and making its chart is not worth the start time.
    if (!main_->PlotDock().widget()) main_->PlotDock().hide();
}

}  // namespace ruvaru2::ui
