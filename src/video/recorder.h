// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <QImage>

#include "core/toolkit.h"

namespace ruvaru2::canvas {
class KeptImage;
}

namespace ruvaru2::video {

class Recording;

// Watches the picture for refreshes at every pump of a run and hands each to
// the recording, when one is on. A change of the picture since the last pump
// is a refresh, at the simulated time the state holds then. The picture keeps
// each refresh until the next, and its pixels are taken only for a frame.
class Recorder : public core::Recorder {
public:
    // clock gives the simulated time T and the conditional period T00 now.
    Recorder(canvas::KeptImage& picture, std::function<std::uint64_t()> changes,
             std::function<std::pair<double, double>()> clock);
    ~Recorder() override;

    // Throws core::Failure for a name that is neither .mp4 nor .gif, a
    // target that cannot be written or no encoder. A recording already on
    // is given up.
    void Start(const std::string& path, double pace) override;
    bool Active() const override { return recording_ != nullptr; }
    bool Finish() override;
    // Something has been recorded since Start.
    bool HasFrames() const;
    void Sample();
    // Takes a last refresh drawn since the last pump, ends the recording and
    // writes its file; returns its name. Throws
    // core::Failure with the reason, nothing recorded included; either way
    // the recording is over.
    std::string Stop();
    // Ends the recording and writes nothing.
    void Cancel();

private:
    canvas::KeptImage& picture_;
    std::function<std::uint64_t()> changes_;
    std::function<std::pair<double, double>()> clock_;
    std::uint64_t seen_ = 0;
    std::unique_ptr<Recording> recording_;
};

// The program's event pump with the recorder looking at every pump first.
class RecordingPump : public core::EventPump {
public:
    RecordingPump(core::EventPump& inner, Recorder& recorder) : inner_(inner), recorder_(recorder) {}

    int PumpEvents() override;
    std::int64_t QuietPumps() override { return inner_.QuietPumps(); }
    void SkipQuietPumps(std::int64_t pumps) override { inner_.SkipQuietPumps(pumps); }
    // Inside a pump: a run is going on around it.
    bool InPump() const { return depth_ > 0; }

private:
    core::EventPump& inner_;
    Recorder& recorder_;
    int depth_ = 0;
};

}  // namespace ruvaru2::video
