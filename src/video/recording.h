// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <QImage>

namespace ruvaru2::video {

// An animation of the picture's refreshes, on the clock of the pace: a
// refresh at simulated time T is shown from video time (T - T at the first
// refresh) x pace / T00 (x 1 when T00 is 0), and each frame, 30 a second,
// shows the latest refresh at or before its time. The frames are encoded
// on a thread of their own, so the run that makes them does not wait.
class Recording {
public:
    // pace: seconds of video per conditional period; every picture is
    // width x height. The file is begun at once, beside its target. Throws
    // core::Failure for a name that is neither .mp4 nor .gif, a target
    // that cannot be written, or an encoder that cannot be had.
    Recording(std::string path, double pace, int width, int height);
    ~Recording();
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

    // A refresh at simulated time T; before gives the picture of the
    // refresh before it, and is called only when a frame shows that one.
    void Refresh(double T, double T00, const std::function<QImage()>& before);
    bool HasFrames() const;
    // Writes the file, complete or not at all, the last refresh's picture
    // last. Throws core::Failure with the reason (nothing recorded is one).
    void Finish(const QImage& last);

    const std::string& path() const { return path_; }
    // Frames written so far, for the tests.
    int Frames() const;

private:
    struct Worker;

    std::string path_;
    double pace_;
    bool started_ = false;
    double lastT_ = 0;
    double videoTime_ = 0;  // of the latest refresh, in seconds
    std::int64_t nextFrame_ = 0;
    QImage owedPicture_;   // a refresh before the latest, for owed_ frames not yet encoded
    int owed_ = 0;
    std::unique_ptr<Worker> worker_;
};

}  // namespace ruvaru2::video
