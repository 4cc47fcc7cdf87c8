#include "ui/qt_toolkit.h"

#include "shell/program.h"
#include "ui/form1_window.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QString>

namespace ruvaru2::ui {

namespace {

QString ToQString(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// How often the clock is read between dispatches: a clock read costs about as
// much as a whole step of a small experiment.
constexpr std::uint64_t kCallsPerClockRead = 64;
constexpr auto kDispatchInterval = std::chrono::milliseconds(1);

}  // namespace

void QtDialogs::ShowMessage(std::string_view text, std::string_view title) {
    QMessageBox box(QMessageBox::NoIcon, ToQString(title), ToQString(text), QMessageBox::Ok,
                    parent_);
    box.exec();
}

bool QtDialogs::AskYesNo(std::string_view text, std::string_view title) {
    QMessageBox box(QMessageBox::NoIcon, ToQString(title), ToQString(text),
                    QMessageBox::Yes | QMessageBox::No, parent_);
    return box.exec() == QMessageBox::Yes;
}

void QtEventPump::Attach(shell::Program& program, Form1Window& window) {
    program_ = &program;
    window_ = &window;
}

int QtEventPump::PumpEvents() {
    if (!program_) return 0;
    if (window_->UpdateCanvases()) {
        Dispatch();
    } else if (++calls_ % kCallsPerClockRead == 0 &&
               std::chrono::steady_clock::now() - lastDispatch_ >= kDispatchInterval) {
        Dispatch();
    }
    return program_->OpenWindows();
}

std::int64_t QtEventPump::QuietPumps() {
    return std::int64_t(kCallsPerClockRead - 1 - calls_ % kCallsPerClockRead);
}

void QtEventPump::Dispatch() {
    // The fields first, so that a frame and the numbers under it show together.
    window_->SyncFromControls();
    QCoreApplication::processEvents();
    lastDispatch_ = std::chrono::steady_clock::now();
}

void QtWindowHost::Attach(shell::Program& program, Form1Window& window) {
    program_ = &program;
    window_ = &window;
}

void QtWindowHost::WindowOpened(core::FormId form) {
    if (form == core::FormId::Form1 && window_) window_->show();
}

void QtWindowHost::WindowClosed(core::FormId form) {
    if (!window_ || !program_) return;
    if (form == core::FormId::Form1 && window_->isVisible()) window_->close();
    // A run still in progress sees no open window at its next pump and
    // returns; the event loop then ends.
    if (program_->OpenWindows() == 0) QCoreApplication::quit();
}

}  // namespace ruvaru2::ui
