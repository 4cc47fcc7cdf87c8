// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <string>

class QFileSystemWatcher;
class QTemporaryDir;

namespace ruvaru2::ui {

// The user's settings file, read and written by the program's own save
// rules instead of QSettings' direct writes: QSettings works on a private
// copy, and the copy goes back to the user's file through the safe save
// whenever it changes and at the end. So the file is never written through
// a device, a FIFO, a link loop or a read-only file, and opening it never
// blocks (a FIFO would hold the program before its first window).
class SettingsFile {
public:
    // What the user is told, once for each thing that went wrong: the
    // status bar, or standard error before there is one.
    using Tell = std::function<void(const std::string& notice)>;

    // Reads path; from then on a default-constructed QSettings is the copy.
    // An unreadable file leaves the defaults, and tell says why.
    SettingsFile(std::string path, Tell tell);
    ~SettingsFile();
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;

    // Writes the copy to the user's file if it changed since it was read or
    // last written. A refusal is told once, then the file is left alone.
    void Save();

private:
    std::string path_;
    std::string copyPath_;
    std::string written_;  // the bytes the user's file holds as far as we know
    bool writable_ = true;
    Tell tell_;
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<QFileSystemWatcher> watcher_;
};

// Where QSettings would keep the application's settings for this user:
// the user's configuration folder, the organisation's folder in it, and the
// application's name with ".conf".
std::string UserSettingsPath();

}  // namespace ruvaru2::ui
