// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop.h"

#include "core/panel_sizes.h"
#include "core/texts.h"
#include "shell/texts.h"
#include "ui/translations.h"
#include "shell/guide.h"
#include "ui/accessibility.h"
#include "ui/keys.h"
#include "ui/placement.h"
#include "ui_form1.h"
#include "ui_form2.h"
#include "ui_form3.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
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
      recorder_([this] { return picture1_.image(); }, [this] { return picture1Log_.Changes(); },
                [this] { return std::pair(program_->state.T, program_->state.T00); }),
      recordingPump_(pump_, recorder_) {
    program_ = std::make_unique<shell::Program>(
        shell::Toolkit{picture1Log_, picMain_, dialogs_, recordingPump_, windows_, outputs_});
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
    reportViews_->SetPlayTone([this] { program_->PlayTone(); });
    reportViews_->SetSavePlot([this](const std::string& file, const shell::PlotView& view) {
        program_->SavePlot(file, view);
    });
    experimentFiles_ = std::make_unique<ExperimentFiles>(*program_, dialogs_, refresh);
    experimentFiles_->AttachTo(*form1_);
    form1_->SetExperimentFiles(experimentFiles_.get());
    InstallWindowAccessibility();
    AddKeys();
    pacer_.SetSecondsPerPeriod(0);
    paceActions_ = std::make_unique<PaceActions>(pacer_);
    paceActions_->AttachTo(*form1_, form1_->Drawing());
    form1_->SetPaceActions(paceActions_.get());
    form1_->SetDrawingLog(&picture1Log_);
    // The video follows the class's pace; a run without one gets the default.
    form1_->SetRecorder(&recorder_, [this] {
        const double pace = PaceSecondsPerPeriod();
        return pace > 0 ? pace : 2.0;
    });
    AddZoomKeys();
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
    form3_->SetOwnTexts([this] { NameWindowFields(*form3_); });
    AddCloseKeys(*form3_, [this] { form3_->close(); });
    zoom3_ = std::make_unique<WindowZoom>(*form3_);
    if (zoom_ != 1) zoom3_->Apply(zoom_);
    return *form3_;
}

QWidget* Desktop::Made(FormId form) {
    switch (form) {
        case FormId::Form2: return form2_.get();
        case FormId::Form3: return form3_.get();
        case FormId::Form1: break;
    }
    return form1_.get();
}

void Desktop::AddKeys() {
    AddProgramKey(*form1_->findChild<QPushButton*>(QStringLiteral("Command8")),
                  QKeySequence(Qt::Key_F1));
    AddProgramKey(*form1_->findChild<QPushButton*>(QStringLiteral("Command16")),
                  QKeySequence(Qt::CTRL | Qt::Key_Q));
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
    // The windows retranslate their forms as Qt's language change reaches them.
    Refresh();
}

void Desktop::Start() {
    program_->StartUp();
    Refresh();
    RestorePlace(FormId::Form1);
    form1_->show();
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
    form1_->SyncFromControls();
    NameMainWindowControls(*form1_, program_->form1);
    if (program_->form2.open) form2().view().SyncFromControls();
    if (program_->form3.open) form3().view().SyncFromControls();
    reportViews_->Update();
    // The plot window is made at its first showing, then zooms with the rest.
    if (auto* plot = reportViews_->plotWindow(); plot && !zoomPlot_) {
        zoomPlot_ = std::make_unique<WindowZoom>(*plot);
        if (zoom_ != 1) zoomPlot_->Apply(zoom_);
    }
    paceActions_->SyncPause();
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
    if (const QScreen* screen = form1_->screen())
        zoom = std::min(zoom, FittingZoom(screen->availableGeometry().size()));
    if (zoom != zoom_) SetZoom(zoom);
    rememberZoom_ = true;
}

double Desktop::FittingZoom(const QSize& room) {
    // Room for a window manager's frame and title.
    const double across = (room.width() - 16.0) / 792;
    const double down = (room.height() - 40.0) / 559;
    const double fit = std::floor(std::min(across, down) * 20) / 20;
    return std::clamp(fit, 0.25, WindowZoom::kMax);
}

void Desktop::AddZoomKeys() {
    zoom1_ = std::make_unique<WindowZoom>(*form1_);
    for (const char* own : {"picMain", "hsbScroll"})
        if (auto* w = form1_->findChild<QWidget*>(QLatin1String(own))) zoom1_->Skip(*w);

    // Whichever window of the program is active.
    const auto key = [this](QKeySequence sequence, auto action) {
        auto* shortcut = new QShortcut(sequence, form1_.get());
        shortcut->setContext(Qt::ApplicationShortcut);
        QObject::connect(shortcut, &QShortcut::activated, form1_.get(), action);
    };
    for (auto k : {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus),
                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Equal),
                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus)})
        key(k, [this] { ZoomIn(); });
    key(QKeySequence(Qt::CTRL | Qt::Key_Minus), [this] { ZoomOut(); });
    key(QKeySequence(Qt::CTRL | Qt::Key_0), [this] {
        if (!form1_->isFullScreen()) SetZoom(1);
    });
    key(QKeySequence(Qt::Key_F11), [this] { ToggleFullScreen(); });
}

void Desktop::ZoomIn() {
    if (!form1_->isFullScreen()) SetZoom(ui::ZoomIn(zoom_));
}

void Desktop::ZoomOut() {
    if (!form1_->isFullScreen()) SetZoom(ui::ZoomOut(zoom_));
}

void Desktop::SetZoom(double zoom) {
    zoom_ = zoom;
    picture1Copy_.SetRatio(CopyRatio(zoom),
                           [this](core::Canvas& on) { return picture1Log_.Replay(on); });
    form1_->SetZoom(zoom, picture1Copy_.image());
    zoom1_->Apply(zoom);
    if (zoom2_) zoom2_->Apply(zoom);
    if (zoom3_) zoom3_->Apply(zoom);
    if (zoomPlot_) zoomPlot_->Apply(zoom);
    Refresh();
    if (rememberZoom_ && !form1_->isFullScreen()) QSettings().setValue(kZoomKey, zoom);
}

void Desktop::ToggleFullScreen() {
    if (form1_->isFullScreen()) {
        form1_->showNormal();
        SetZoom(zoomBeforeFullScreen_);
        return;
    }
    zoomBeforeFullScreen_ = zoom_;
    const QScreen* screen = form1_->screen();
    const QSize room = screen ? screen->geometry().size() : form1_->size();
    const double across = double(room.width()) / 792, down = double(room.height()) / 559;
    const double fit = std::floor(std::min(across, down) * 20) / 20;
    const bool remember = rememberZoom_;
    rememberZoom_ = false;
    SetZoom(std::clamp(fit, 0.25, WindowZoom::kMax));
    rememberZoom_ = remember;
    // The fixed size gives way to the screen's.
    form1_->setMinimumSize(0, 0);
    form1_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    form1_->showFullScreen();
}

void Desktop::PointAtField(const char* text) {
    if (form1_->PointAtField(text)) return;
    if (program_->form3.open && form3().view().PointAtField(text)) return;
}

void Desktop::PaceRun() {
    // A pause holds the run on what it has drawn last, on screen.
    if (pacer_.Paused()) Refresh();
    const engine::ExperimentState& s = program_->state;
    const double T = s.T;
    pacer_.Wait(T, s.T00, [&] {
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
    return *form1_;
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
    w.show();
    w.raise();
    w.activateWindow();
}

// The first time, beside the main window and the windows already beside
// it, over none of them while the screen has room.
void Desktop::Place(FormId form) {
    QWidget& w = Window(form);
    w.setProperty("placed", true);
    w.move(PlaceBeside(*form1_, w, w.frameGeometry().size()));
}

void Desktop::Hide(FormId form) {
    QWidget* w = Made(form);
    if (w && w->isVisible()) RememberPlace(form);
    if (w && w->isVisible()) w->close();
    // A run still in progress sees no open window at its next pump and
    // returns; the event loop then ends at once, the plot going with it.
    if (program_->OpenWindows() == 0) {
        if (auto* plot = reportViews_->plotWindow()) plot->close();
        QCoreApplication::quit();
    }
}

void Desktop::Raise(FormId form) {
    QWidget& w = Window(form);
    w.raise();
    w.activateWindow();
}

}  // namespace ruvaru2::ui
