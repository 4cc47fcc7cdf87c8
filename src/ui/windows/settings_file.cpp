// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/settings_file.h"

#include "canvas/saved_file.h"
#include "core/checked.h"
#include "core/system_error.h"
#include "core/translate.h"
#include "shell/texts.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace ruvaru2::ui {

namespace {

inline constexpr const char* kSettingsUnread = QT_TRANSLATE_NOOP(
    "Ruvaru2", "Настройки не прочитаны из «%1»: %2. Программа начата с настройками по умолчанию.");
inline constexpr const char* kSettingsUnsaved =
    QT_TRANSLATE_NOOP("Ruvaru2", "Настройки не сохранены в «%1»: %2.");

// A settings file is a few kilobytes; anything far larger is not one.
constexpr std::size_t kSettingsLimit = 1 << 20;

std::string Fill(const char* text, const std::string& path, const std::string& reason) {
    std::string out = core::Tr(text);
    for (const auto& [mark, value] : {std::pair{"%1", path}, std::pair{"%2", reason}}) {
        const std::size_t at = out.find(mark);
        if (at != std::string::npos) out.replace(at, 2, value);
    }
    return out;
}

constexpr const char* kSettingsTooLarge = QT_TRANSLATE_NOOP("Ruvaru2", "файл больше 1 МиБ");

// The file's bytes; false with the reason when it is there but cannot be
// read as a settings file, true with nothing when it is not there.
bool ReadSettings(const std::string& path, std::string& bytes, std::string& reason) {
    // Non-blocking: a FIFO opens at once and is refused below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return true;
        reason = core::SystemReason(errno);
        return false;
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } const closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        reason = core::SystemReason(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        reason = core::Tr(shell::kNotARegularFile);
        return false;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            reason = core::SystemReason(errno);
            return false;
        }
        if (n == 0) return true;
        bytes.append(buffer, std::size_t(n));
        if (bytes.size() > kSettingsLimit) {
            reason = core::Tr(kSettingsTooLarge);
            return false;
        }
    }
}

}  // namespace

std::string UserSettingsPath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return (folder + QLatin1Char('/') + QCoreApplication::organizationName() + QLatin1Char('/') +
            QCoreApplication::applicationName() + QStringLiteral(".conf"))
        .toStdString();
}

SettingsFile::SettingsFile(std::string path, Tell tell)
    : path_(std::move(path)), tell_(std::move(tell)), dir_(std::make_unique<QTemporaryDir>()) {
    std::string bytes, reason;
    if (!ReadSettings(path_, bytes, reason)) {
        // Defaults, and the file stays as it is: what cannot be read as a
        // settings file is not replaced by one either.
        tell_(Fill(kSettingsUnread, path_, reason));
        writable_ = false;
        bytes.clear();
    }
    written_ = bytes;
    const QString copyDir = dir_->path() + QLatin1Char('/') + QCoreApplication::organizationName();
    QDir().mkpath(copyDir);
    const QString copy = copyDir + QLatin1Char('/') + QCoreApplication::applicationName() +
                         QStringLiteral(".conf");
    copyPath_ = copy.toStdString();
    QFile file(copy);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes.data(), qint64(bytes.size()));
    file.close();
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, dir_->path());
    // QSettings writes its copy a moment after each change, replacing the
    // file: the folder's change is the cue to save.
    watcher_ = std::make_unique<QFileSystemWatcher>(QStringList{copyDir});
    QObject::connect(watcher_.get(), &QFileSystemWatcher::directoryChanged, watcher_.get(),
                     [this] { Save(); });
}

SettingsFile::~SettingsFile() {
    QSettings().sync();
    Save();
}

void SettingsFile::Save() {
    if (!writable_) return;
    QFile file(QString::fromStdString(copyPath_));
    if (!file.open(QIODevice::ReadOnly)) return;
    const QByteArray copy = file.readAll();
    const std::string bytes(copy.constData(), std::size_t(copy.size()));
    if (bytes == written_) return;
    try {
        const std::size_t slash = path_.rfind('/');
        if (slash != std::string::npos && slash > 0)
            QDir().mkpath(QString::fromStdString(path_.substr(0, slash)));
        canvas::SaveFile(path_, bytes);
        written_ = bytes;
    } catch (const core::Failure& failure) {
        writable_ = false;
        tell_(Fill(kSettingsUnsaved, path_, failure.what()));
    }
}

}  // namespace ruvaru2::ui
