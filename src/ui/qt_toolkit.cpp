// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_toolkit.h"

#include "canvas/saved_file.h"
#include "core/num_text.h"
#include "engine/texts.h"
#include "plot/frequency_chart.h"


#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QString>

namespace ruvaru2::ui {

namespace {

QString ToQString(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// How often the clock is read between dispatches: a clock read costs about as
// much as a whole step of a small experiment.
constexpr std::uint64_t kCallsPerClockRead = 64;
constexpr auto kDispatchInterval = std::chrono::milliseconds(1);
// About a screen's refresh.
constexpr auto kPacedFrame = std::chrono::milliseconds(16);

}  // namespace

QWidget* QtDialogs::Parent() const {
    if (QWidget* active = QApplication::activeWindow()) return active;
    if (!desktop_) return nullptr;
    for (core::FormId form : {core::FormId::Form1, core::FormId::Form3, core::FormId::Form2})
        if (desktop_->Window(form).isVisible()) return &desktop_->Window(form);
    return nullptr;
}

void QtDialogs::ShowMessage(std::string_view text, std::string_view title) {
    QMessageBox box(QMessageBox::NoIcon, ToQString(title), ToQString(text), QMessageBox::Ok,
                    Parent());
    box.exec();
}

bool QtDialogs::AskYesNo(std::string_view text, std::string_view title) {
    QMessageBox box(QMessageBox::NoIcon, ToQString(title), ToQString(text),
                    QMessageBox::Yes | QMessageBox::No, Parent());
    return box.exec() == QMessageBox::Yes;
}

void RefreshedDialogs::PaintNow() {
    if (!desktop_) return;
    desktop_->Refresh();
    // Painted at once, not scheduled: the box opens before any event loop
    // would get to the pending paints.
    for (core::FormId form : {core::FormId::Form1, core::FormId::Form2, core::FormId::Form3}) {
        QWidget& window = desktop_->Window(form);
        if (window.isVisible()) window.repaint();
    }
}

void RefreshedDialogs::ShowMessage(std::string_view text, std::string_view title) {
    PaintNow();
    // Taken before the box: nothing is read while it is open, but a box of
    // Qt's runs an event loop.
    const char* refused = core::LastReadText();
    boxes_.ShowMessage(text, title);
    if (desktop_ && refused && text == core::Tr(engine::kBadInput)) desktop_->PointAtField(refused);
}

bool RefreshedDialogs::AskYesNo(std::string_view text, std::string_view title) {
    PaintNow();
    return boxes_.AskYesNo(text, title);
}

int QtEventPump::PumpEvents() {
    if (!desktop_) return 0;
    if (desktop_->PaceSecondsPerPeriod() > 0) {
        // Paced, the run waits at every pump, and a frame shows at most
        // every kPacedFrame: the frames in between are drawn all the same
        // and reach the screen with the next one.
        if (std::chrono::steady_clock::now() - lastDispatch_ >= kPacedFrame)
            Dispatch();
        else
            desktop_->PaceRun();
        return desktop_->OpenWindows();
    }
    if (desktop_->UpdateCanvases()) {
        Dispatch();
    } else if (++calls_ % kCallsPerClockRead == 0 &&
               std::chrono::steady_clock::now() - lastDispatch_ >= kDispatchInterval) {
        Dispatch();
    }
    return desktop_->OpenWindows();
}

std::int64_t QtEventPump::QuietPumps() {
    return std::int64_t(kCallsPerClockRead - 1 - calls_ % kCallsPerClockRead);
}

void QtEventPump::Dispatch() {
    // The fields first, so that a frame and the numbers under it show together.
    desktop_->Refresh();
    QCoreApplication::processEvents();
    desktop_->PaceRun();
    lastDispatch_ = std::chrono::steady_clock::now();
}

void QtWindowHost::WindowOpened(core::FormId form) {
    if (desktop_) desktop_->Show(form);
}

void QtWindowHost::WindowClosed(core::FormId form) {
    if (desktop_) desktop_->Hide(form);
}

void QtWindowHost::WindowRaised(core::FormId form) {
    if (desktop_) desktop_->Raise(form);
}

void QtOutputs::WriteFile(const std::string& path, std::string_view bytes) {
    canvas::SaveFile(path, bytes);
}

void QtOutputs::SavePlot(const engine::LastReport& report, const std::string& path,
                         const shell::PlotView& view) {
    plot::SavePlot(report, path, QSize(view.width, view.height),
                   QRectF(QPointF(view.firstPeriod, view.lowestHz),
                          QPointF(view.lastPeriod, view.highestHz)));
}

void QtOutputs::CopyText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void QtOutputs::ToggleTone(const engine::LastReport& report) {
    if (speakers_) speakers_->Toggle(report);
}

}  // namespace ruvaru2::ui
