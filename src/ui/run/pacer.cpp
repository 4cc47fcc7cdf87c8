// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/run/pacer.h"

#include <algorithm>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace ruvaru2::ui {

namespace {

// A frame later than this behind its time is not caught up with: the run
// goes on from now at the chosen pace.
constexpr std::chrono::milliseconds kSlack(250);

}  // namespace

void Pacer::SetSecondsPerPeriod(double seconds) {
    const bool known =
        std::find(kChoices.begin(), kChoices.end(), seconds) != kChoices.end();
    secondsPerPeriod_ = known ? seconds : kDefault;
    anchored_ = false;
}

void Pacer::Slower() {
    auto it = std::find(kChoices.begin(), kChoices.end(), secondsPerPeriod_);
    if (it != kChoices.begin()) SetSecondsPerPeriod(*(it - 1));
}

void Pacer::Faster() {
    auto it = std::find(kChoices.begin(), kChoices.end(), secondsPerPeriod_);
    if (it + 1 != kChoices.end()) SetSecondsPerPeriod(*(it + 1));
}

void Pacer::SetPaused(bool paused) {
    paused_ = paused;
    anchored_ = false;
}

void Pacer::Sleep(const Clock::time_point* until) {
    QTimer wake;
    if (until) {
        wake.setSingleShot(true);
        wake.setTimerType(Qt::PreciseTimer);
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(*until - Clock::now());
        wake.start(std::max<std::chrono::milliseconds::rep>(0, left.count()));
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void Pacer::Wait(double T, double T00, Clock::time_point nextFrame,
                 const std::function<bool()>& cut) {
    while (paused_) {
        if (cut()) return;
        Sleep(nullptr);
    }
    if (secondsPerPeriod_ == 0 || cut()) return;

    // Wall seconds a simulated second.
    const double rate = T00 > 0 ? secondsPerPeriod_ / T00 : 1.0;
    const Clock::time_point now = Clock::now();
    if (!anchored_ || T < anchorT_ || rate != anchorRate_) {
        anchored_ = true;
        anchorWall_ = now;
        anchorT_ = T;
        anchorRate_ = rate;
        return;
    }
    // An hour ahead is as far as any pace reaches; it keeps the clock's
    // arithmetic in range whatever the numbers.
    const double ahead = std::min((T - anchorT_) * rate, 3600.0);
    const auto due = anchorWall_ + std::chrono::duration_cast<Clock::duration>(
                                       std::chrono::duration<double>(ahead));
    if (due + kSlack < now) {
        anchorWall_ = now;
        anchorT_ = T;
        return;
    }
    if (due < nextFrame) return;
    while (Clock::now() < due) {
        if (cut()) return;
        if (paused_) break;
        Sleep(&due);
    }
    // A pause pressed during the wait holds the run right here.
    if (paused_) Wait(T, T00, nextFrame, cut);
}

}  // namespace ruvaru2::ui
