// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include <sys/stat.h>
#include <string_view>

class QImage;

namespace ruvaru2::canvas {

// Writes the bytes to a new file beside the target and renames it over the
// target only when it is complete, so a failed save never leaves a
// truncated file. Only a regular file the user may write and owns (or root)
// is replaced, and it keeps its owner, mode and extended attributes (so its
// ACL); anything else is refused before a byte is written. A target that
// another program replaces in the middle is looked at once more before the
// save says so. The name is taken byte for byte, UTF-8 or not. Throws
// Failure with the reason alone: the caller names the file.
void SaveFile(const std::string& path, std::string_view bytes);

// The same save written in pieces (an animation encoded as it goes): the
// checks and the temporary file beside the target at construction, the
// bytes written to Fd(), and Commit() to put the file in place. Destroyed
// without a commit, or after a failed one, it leaves nothing behind. All
// throw Failure with the reason alone.
class SavingFile {
public:
    explicit SavingFile(const std::string& path);
    ~SavingFile();
    SavingFile(const SavingFile&) = delete;
    SavingFile& operator=(const SavingFile&) = delete;

    int Fd() const { return fd_; }
    void Commit();

    // The target as checked: the name its links lead to, and what was there.
    struct Target {
        std::string name;
        bool exists = false;
        struct ::stat old {};
    };

private:
    Target checked_;
    std::string base_, part_;
    int dir_ = -1, fd_ = -1, slot_ = -1;
    bool committed_ = false;
};

// The image as PNG when the name ends in .png, else as BMP, written the same
// way. Throws Failure.
void SaveImage(const QImage& image, const std::string& path);

}  // namespace ruvaru2::canvas
