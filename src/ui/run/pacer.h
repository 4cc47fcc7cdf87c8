// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <chrono>
#include <functional>

namespace ruvaru2::ui {

// Holds a run back so that a conditional period takes a chosen wall time: a
// class can follow every arrival. It only waits, in the event loop, so the
// run computes and draws exactly what it would unpaced, and every click,
// key and window acts while it waits.
class Pacer {
public:
    using Clock = std::chrono::steady_clock;

    // Seconds of wall time a conditional period, slowest first; 0 is "без
    // задержки", as fast as the run computes.
    static constexpr std::array<double, 6> kChoices{8, 4, 2, 1, 0.5, 0};
    static constexpr double kDefault = 2;

    double SecondsPerPeriod() const { return secondsPerPeriod_; }
    // A value not among the choices is taken as the default.
    void SetSecondsPerPeriod(double seconds);
    // One choice slower or faster, staying at the ends.
    void Slower();
    void Faster();

    bool Paused() const { return paused_; }
    void SetPaused(bool paused);

    // After a frame at simulated time T has been shown: waits until T is due
    // (a conditional period T00 taking the chosen time; one second a second
    // when T00 is not above 0), and while paused. A run whose T is due
    // before `nextFrame` goes on: it sleeps once a shown frame, not once a
    // step, and wakes when that frame is to show. Returns at once when `cut`
    // turns true: a stop, a closed window, a nested run. A run that falls
    // behind, or comes back after a pause or a break, goes on from now
    // rather than racing to catch up.
    void Wait(double T, double T00, Clock::time_point nextFrame,
              const std::function<bool()>& cut);

private:
    // Lets Qt deliver events until `until`, or until the next event when
    // `until` is unset; no busy loop.
    static void Sleep(const Clock::time_point* until);

    double secondsPerPeriod_ = kDefault;
    bool paused_ = false;
    bool anchored_ = false;
    Clock::time_point anchorWall_{};
    double anchorT_ = 0;
    double anchorRate_ = 0;
};

}  // namespace ruvaru2::ui
