// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

#include <QByteArray>

class QImage;

namespace ruvaru2::media {

// Plays 16-bit signed mono PCM at 44100 Hz in the background.
class ToneSink {
public:
    virtual ~ToneSink() = default;
    // Starts playing and returns at once; finished is called when the last
    // sample has played or the device gave up. False when the device
    // cannot play, and then nothing plays.
    virtual bool Start(const QByteArray& pcm, std::function<void()> finished) = 0;
    virtual void Stop() = 0;
};

enum class Container { Mp4, Gif };

// Frames at 30 a second into an MP4 (H.264, yuv420p) or an animated GIF,
// written to the file as they are encoded. Every frame has the first one's
// size; the MP4 shows each pixel as a square of two by two, which also makes
// its size even, as 4:2:0 needs. Each call throws core::Failure with the
// reason.
class Encoder {
public:
    static constexpr int kFramesPerSecond = 30;

    virtual ~Encoder() = default;
    // The same picture as `count` frames in a row, encoded once.
    virtual void Add(const QImage& picture, int count) = 0;
    // The file complete.
    virtual void Finish() = 0;
    virtual int Frames() const = 0;
};

// Qt Multimedia and FFmpeg, with the hundred libraries they bring, are the
// media module, which both programs load at the first of these calls.

// A sink on the default audio output; none when there is no output or no
// module.
std::unique_ptr<ToneSink> NewToneSink();

// An encoder into fd, a file open for writing and seeking that the caller
// closes. Throws core::Failure with the reason, or naming the module when it
// cannot be loaded.
std::unique_ptr<Encoder> NewEncoder(Container container, int width, int height, int fd);

}  // namespace ruvaru2::media
