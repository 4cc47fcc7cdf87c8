// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/experiment_files.h"

#include "core/checked.h"
#include "core/save_formats.h"
#include "core/toolkit.h"
#include "core/translate.h"
#include "shell/experiment_file.h"
#include "shell/program.h"
#include "ui/windows/file_dialogs.h"
#include "ui/texts.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QWidget>

// The examples' resource lives in a static library; naming it keeps it linked.
static void InitExamplesResource() { Q_INIT_RESOURCE(ui_examples); }

namespace ruvaru2::ui {

namespace {

// Save and Open share this kind, so each dialog starts in the folder the other last used.
constexpr const char* kFolderKind = "experiment";

std::string ToStd(const QString& s) { return s.toUtf8().toStdString(); }

}  // namespace

// The actions get no parent: the unique_ptr members own them, so the handlers below, which capture
// this, go when the object does. refresh may be empty; it is tested before each call.
ExperimentFiles::ExperimentFiles(shell::Program& program, core::Dialogs& dialogs,
                                 std::function<void()> refresh)
    : program_(program),
      dialogs_(dialogs),
      refresh_(std::move(refresh)),
      save_(std::make_unique<QAction>(Text(kSaveEntry))),
      open_(std::make_unique<QAction>(Text(kOpenEntry))),
      defaults_(std::make_unique<QAction>(Text(kDefaultsEntry))) {
    save_->setShortcut(QKeySequence::Save);
    open_->setShortcut(QKeySequence::Open);
    for (QAction* a : {save_.get(), open_.get()}) a->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(save_.get(), &QAction::triggered, [this] { Save(); });
    QObject::connect(open_.get(), &QAction::triggered, [this] { Open(); });
    QObject::connect(defaults_.get(), &QAction::triggered, [this] { RestoreDefaults(); });
}

ExperimentFiles::~ExperimentFiles() {
    // Null when AttachTo was never called. Otherwise the window must still be alive here, since
    // only a plain pointer to it is held.
    if (!mainWindow_) return;
    mainWindow_->removeAction(save_.get());
    mainWindow_->removeAction(open_.get());
}

// Adding the actions to the window is what makes their window-wide shortcuts work while no menu is
// open. The defaults entry has no shortcut, so it is left out.
void ExperimentFiles::AttachTo(QWidget& mainWindow) {
    mainWindow_ = &mainWindow;
    mainWindow.addAction(save_.get());
    mainWindow.addAction(open_.get());
}

void ExperimentFiles::AddTo(QMenu& menu) {
    menu.addSeparator();
    menu.addAction(save_.get());
    menu.addAction(open_.get());
    menu.addAction(defaults_.get());
    // The submenu belongs to menu and is filled anew on each call, so example titles come in the
    // language current at that moment.
    AddExamplesTo(*menu.addMenu(Text(kExamplesMenu)));
}

namespace {

QString ExamplesFolder() {
    // A static local, so the resource is registered once, before the first path into it is handed
    // out.
    static const bool linked = (InitExamplesResource(), true);
    (void)linked;
    return QStringLiteral(":/ruvaru2/examples/");
}

std::string ExampleBytes(const QString& name) {
    QFile file(ExamplesFolder() + name);
    // A file that can't be opened reads as empty, which LoadExample takes as a failure.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

QString ToQ(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

bool English() { return core::CurrentLanguage() == core::Language::English; }

}  // namespace

void ExperimentFiles::AddExamplesTo(QMenu& menu) {
    // Shipped in the order of their file names.
    const QStringList names = QDir(ExamplesFolder()).entryList({QStringLiteral("*.r2s")}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        const shell::ExampleInfo info = shell::ExampleInfoOf(ExampleBytes(name), English());
        // An example without a title is listed by its file name.
        QAction* action = menu.addAction(info.title.empty() ? name : ToQ(info.title));
        action->setToolTip(ToQ(info.shows));
        action->setStatusTip(ToQ(info.shows));
        QObject::connect(action, &QAction::triggered, [this, name] { LoadExample(name); });
    }
    // Qt menus don't show their actions' tooltips unless told to.
    menu.setToolTipsVisible(true);
}

// Parses the whole example before touching the program, so one that can't be read changes nothing
// and returns false without a message.
bool ExperimentFiles::LoadExample(const QString& name) {
    const std::string bytes = ExampleBytes(name);
    const shell::ExperimentRead read = shell::ReadExperiment(bytes);
    if (bytes.empty() || !read.error.empty()) return false;
    shell::LoadExample(program_, read.steps);
    // Before the message, so that the box opens over controls that already show the example.
    if (refresh_) refresh_();
    const shell::ExampleInfo info = shell::ExampleInfoOf(bytes, English());
    if (!info.shows.empty()) dialogs_.ShowMessage(info.shows, info.title.empty() ? core::Tr(kExamplesMenu) : info.title);
    return true;
}

void ExperimentFiles::Save() {
    const QString file = AskSaveFileName(mainWindow_, Text(kSaveTitle), {Text(kFilter)},
                                         {QStringLiteral("r2s")}, QLatin1String(kFolderKind));
    if (!file.isEmpty()) SaveTo(file);
}

void ExperimentFiles::Open() {
    const QString file = AskOpenFileName(mainWindow_, Text(kOpenTitle), {Text(kFilter)},
                                         QLatin1String(kFolderKind));
    if (!file.isEmpty()) OpenFile(ToStd(file));
}

bool ExperimentFiles::SaveTo(const QString& file) {
    const std::string path = ToStd(file);
    // Checked before anything is written: a path with a refused extension never reaches the
    // program.
    if (!core::WritesFormat(core::SavedKind::Experiment, path)) {
        dialogs_.ShowMessage(core::FormatRefusedText(core::SavedKind::Experiment),
                             core::Tr(kSaveTitle));
        return false;
    }
    try {
        program_.SaveExperiment(path);
        return true;
    } catch (const core::Failure& failure) {
        std::string text = core::Tr(kExperimentSaveFailed);
        // %1 is sought from the front and %2 from the back, so a path that itself contains "%2",
        // such as "a%2.r2s", is left intact. Every translation must hold both marks, %1 first: a
        // missing one makes replace throw std::out_of_range.
        text.replace(text.find("%1"), 2, path);
        text.replace(text.rfind("%2"), 2, failure.what());
        dialogs_.ShowMessage(text, core::Tr(kSaveTitle));
        return false;
    }
}

bool ExperimentFiles::OpenFile(const std::string& path) {
    try {
        // A core::Failure leaves through the handler and skips the refresh; other exceptions pass
        // on to the caller.
        program_.OpenExperiment(path);
    } catch (const core::Failure& failure) {
        dialogs_.ShowMessage(failure.what(), core::Tr(kOpenTitle));
        return false;
    }
    if (refresh_) refresh_();
    return true;
}

void ExperimentFiles::RestoreDefaults() {
    // Changes the program's inputs only; the widgets follow with the refresh.
    shell::RestoreStartUpInputs(program_);
    if (refresh_) refresh_();
}

}  // namespace ruvaru2::ui
