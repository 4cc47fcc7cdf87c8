// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_toolkit.h"

#include "canvas/saved_file.h"
#include "core/num_text.h"
#include "engine/texts.h"
#include "labreport/lab_report.h"
#include "plot/frequency_chart.h"


#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QDateTime>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QMessageBox>
#include <QString>
#include <QTextDocument>
#include <QScreen>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace ruvaru2::ui {

namespace {

QString ToQString(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// How often the clock is read between dispatches: a clock read costs about as
// much as a whole step of a small experiment.
constexpr std::uint64_t kCallsPerClockRead = 64;
constexpr auto kDispatchInterval = std::chrono::milliseconds(1);
// Screens refresh at 30 to 240 Hz; one that tells no rate is taken at 60.
constexpr double kSlowestScreenHz = 30, kFastestScreenHz = 240, kUsualScreenHz = 60;
// Paced, a frame shows about this often, every second refresh of a 60 Hz
// screen. On X11 each shown frame wakes the program three times (the
// pacing's timer and Qt's round trip to the X server before it paints over
// shared memory again), so every refresh would keep it awake 180 times a
// second for motion that a paced run shows as well at half the rate.
constexpr double kPacedFramesPerSecond = 30;

}  // namespace

QWidget* QtDialogs::Parent() const {
    if (QWidget* active = QApplication::activeWindow()) return active;
    if (!desktop_) return nullptr;
    for (core::FormId form : {core::FormId::Form1, core::FormId::Form3, core::FormId::Form2})
        if (desktop_->Window(form).isVisible()) return &desktop_->Window(form);
    return nullptr;
}

QString PlainToolTip(const QString& text) {
    if (!Qt::mightBeRichText(text)) return text;
    return QStringLiteral("<qt style=\"white-space:pre\">") + text.toHtmlEscaped() +
           QStringLiteral("</qt>");
}

// Plain text always: a box repeats file names, field texts and file lines,
// which must not come out as headings, links or images.
void QtDialogs::ShowMessage(std::string_view text, std::string_view title) {
    QMessageBox box(QMessageBox::NoIcon, ToQString(title), ToQString(text), QMessageBox::Ok,
                    Parent());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool QtDialogs::AskYesNo(std::string_view text, std::string_view title) {
    QMessageBox box(QMessageBox::NoIcon, ToQString(title), ToQString(text),
                    QMessageBox::Yes | QMessageBox::No, Parent());
    box.setTextFormat(Qt::PlainText);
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
    lastMessage_ = text;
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
        // once a screen refresh: the frames in between are drawn all the
        // same and reach the screen with the next one.
        const Clock::time_point now = Clock::now();
        if (now - lastFrame_ >= frameInterval_)
            Dispatch(true, now);
        else
            desktop_->PaceRun(lastFrame_ + frameInterval_);
        return desktop_->OpenWindows();
    }
    // A changed canvas is worth a clock read at once: a run whose frames take
    // long to draw still shows each screen refresh.
    if (desktop_->CanvasesChanged() || ++calls_ % kCallsPerClockRead == 0) {
        const Clock::time_point now = Clock::now();
        if (now - lastFrame_ >= frameInterval_)
            Dispatch(true, now);
        else if (now - lastDispatch_ >= kDispatchInterval)
            Dispatch(false, now);
    }
    return desktop_->OpenWindows();
}

std::int64_t QtEventPump::QuietPumps() {
    return std::int64_t(kCallsPerClockRead - 1 - calls_ % kCallsPerClockRead);
}

void QtEventPump::Dispatch(bool frame, Clock::time_point now) {
    // The fields with the canvases, so that a frame and the numbers under it
    // show together.
    if (frame) {
        desktop_->Refresh();
        lastFrame_ = now;
        frameInterval_ = FrameInterval(desktop_->PaceSecondsPerPeriod() > 0);
    }
    QCoreApplication::processEvents();
    desktop_->PaceRun(lastFrame_ + frameInterval_);
    lastDispatch_ = Clock::now();
}

QtEventPump::Clock::duration QtEventPump::FrameInterval(bool paced) const {
    const QScreen* screen = desktop_->Window(core::FormId::Form1).screen();
    double hz = screen ? screen->refreshRate() : 0;
    hz = hz > 0 ? std::clamp(hz, kSlowestScreenHz, kFastestScreenHz) : kUsualScreenHz;
    // Whole refreshes, so that frames keep an even rhythm on the screen.
    const double refreshes = paced ? std::max(1.0, std::round(hz / kPacedFramesPerSecond)) : 1;
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(refreshes / hz));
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

namespace {

labreport::LabReport LabReportOf(const shell::LabReportContent& lab,
                                 const std::function<QImage()>& drawing) {
    return {labreport::ConditionsOf(lab.form, lab.state, lab.report), &lab.report,
            drawing ? drawing() : QImage(), QDateTime::currentDateTime()};
}

}  // namespace

void QtOutputs::SaveLabReport(const shell::LabReportContent& lab, const std::string& path) {
    labreport::SaveLabReport(LabReportOf(lab, drawing_), path);
}

// Qt's dialog also on a machine without a printer: its print to a file
// (PDF) is all such a machine has, and it works.
shell::Printed QtOutputs::PrintLabReport(const shell::LabReportContent& lab) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    QPrintDialog dialog(&printer, dialogParent_);
    if (dialog.exec() != QDialog::Accepted) return shell::Printed::Cancelled;
    labreport::PaintLabReport(printer, LabReportOf(lab, drawing_));
    return printer.printerState() == QPrinter::Error ? shell::Printed::Failed : shell::Printed::Done;
}

void QtOutputs::CopyText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void QtOutputs::ToggleTone(const engine::LastReport& report) {
    if (speakers_) speakers_->Toggle(report);
}

}  // namespace ruvaru2::ui
