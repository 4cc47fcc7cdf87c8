// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <string_view>

class QImage;

namespace ruvaru2::canvas {

class SignalGuard;

// A file written bit by bit under SaveFile's rules: the target is checked and
// the new file made beside it at once, and only Commit puts it in the
// target's place. Destroyed before Commit, the new file is removed. Throws
// Failure with the reason alone. `guarded`: a fatal signal removes the new
// file, for one save at a time; a file written over minutes, beside other
// saves, goes without.
class SavingFile {
public:
    explicit SavingFile(const std::string& path, bool guarded = true);
    ~SavingFile();
    SavingFile(const SavingFile&) = delete;
    SavingFile& operator=(const SavingFile&) = delete;

    // The new file, open for writing and seeking.
    int Descriptor() const { return fd_; }
    void Write(std::string_view bytes);
    void Commit();

private:
    std::string target_, part_;
    int fd_ = -1;
    bool exists_ = false;
    unsigned uid_ = 0, gid_ = 0, mode_ = 0;
    std::unique_ptr<SignalGuard> guard_;
};

// Writes the bytes to a new file beside the target and renames it over the
// target only when it is complete, so a failed save never leaves a
// truncated file. Only a regular file the user may write is replaced, and it
// keeps its mode (and, for root, its owner); anything else is refused before
// a byte is written. The name is taken byte for byte, UTF-8 or not. Throws
// Failure with the reason alone: the caller names the file.
void SaveFile(const std::string& path, std::string_view bytes);

// The image as PNG when the name ends in .png, else as BMP, written the same
// way. Throws Failure.
void SaveImage(const QImage& image, const std::string& path);

}  // namespace ruvaru2::canvas
