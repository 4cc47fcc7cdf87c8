// SPDX-License-Identifier: GPL-3.0-or-later
#include "video/recorder.h"

#include <utility>

#include "video/recording.h"

namespace ruvaru2::video {

Recorder::Recorder(std::function<QImage()> picture, std::function<std::uint64_t()> changes,
                   std::function<std::pair<double, double>()> clock)
    : picture_(std::move(picture)), changes_(std::move(changes)), clock_(std::move(clock)) {}

Recorder::~Recorder() = default;

void Recorder::Start(const std::string& path, double pace) {
    recording_.reset();
    const QImage picture = picture_();
    recording_ = std::make_unique<Recording>(path, pace, picture.width(), picture.height());
    seen_ = changes_();
}

bool Recorder::HasFrames() const { return recording_ && recording_->HasFrames(); }

void Recorder::Sample() {
    if (!recording_) return;
    const std::uint64_t now = changes_();
    if (now == seen_) return;
    seen_ = now;
    const auto [T, T00] = clock_();
    recording_->Refresh(picture_(), T, T00);
}

std::string Recorder::Stop() {
    // The run's last step draws after its last pump.
    Sample();
    std::unique_ptr<Recording> recording = std::move(recording_);
    if (!recording) return {};
    recording->Finish();
    return recording->path();
}

void Recorder::Cancel() { recording_.reset(); }

int RecordingPump::PumpEvents() {
    recorder_.Sample();
    ++depth_;
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{depth_};
    return inner_.PumpEvents();
}

}  // namespace ruvaru2::video
