// SPDX-License-Identifier: GPL-3.0-or-later
#include "video/recorder.h"

#include <utility>

#include "canvas/kept_image.h"
#include "video/recording.h"

namespace ruvaru2::video {

// Records a changing picture by sampling it. Start opens a Recording at the picture's present
// size, and Sample hands over a refresh with the clock's times whenever the change counter has
// moved. Stop samples once more and finishes the file, while Cancel drops the recording.
// RecordingPump samples before each pump of events it passes on.
Recorder::Recorder(canvas::KeptImage& picture, std::function<std::uint64_t()> changes,
                   std::function<std::pair<double, double>()> clock)
    : picture_(picture), changes_(std::move(changes)), clock_(std::move(clock)) {}

Recorder::~Recorder() = default;

void Recorder::Start(const std::string& path, double pace) {
    Cancel();
    const QImage& picture = picture_.image();
    recording_ = std::make_unique<Recording>(path, pace, picture.width(), picture.height());
    // What was drawn before the start does not count as a change.
    seen_ = changes_();
}

bool Recorder::HasFrames() const { return recording_ && recording_->HasFrames(); }

void Recorder::Sample() {
    if (!recording_) return;
    const std::uint64_t now = changes_();
    if (now == seen_) return;
    seen_ = now;
    const auto [T, T00] = clock_();
    recording_->Refresh(T, T00, [this] { return picture_.Kept(); });
    picture_.Keep();
}

std::string Recorder::Stop() {
    // The run's last step draws after its last pump.
    Sample();
    // Moved out first, so the recorder is already idle should finishing throw.
    std::unique_ptr<Recording> recording = std::move(recording_);
    if (!recording) return {};
    const QImage last = recording->HasFrames() ? picture_.Kept() : QImage();
    picture_.Unkeep();
    recording->Finish(last);
    return recording->path();
}

bool Recorder::Finish() {
    Sample();
    // With no frames there is nothing to finish, so the recording is dropped and the caller gets
    // false.
    if (!HasFrames()) {
        Cancel();
        return false;
    }
    Stop();
    return true;
}

void Recorder::Cancel() {
    recording_.reset();
    picture_.Unkeep();
}

int RecordingPump::PumpEvents() {
    recorder_.Sample();
    ++depth_;
    // Restores the depth even when the inner pump throws.
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{depth_};
    return inner_.PumpEvents();
}

}  // namespace ruvaru2::video
