// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/form1_window.h"

#include "core/forms.h"
#include "core/presets.h"
#include "core/panel_sizes.h"
#include "shell/program.h"
#include "canvas/kept_image.h"
#include "canvas/saved_file.h"
#include "core/echo.h"
#include "core/save_formats.h"
#include "canvas/text_panel.h"
#include "core/checked.h"
#include "core/toolkit.h"
#include "engine/report.h"
#include "graphs/graphs.h"
#include "engine/report_table.h"
#include "ui/windows/about.h"
#include "ui/windows/experiment_files.h"
#include "ui/windows/file_dialogs.h"
#include "video/recorder.h"
#include "ui/windows/about.h"
#include "ui/view/accessibility.h"
#include "ui/windows/form_view.h"
#include "ui/view/input_undo.h"
#include "ui/view/window_zoom.h"
#include "ui/run/pace_actions.h"
#include "ui/view/keys.h"
#include "core/translate.h"
#include "ui/windows/report_views.h"
#include "ui/texts.h"
#include "engine/texts.h"
#include "shell/texts.h"
#include "ui/translations.h"
#include "ui_form1.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QShortcut>
#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QWheelEvent>

namespace ruvaru2::ui {

namespace {

// Pixels the horizontal bar's arrows move the report.
constexpr int kHorizontalStep = 6;

// A menu entry named as its button: the caption, without the form's odd
// spacing.
QString EntryText(const QAbstractButton& button) { return button.text().simplified(); }

std::string ToStd(const QString& s) { return s.toUtf8().toStdString(); }

// A file filter of a save dialog and the extension it adds to a bare name.
struct SaveFilter {
    const char* filter;
    const char* suffix;
};

// Asks for the file of a menu entry's save, in the folder last used for
// kind; then save(file), unless the dialog was cancelled.
template <class Save>
void AskThenSave(QWidget* parent, const char* title, std::initializer_list<SaveFilter> filters,
                 const char* kind, Save save) {
    QStringList names, suffixes;
    for (const SaveFilter& f : filters) {
        names << Text(f.filter);
        suffixes << QString::fromLatin1(f.suffix);
    }
    const QString file =
        AskSaveFileName(parent, Text(title), names, suffixes, QString::fromLatin1(kind));
    if (!file.isEmpty()) save(file);
}

}  // namespace

Form1Window::Form1Window(shell::Program& program, KeptImage& picture1, TextPanel& picMain,
                         std::function<void()> afterClick, KeptImage* sharpPicture1)
    : program_(program), picture1_(picture1), picMain_(picMain), ui_(std::make_unique<Ui::Form1>()) {
    ui_->setupUi(this);
    // The layout is in pixels, so the font is too: a point size would grow
    // with the screen's resolution and no longer fit the dense input area.
    QFont small = font();
    small.setPixelSize(10);
    setFont(small);
    // The layout places the controls; the form's size is the program's.
    setFixedSize(core::kMainWindowWidth, core::kMainWindowHeight);

    ui_->Picture1->SetImage(&picture1, sharpPicture1);
    ui_->picMain->SetPanel(&picMain);
    view_ = new FormView(program, core::FormId::Form1, *this, std::move(afterClick));
    ConnectScrollBar();
    AddReportText(*ui_->picBox);
    SyncReportText(*ui_->picBox, picMain);
    ConnectMenusAndKeys();
    SyncFromControls();
    ui_->picBox->installEventFilter(this);
    ui_->picMain->installEventFilter(this);
}

Form1Window::~Form1Window() = default;

void Form1Window::ConnectScrollBar() {
    connect(ui_->vsbScroll, &QScrollBar::valueChanged, this, [this](int value) {
        program_.form1.vsbScroll.value = value;
        program_.vsbScrollChange();
        PlacePanel();
    });
    // Under the report, left of the vertical bar; only while lines reach
    // past the view.
    hsbScroll_ = new QScrollBar(Qt::Horizontal, ui_->picBox);
    hsbScroll_->setObjectName(QStringLiteral("hsbScroll"));
    hsbScroll_->setSingleStep(2 * kHorizontalStep);
    hsbScroll_->hide();
    connect(hsbScroll_, &QScrollBar::valueChanged, this, [this] { PlacePanel(); });
}

// The bars' values are the panel's own pixels, as at 100 %.
void Form1Window::PlacePanel() {
    const int x = hsbScroll_ && hsbScroll_->isVisible() ? -hsbScroll_->value() : 0;
    const int width = std::max(core::kPicMainWidth, picMain_.PrintedRight());
    const QRect place = WindowZoom::Scaled(
        QRect(x, program_.form1.picMainTop, width, core::kPicMainHeight), zoom_);
    if (ui_->picMain->geometry() != place) ui_->picMain->setGeometry(place);
}

void Form1Window::SetZoom(double zoom, KeptImage* sharp) {
    zoom_ = zoom;
    ui_->Picture1->SetImage(&picture1_, sharp);
    ui_->Picture1->SetZoom(zoom);
    ui_->picMain->SetZoom(zoom);
    FitHorizontalRange();
    PlacePanel();
}

int Form1Window::Unzoomed(int pixels) const {
    return static_cast<int>(std::lround(pixels / zoom_));
}

int Form1Window::ShownReportWidth() const { return Unzoomed(ui_->vsbScroll->x()); }

void Form1Window::FitHorizontalRange() {
    const int shown = ShownReportWidth();
    const int beyond = std::max(0, picMain_.PrintedRight() - shown);
    const QSignalBlocker quiet(hsbScroll_);
    hsbScroll_->setRange(0, beyond);
    hsbScroll_->setPageStep(shown);
    const int bar = Unzoomed(ui_->vsbScroll->width());
    const QRect place =
        WindowZoom::Scaled(QRect(0, core::kPicBoxHeight - bar, shown, bar), zoom_);
    if (hsbScroll_->geometry() != place) hsbScroll_->setGeometry(place);
    if (hsbScroll_->isVisible() != (beyond > 0)) hsbScroll_->setVisible(beyond > 0);
}

void Form1Window::ScrollToNewReport() {
    const int serial = program_.report.serial;
    if (serial == reportShown_) return;
    reportShown_ = serial;
    core::ScrollBar& scroll = program_.form1.vsbScroll;
    // A line of the legend above it shows where the report begins.
    const int row = picMain_.RowOf(engine::BlockTop(1)) - core::kTextLineHeight;
    scroll.value = std::clamp(row, 0, scroll.max);
    program_.vsbScrollChange();
    if (hsbScroll_) hsbScroll_->setValue(0);
}

// The range ends a line below the lowest printed line: the bar reaches the
// whole report and no empty page under it, and grows with a longer report,
// up to the panel's end.
void Form1Window::FitScrollRange() {
    core::ScrollBar& scroll = program_.form1.vsbScroll;
    const int printed = picMain_.PrintedBottom();
    // The last line clears the horizontal bar when there is one.
    const int under = hsbScroll_ && hsbScroll_->isVisible() ? Unzoomed(hsbScroll_->height()) : 0;
    const int end = printed == 0 ? 0 : printed + core::kTextLineHeight + under;
    const int panelEnd = core::kPicMainHeight - core::kPicBoxHeight;
    // It only grows: "Очистить" leaves the scroll position where it was, and
    // the next report reaches as far again.
    scroll.max = std::max(scroll.max, std::clamp(end - core::kPicBoxHeight, 0, panelEnd));
}

void Form1Window::SyncFromControls() {
    view_->SyncFromControls();
    // Ctrl+P too waits for a report.
    if (print_) UpdateActions();
    FitHorizontalRange();
    FitScrollRange();
    ScrollToNewReport();
    const core::Form1& form = program_.form1;
    const core::ScrollBar& scroll = form.vsbScroll;
    QScrollBar* bar = ui_->vsbScroll;
    const QSignalBlocker quiet(bar);
    bar->setRange(0, scroll.max);
    bar->setSingleStep(scroll.smallChange);
    bar->setPageStep(scroll.largeChange);
    bar->setValue(scroll.value);
    PlacePanel();
}

bool Form1Window::UpdateCanvases() {
    // Both, always: each forgets its changes only when asked.
    const bool picture = ui_->Picture1->UpdateDirty();
    const bool report = ui_->picMain->UpdateDirty();
    if (report) SyncReportText(*ui_->picBox, picMain_);
    return picture || report;
}

bool Form1Window::CollectCanvasChanges() {
    const bool picture = ui_->Picture1->CollectDirty();
    const bool report = ui_->picMain->CollectDirty();
    return picture || report;
}

void Form1Window::ConnectMenusAndKeys() {
    // The buttons that are commands of the menu bar too, each one action
    // that clicks it as a mouse click would, with its key if it has one; the
    // presets' buttons are entries without a key.
    std::vector<core::ButtonMenu> entries(std::begin(core::kForm1Menu), std::end(core::kForm1Menu));
    for (const core::Preset& p : core::kPresets) entries.push_back({p.button, core::kMenuOnly});
    for (const core::ButtonMenu& entry : entries) {
        if (!entry.menu.entry) continue;
        const QString name = QString::fromLatin1(entry.button.data(), qsizetype(entry.button.size()));
        auto* button = findChild<QPushButton*>(name);
        if (!button) continue;
        auto* action = new QAction(EntryText(*button), this);
        action->setObjectName(QStringLiteral("action") + name);
        const QKeySequence key(QString::fromLatin1(entry.menu.key), QKeySequence::PortableText);
        if (!key.isEmpty()) {
            action->setShortcut(key);
            // F1 and Ctrl+Q work from the calculator and the guide too.
            action->setShortcutContext(entry.menu.everywhere ? Qt::ApplicationShortcut
                                                             : Qt::WindowShortcut);
            AddKeysToTooltip(*button, key.toString(QKeySequence::NativeText));
        }
        connect(action, &QAction::triggered, button, &QAbstractButton::click);
        addAction(action);
        buttonActions_.push_back(action);
    }

    // Ctrl+C copies the report once the panel has the focus, which a click
    // on it gives; in a field it still copies the field's selection.
    copyReport_ = new QAction(Text(kCopyReportEntry), this);
    copyReport_->setShortcut(QKeySequence::Copy);
    copyReport_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copyReport_, &QAction::triggered, this, &Form1Window::CopyReport);
    ui_->picBox->addAction(copyReport_);
    ui_->picBox->setFocusPolicy(Qt::ClickFocus);

    print_ = new QAction(Text(kPrintEntry), this);
    print_->setShortcut(QKeySequence::Print);
    print_->setShortcutContext(Qt::WindowShortcut);
    connect(print_, &QAction::triggered, this, &Form1Window::PrintLabReport);
    addAction(print_);

    saveReport_ = new QAction(this);
    connect(saveReport_, &QAction::triggered, this, &Form1Window::SaveReport);
    labReport_ = new QAction(this);
    connect(labReport_, &QAction::triggered, this, &Form1Window::SaveLabReport);
    clearReport_ = new QAction(this);
    connect(clearReport_, &QAction::triggered, this, [this] {
        program_.ClearReport();
        SyncFromControls();
        UpdateCanvases();
    });
    copyPicture_ = new QAction(this);
    connect(copyPicture_, &QAction::triggered, this, &Form1Window::CopyPicture);
    savePicture_ = new QAction(this);
    connect(savePicture_, &QAction::triggered, this, &Form1Window::SavePicture);
    // Checked while the next run, or this one, is recorded.
    record_ = new QAction(this);
    record_->setCheckable(true);
    connect(record_, &QAction::triggered, this, [this] {
        if (recorder_ && recorder_->Active()) StopRecording();
        else RecordAnimation();
        UpdateActions();
    });
    NameActions();
    about_ = NewAboutAction(*this);

    const auto menuOn = [this](QWidget* widget, void (Form1Window::*fill)(QMenu&)) {
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(widget, &QWidget::customContextMenuRequested, this, [this, widget, fill](QPoint at) {
            QMenu menu(this);
            (this->*fill)(menu);
            menu.exec(widget->mapToGlobal(at));
        });
    };
    menuOn(ui_->picBox, &Form1Window::ReportMenu);
    menuOn(ui_->picMain, &Form1Window::ReportMenu);
    menuOn(ui_->Picture1, &Form1Window::PictureMenu);

    // The graph's table is printed at the panel's top, above any report the
    // view may show: after the program's handler, the view goes to it.
    if (auto* graph = findChild<QPushButton*>(QStringLiteral("Command12")))
        connect(graph, &QAbstractButton::clicked, this, [this] { ScrollToGraphTable(); });

    // The drawing and the report are reached by Tab after the form's own
    // stops, and open their menus from the keyboard there.
    ui_->Picture1->setFocusPolicy(Qt::StrongFocus);
    ui_->picBox->setFocusPolicy(Qt::StrongFocus);
    setTabOrder(ui_->vsbScroll, ui_->Picture1);
    setTabOrder(ui_->Picture1, ui_->picBox);
    ui_->Picture1->installEventFilter(this);
}

void Form1Window::ScrollToGraphTable() {
    core::ScrollBar& scroll = program_.form1.vsbScroll;
    const int row = picMain_.RowOf(graphs::kTableTop);
    if (row >= scroll.value && row < scroll.value + core::kPicBoxHeight - core::kTextLineHeight)
        return;
    scroll.value = std::clamp(row, 0, scroll.max);
    program_.vsbScrollChange();
    SyncFromControls();
}

void Form1Window::NameActions() {
    saveReport_->setText(Text(kSaveReportEntry));
    labReport_->setText(Text(kLabReportEntry));
    clearReport_->setText(Text(kClearReportEntry));
    copyPicture_->setText(Text(kCopyPictureEntry));
    savePicture_->setText(Text(kSavePictureEntry));
    for (QAction* action : buttonActions_) {
        const QString name = action->objectName().mid(int(std::strlen("action")));
        if (auto* button = findChild<QPushButton*>(name)) action->setText(EntryText(*button));
    }
    UpdateActions();
}

QAction* Form1Window::ButtonAction(const char* button) const {
    const QString name = QStringLiteral("action%1").arg(QLatin1String(button));
    for (QAction* action : buttonActions_)
        if (action->objectName() == name) return action;
    return nullptr;
}

void Form1Window::UpdateActions() {
    // Greyed until a report has been printed: there is nothing to copy or save.
    const bool printed = program_.report.serial > 0;
    copyReport_->setEnabled(printed);
    saveReport_->setEnabled(printed);
    labReport_->setEnabled(printed);
    print_->setEnabled(printed);
    clearReport_->setEnabled(picMain_.PrintedBottom() > 0);
    const bool recording = recorder_ && recorder_->Active();
    record_->setVisible(recorder_ != nullptr);
    record_->setChecked(recording);
    record_->setText(Text(recording ? kStopRecordingEntry : kRecordEntry));
}

QString Form1Window::RecordingFile() const {
    if (!recorder_ || !recorder_->Active()) return {};
    return QString::fromStdString(recordingPath_);
}

void Form1Window::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QWidget::changeEvent(event);
}

void Form1Window::Retranslate() {
    ui_->retranslateUi(this);
    RetranslateKeyTips(*this);
    copyReport_->setText(Text(kCopyReportEntry));
    print_->setText(Text(kPrintEntry));
    NameActions();
    RenameAboutAction(*about_);
    // The program's own captions (Label14) over the form's.
    SyncFromControls();
    NameMainWindowControls(*this, program_.form1);
}

void Form1Window::ReportMenu(QMenu& menu) {
    UpdateActions();
    menu.addAction(copyReport_);
    menu.addAction(saveReport_);
    menu.addAction(labReport_);
    menu.addAction(print_);
    menu.addAction(clearReport_);
    if (reportViews_) menu.addAction(reportViews_->PlotAction());  // "График частот", F8
    if (reportViews_) menu.addAction(reportViews_->ToneAction());  // "Слушать"
}

void Form1Window::SetInputUndo(InputUndo* undo) {
    undo_ = undo;
    if (undo) addActions({undo->UndoAction(), undo->RedoAction()});
}

void Form1Window::PictureMenu(QMenu& menu) {
    UpdateActions();
    menu.addAction(copyPicture_);
    menu.addAction(savePicture_);
    if (experimentFiles_) experimentFiles_->AddTo(menu);
    if (recorder_) menu.addAction(record_);
    if (undo_) {
        menu.addSeparator();
        menu.addAction(undo_->UndoAction());
        menu.addAction(undo_->RedoAction());
    }
    if (pace_) {
        menu.addSeparator();
        pace_->FillMenu(menu);
    }
    menu.addSeparator();
    LanguageMenu(*menu.addMenu(Text(kLanguageMenu)));
    menu.addSeparator();
    menu.addAction(about_);
}

void Form1Window::LanguageMenu(QMenu& languages) {
    // In both languages, and each language by its own name, so that a user
    // who reads only one of them finds the way back.
    // One of the two, shown as such.
    auto* exclusive = new QActionGroup(&languages);
    const struct {
        core::Language language;
        QString name;
    } choices[] = {{core::Language::Russian, QStringLiteral("Русский")},
                   {core::Language::English, QStringLiteral("English")}};
    for (const auto& c : choices) {
        QAction* action = languages.addAction(c.name, this, [this, language = c.language] {
            if (language == core::CurrentLanguage()) return;
            if (chooseLanguage_) chooseLanguage_(language);
            else ChooseLanguage(language);
        });
        action->setCheckable(true);
        action->setChecked(c.language == core::CurrentLanguage());
        action->setActionGroup(exclusive);
    }
}

QWidget& Form1Window::Drawing() { return *ui_->Picture1; }

bool Form1Window::PointAtField(const char* text) { return view_->PointAtField(text); }

void Form1Window::CopyReport() { program_.CopyReport(); }

void Form1Window::SaveReport() {
    AskThenSave(this, shell::kSaveReportTitle,
                {{shell::kTextFilter, "txt"}, {shell::kCsvFilter, "csv"}}, "report",
                [this](const QString& file) { SaveReportTo(file); });
}

void Form1Window::SaveReportTo(const QString& file) {
    SaveChecked(file, core::SavedKind::Report, shell::kReportSaveFailed,
                [&](const std::string& path) { program_.SaveReport(path); });
}

void Form1Window::CopyPicture() { QGuiApplication::clipboard()->setImage(picture1_.image()); }

void Form1Window::SavePicture() {
    AskThenSave(this, shell::kSavePictureTitle,
                {{shell::kPngFilter, "png"}, {shell::kBmpFilter, "bmp"}}, "picture",
                [this](const QString& file) { SavePictureTo(file); });
}

void Form1Window::SavePictureTo(const QString& file) {
    SaveChecked(file, core::SavedKind::Picture, shell::kPictureSaveFailed,
                [&](const std::string& path) { program_.SavePicture(path); });
}

void Form1Window::SaveLabReport() {
    if (program_.report.serial == 0) return;
    AskThenSave(this, kLabReportDialog, {{kLabReportFilter, "pdf"}}, "pdf",
                [this](const QString& file) { SaveLabReportTo(file); });
}

void Form1Window::SaveLabReportTo(const QString& file) {
    SaveChecked(file, core::SavedKind::Pdf, kLabReportFailed,
                [&](const std::string& path) { program_.SaveLabReport(path); });
}

void Form1Window::PrintLabReport() {
    if (program_.report.serial == 0) return;
    try {
        program_.PrintLabReport();
    } catch (const core::Failure& failure) {
        ShowFailure(failure.what());
    }
}

void Form1Window::RecordAnimation() {
    AskThenSave(this, kRecordDialog, {{kMp4Filter, "mp4"}, {kGifFilter, "gif"}}, "animation",
                [this](const QString& file) { RecordAnimationTo(file); });
}

void Form1Window::RecordAnimationTo(const QString& file) {
    if (!recorder_) return;
    try {
        core::CheckSaveFormat(core::SavedKind::Animation, ToStd(file));
    } catch (const core::Failure&) {
        ShowFailure(core::FormatRefusedText(core::SavedKind::Animation));
        return;
    }
    // The target and the encoder are checked now, not when the run has ended.
    try {
        program_.StartRecording(ToStd(file), recordingPace_ ? recordingPace_() : 2);
        recordingPath_ = ToStd(file);
    } catch (const core::Failure& failure) {
        ShowFailure(SaveFailedText(kRecordFailed, ToStd(file), failure));
    }
}

void Form1Window::StopRecording() {
    const std::string path = recordingPath_;
    try {
        program_.StopRecording();
    } catch (const core::Failure& failure) {
        ShowFailure(SaveFailedText(kRecordFailed, path, failure));
    }
}

void Form1Window::SaveChecked(const QString& file, core::SavedKind kind, const char* failed,
                              const std::function<void(const std::string&)>& write) {
    ui::SaveChecked(dialogs_, file, kind, failed, write);
}

void Form1Window::ShowFailure(const std::string& text) {
    if (dialogs_) dialogs_->ShowMessage(text, core::Tr(engine::kTitle2));
}

void Form1Window::paintEvent(QPaintEvent*) {
    // A thin line around the two white panels, on the window's own pixels
    // just outside them.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    for (const QWidget* panel : {static_cast<QWidget*>(ui_->Picture1), ui_->picBox}) {
        // The line shows where the keyboard is.
        painter.setPen(palette().color(panel->hasFocus() ? QPalette::Highlight : QPalette::Mid));
        painter.drawRect(panel->geometry().adjusted(-1, -1, 0, 0));
    }
}

bool Form1Window::eventFilter(QObject* watched, QEvent* event) {
    const bool panel = watched == ui_->picBox || watched == ui_->Picture1;
    if (panel && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) update();
    if (panel && event->type() == QEvent::KeyPress) {
        // The menu key and Shift+F10 open the panel's menu at its centre.
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool menuKey = key->key() == Qt::Key_Menu ||
                             (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
        if (menuKey) {
            auto* widget = static_cast<QWidget*>(watched);
            emit widget->customContextMenuRequested(widget->rect().center());
            return true;
        }
    }
    if (panel && event->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard)
        return true;  // opened above, from the key itself
    if (event->type() != QEvent::Wheel || (watched != ui_->picBox && watched != ui_->picMain))
        return QWidget::eventFilter(watched, event);
    // Three report lines a notch: the bar's own small step of 2 pixels would
    // take a hundred notches to pass one block.
    const QPoint delta = static_cast<QWheelEvent*>(event)->angleDelta();
    const int lines = 3 * delta.y() / 120;
    auto* bar = findChild<QScrollBar*>(QStringLiteral("vsbScroll"));
    if (bar && lines != 0) bar->setValue(bar->value() - lines * core::kTextLineHeight);
    return true;
}

void Form1Window::closeEvent(QCloseEvent* event) {
    if (program_.form1.open) program_.CloseByUser(core::FormId::Form1);
    event->accept();
}

}  // namespace ruvaru2::ui

