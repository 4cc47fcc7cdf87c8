// SPDX-License-Identifier: GPL-3.0-or-later
#include "video/recording.h"

#include <cmath>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "canvas/saved_file.h"
#include "core/checked.h"
#include "media/media.h"
#include "video/container.h"

namespace ruvaru2::video {

namespace {

constexpr double kFps = media::Encoder::kFramesPerSecond;
// An hour of video at most: a tiny T00 would otherwise ask for years of it.
constexpr std::int64_t kMostFrames = 3600 * media::Encoder::kFramesPerSecond;
// Pictures waiting for the encoder; a run faster than it waits here.
constexpr std::size_t kMostWaiting = 2;

}  // namespace

struct Recording::Worker {
    // The encoder is made here, on the caller's thread, so a recording that
    // cannot be written fails as it starts.
    Worker(media::Container c, const std::string& path, int width, int height)
        : file(path),
          encoder(media::NewEncoder(c, width, height, file.Fd())),
          thread([this] { Run(); }) {}
    // A recording given up: what waits is dropped, not encoded.
    ~Worker() {
        {
            std::lock_guard lock(mutex);
            waiting.clear();
            done = true;
        }
        changed.notify_all();
        if (thread.joinable()) thread.join();
    }

    void Push(QImage picture, int count) {
        std::unique_lock lock(mutex);
        room.wait(lock, [&] { return waiting.size() < kMostWaiting || failure; });
        if (failure) return;
        waiting.emplace_back(std::move(picture), count);
        changed.notify_one();
    }

    // Every picture encoded, then the file in the target's place; the
    // first failure's reason.
    void Finish() {
        {
            std::lock_guard lock(mutex);
            done = true;
        }
        changed.notify_all();
        thread.join();
        if (failure) throw core::Failure(*failure);
        encoder->Finish();
        file.Commit();
    }

    int Frames() {
        std::lock_guard lock(mutex);
        return frames;
    }

    void Run() {
        for (;;) {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return !waiting.empty() || done; });
            if (waiting.empty()) return;
            auto [picture, count] = std::move(waiting.front());
            waiting.pop_front();
            room.notify_one();
            if (failure) continue;
            lock.unlock();
            std::optional<std::string> error;
            try {
                encoder->Add(picture, count);
            } catch (const core::Failure& f) {
                error = f.what();
            }
            lock.lock();
            if (error) {
                failure = error;
                room.notify_all();
            }
            frames = encoder->Frames();
        }
    }

    std::mutex mutex;
    std::condition_variable changed, room;
    std::deque<std::pair<QImage, int>> waiting;
    bool done = false;
    std::optional<std::string> failure;
    int frames = 0;
    canvas::SavingFile file;
    std::unique_ptr<media::Encoder> encoder;  // the worker's alone while it runs
    std::thread thread;  // last: it starts at once
};

Recording::Recording(std::string path, double pace, int width, int height)
    : path_(std::move(path)), pace_(pace) {
    media::Container container;
    if (!ContainerOf(path_, container))
        throw core::Failure("an animation is written as .mp4 or .gif");
    worker_ = std::make_unique<Worker>(container, path_, width, height);
}

Recording::~Recording() = default;

void Recording::Refresh(double T, double T00, const std::function<QImage()>& before) {
    if (!started_) {
        started_ = true;
        lastT_ = T;
        return;
    }
    // A new run starts its clock again: its time does not run back.
    if (T > lastT_) videoTime_ += (T - lastT_) * pace_ / (T00 != 0 ? std::abs(T00) : 1);
    lastT_ = T;
    // The frames before this refresh show the one before it, taken only
    // now that some are due. They wait one refresh: the last of them may yet
    // show the run's end.
    const double upToTime = std::ceil(videoTime_ * kFps);
    const std::int64_t upTo = upToTime < double(kMostFrames) ? std::int64_t(upToTime) : kMostFrames;
    if (upTo > nextFrame_) {
        QImage picture = before();
        // A picture that did not change is shown for longer, not encoded again.
        if (owed_ > 0 && picture == owedPicture_) {
            owed_ += int(upTo - nextFrame_);
        } else {
            if (owed_ > 0) worker_->Push(std::move(owedPicture_), owed_);
            owedPicture_ = std::move(picture);
            owed_ = int(upTo - nextFrame_);
        }
        nextFrame_ = upTo;
    }
}

bool Recording::HasFrames() const { return started_; }

// The last refresh takes the last frame at or before its time and every
// frame after it up to its own time, so the video ends on the run's end
// and lasts to within a frame of the last refresh's time.
void Recording::Finish(const QImage& last) {
    if (!started_) throw core::Failure("nothing was recorded");
    const double lastTime = std::floor(videoTime_ * kFps) + 1;
    const std::int64_t upTo = lastTime < double(kMostFrames) ? std::int64_t(lastTime) : kMostFrames;
    int lastFrames = int(std::max<std::int64_t>(upTo - nextFrame_, 0));
    if (owed_ > 0) {
        if (owed_ > 1 && owedPicture_ == last) lastFrames += owed_ - 1;
        else if (owed_ > 1) worker_->Push(std::move(owedPicture_), owed_ - 1);
        ++lastFrames;
    }
    owedPicture_ = QImage();
    worker_->Push(last, std::max(lastFrames, 1));
    owed_ = 0;
    worker_->Finish();
}

int Recording::Frames() const { return worker_->Frames(); }

}  // namespace ruvaru2::video
