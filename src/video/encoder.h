// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <string_view>

class QImage;

namespace ruvaru2::video {

enum class Container { Mp4, Gif };

// By the file name's extension, case aside; false for any other.
bool ContainerOf(std::string_view path, Container& container);

// Frames at 30 a second into an MP4 (H.264, yuv420p) or an animated GIF,
// written to the file as they are encoded. Every frame has the first one's size; the
// MP4 shows each pixel as a square of two by two, which also makes its
// size even, as 4:2:0 needs. Throws core::Failure with the reason.
class Encoder {
public:
    static constexpr int kFramesPerSecond = 30;

    // fd: the file, open for writing and seeking; the caller closes it.
    Encoder(Container container, int width, int height, int fd);
    ~Encoder();
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // The same picture as `count` frames in a row, encoded once.
    void Add(const QImage& picture, int count = 1);
    // The file complete.
    void Finish();
    int Frames() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace ruvaru2::video
