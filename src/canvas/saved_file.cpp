// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/saved_file.h"

#include "core/checked.h"
#include "core/system_error.h"
#include "core/texts.h"
#include "core/translate.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <mutex>
#include <utility>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace ruvaru2::canvas {

namespace {

// Why a file is not written, in the interface's language.
constexpr const char* kDevice = QT_TRANSLATE_NOOP("Ruvaru2", "это устройство, а не обычный файл");
constexpr const char* kFifo = QT_TRANSLATE_NOOP("Ruvaru2", "это канал FIFO, а не обычный файл");
constexpr const char* kSocket = QT_TRANSLATE_NOOP("Ruvaru2", "это сокет, а не обычный файл");
constexpr const char* kOwnStream = QT_TRANSLATE_NOOP("Ruvaru2", "это %1 самой программы");
constexpr const char* kHardLinks = QT_TRANSLATE_NOOP(
    "Ruvaru2", "у файла есть другие жесткие ссылки (%1), новый файл не был бы виден по ним");
constexpr const char* kNoFileName = QT_TRANSLATE_NOOP("Ruvaru2", "это не имя файла");
constexpr const char* kUnfollowedLink =
    QT_TRANSLATE_NOOP("Ruvaru2", "его символьная ссылка не ведет к файлу");
constexpr const char* kNotEncoded =
    QT_TRANSLATE_NOOP("Ruvaru2", "изображение не удалось закодировать");
constexpr const char* kChanged =
    QT_TRANSLATE_NOOP("Ruvaru2", "файл изменился, пока его сохраняли");
constexpr const char* kOtherOwner = QT_TRANSLATE_NOOP(
    "Ruvaru2", "файл принадлежит другому пользователю, которого новый файл не сохранил бы владельцем");
constexpr const char* kTooManySaves =
    QT_TRANSLATE_NOOP("Ruvaru2", "слишком много сохранений одновременно");
constexpr const char* kAttributeLost =
    QT_TRANSLATE_NOOP("Ruvaru2", "его расширенный атрибут %1 не удается сохранить: %2");

[[noreturn]] void Refuse(const std::string& why) { throw core::Failure(why); }

std::string Filled(const char* text, const std::string& value) {
    std::string s = core::Tr(text);
    if (const auto at = s.find("%1"); at != std::string::npos) s.replace(at, 2, value);
    return s;
}
[[noreturn]] void RefuseErrno(int error) { Refuse(core::SystemReason(error)); }

// Writes everything, as far as the file system lets it; false with errno set.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = EIO;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Where a name leads through symbolic links: the new file replaces the
// link's target and the link stays, as with QSaveFile. A loop or a link that
// cannot be read leaves the name as it is.
std::string ThroughLinks(const std::string& path) {
    std::string name = path;
    for (int depth = 0; depth < 128; ++depth) {
        struct stat st {};
        if (::lstat(name.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return name;
        std::string target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(name.c_str(), target.data(), target.size());
        if (n <= 0 || static_cast<std::size_t>(n) == target.size()) return path;
        target.resize(static_cast<std::size_t>(n));
        const std::size_t slash = name.rfind('/');
        if (target.front() != '/' && slash != std::string::npos)
            target.insert(0, name, 0, slash + 1);
        name = std::move(target);
    }
    return path;
}

const char* StandardStreamName(const struct stat& st) {
    static constexpr const char* kNames[] = {
        QT_TRANSLATE_NOOP("Ruvaru2", "стандартный ввод"),
        QT_TRANSLATE_NOOP("Ruvaru2", "стандартный вывод"),
        QT_TRANSLATE_NOOP("Ruvaru2", "стандартный вывод ошибок")};
    for (int fd = 0; fd < 3; ++fd) {
        struct stat s {};
        if (::fstat(fd, &s) == 0 && s.st_dev == st.st_dev && s.st_ino == st.st_ino)
            return kNames[fd];
    }
    return nullptr;
}

// An existing target is replaced only when it is a regular file that is
// neither shared by hard links (a new file would leave the other names on
// the old bytes) nor one of the program's own streams (a trace redirected
// to a file would be lost), and the user may write it: a read-only file
// stays read-only for root too.
void CheckTarget(const std::string& path, const struct stat& st) {
    if (S_ISDIR(st.st_mode)) RefuseErrno(EISDIR);
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) Refuse(core::Tr(kDevice));
    if (S_ISFIFO(st.st_mode)) Refuse(core::Tr(kFifo));
    if (S_ISSOCK(st.st_mode)) Refuse(core::Tr(kSocket));
    if (!S_ISREG(st.st_mode)) Refuse(core::Tr(core::kNotARegularFile));
    if (const char* stream = StandardStreamName(st))
        Refuse(Filled(kOwnStream, core::Tr(stream)));
    if (st.st_nlink > 1)
        Refuse(Filled(kHardLinks, std::to_string(st.st_nlink - 1)));
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) RefuseErrno(errno);
    if (::geteuid() == 0 && (st.st_mode & 0222) == 0) RefuseErrno(EACCES);
}

// The temporary files of the saves under way, for the signal handler: a
// save killed by a signal the program can catch removes them before it
// dies. Each is a name relative to its folder's descriptor.
constexpr int kSlots = 8;
struct PartSlot {
    char name[NAME_MAX + 1];
    volatile std::sig_atomic_t dir = -1;  // the folder's descriptor while the file is open
};
PartSlot g_parts[kSlots];

constexpr int kFatalSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGALRM, SIGUSR1, SIGUSR2,
                                 SIGXCPU, SIGVTALRM, SIGPROF};
constexpr int kSignalCount = int(sizeof kFatalSignals / sizeof kFatalSignals[0]);
struct sigaction g_before[kSignalCount];
bool g_taken[kSignalCount];

extern "C" void RemovePartAndDie(int signal) {
    const int saved = errno;
    for (PartSlot& slot : g_parts) {
        const int dir = slot.dir;
        if (dir >= 0) ::unlinkat(dir, slot.name, 0);
        slot.dir = -1;
    }
    for (int i = 0; i < kSignalCount; ++i)
        if (kFatalSignals[i] == signal) ::sigaction(signal, &g_before[i], nullptr);
    // Delivered with its old action as soon as this handler returns.
    ::raise(signal);
    errno = saved;
}

sigset_t FatalSet() {
    sigset_t set;
    sigemptyset(&set);
    for (int s : kFatalSignals) sigaddset(&set, s);
    return set;
}

// While any save is under way: the fatal signals that would kill the
// program outright remove the temporary files first, and a file size limit
// makes the write fail with EFBIG instead of killing it. Signals the
// program already handles or ignores are left alone. Counted, so that a
// save inside another (a picture saved while an animation streams) keeps
// the handlers until the last one ends.
int g_guards = 0;
// Saves may run on more than one thread (an animation encoded beside the
// window); the slots and the count are taken under this lock.
std::mutex g_lock;
struct sigaction g_xfszBefore;
bool g_xfszTaken = false;

void TakeSignals() {
    if (g_guards++ > 0) return;
    struct sigaction remove {};
    remove.sa_handler = RemovePartAndDie;
    sigemptyset(&remove.sa_mask);
    for (int i = 0; i < kSignalCount; ++i) {
        g_taken[i] = false;
        if (::sigaction(kFatalSignals[i], nullptr, &g_before[i]) == 0 &&
            !(g_before[i].sa_flags & SA_SIGINFO) && g_before[i].sa_handler == SIG_DFL)
            g_taken[i] = ::sigaction(kFatalSignals[i], &remove, nullptr) == 0;
    }
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, nullptr, &g_xfszBefore);
    g_xfszTaken = !(g_xfszBefore.sa_flags & SA_SIGINFO) && g_xfszBefore.sa_handler == SIG_DFL &&
                  ::sigaction(SIGXFSZ, &ignore, nullptr) == 0;
}

void GiveSignalsBack() {
    if (--g_guards > 0) return;
    for (int i = 0; i < kSignalCount; ++i)
        if (g_taken[i]) ::sigaction(kFatalSignals[i], &g_before[i], nullptr);
    if (g_xfszTaken) ::sigaction(SIGXFSZ, &g_xfszBefore, nullptr);
}

// Creating the file and recording its name happen with the fatal signals
// held back, so no signal can fall between them; the same for the rename.
class HeldSignals {
public:
    HeldSignals() {
        const sigset_t set = FatalSet();
        ::pthread_sigmask(SIG_BLOCK, &set, &before_);
    }
    ~HeldSignals() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    HeldSignals(const HeldSignals&) = delete;
    HeldSignals& operator=(const HeldSignals&) = delete;

private:
    sigset_t before_;
};

// Beside the target, named after it and the program, so whoever finds one
// left by a crash knows what it is; a target name too long for that gets the
// short form. Only the name: it is opened relative to the folder, so a
// legal path stays legal however long the folder's path is.
std::string PartName(const std::string& base, int attempt) {
    const std::string tag = ".ruvaru2-" + std::to_string(::getpid()) +
                            (attempt ? "-" + std::to_string(attempt) : "") + ".part";
    if (1 + base.size() + tag.size() <= NAME_MAX) return "." + base + tag;
    return tag;
}

// The old file's extended attributes (its ACL among them) on the new one.
// One that cannot be kept fails the save: the new file would silently give
// other users more, or less, than the old one did.
void CopyAttributes(const std::string& from, int to) {
    ssize_t size = ::llistxattr(from.c_str(), nullptr, 0);
    if (size < 0 && (errno == ENOTSUP || errno == ENODATA)) return;
    if (size < 0) RefuseErrno(errno);
    std::string names(std::size_t(size), '\0');
    size = ::llistxattr(from.c_str(), names.data(), names.size());
    if (size < 0) RefuseErrno(errno);
    names.resize(std::size_t(size));
    for (std::size_t at = 0; at < names.size(); at = names.find('\0', at) + 1) {
        const char* name = names.c_str() + at;
        ssize_t n = ::lgetxattr(from.c_str(), name, nullptr, 0);
        std::string value(n > 0 ? std::size_t(n) : 0, '\0');
        if (n > 0) n = ::lgetxattr(from.c_str(), name, value.data(), value.size());
        if (n < 0 || ::fsetxattr(to, name, value.data(), std::size_t(n), 0) != 0) {
            const int error = errno;
            std::string why = Filled(kAttributeLost, name);
            if (const auto place = why.find("%2"); place != std::string::npos)
                why.replace(place, 2, core::SystemReason(error));
            Refuse(why);
        }
    }
}

// A target that changed between two looks, as a file another program
// renames over it does.
struct Changed {};

}  // namespace

// Where the bytes go and whether they may: the checks on the existing
// target, and the name its links lead to.
static SavingFile::Target CheckPath(const std::string& path) {
    SavingFile::Target c;
    c.exists = ::stat(path.c_str(), &c.old) == 0;
    if (!c.exists && errno != ENOENT) RefuseErrno(errno);  // a link loop, no search right, ...
    if (c.exists) CheckTarget(path, c.old);
    c.name = ThroughLinks(path);
    if (c.exists) {
        // What the links lead to must be the file checked: a link of /proc
        // to a pipe or a deleted file names nothing that can be replaced.
        struct stat t {};
        if (::lstat(c.name.c_str(), &t) != 0 || t.st_dev != c.old.st_dev ||
            t.st_ino != c.old.st_ino) {
            struct stat self {};
            if (::lstat(path.c_str(), &self) == 0 && !S_ISLNK(self.st_mode)) throw Changed{};
            if (::stat(path.c_str(), &self) != 0 || self.st_dev != c.old.st_dev ||
                self.st_ino != c.old.st_ino)
                throw Changed{};
            Refuse(core::Tr(kUnfollowedLink));
        }
    }
    return c;
}

// POSIX calls, not QSaveFile: Qt's file names are text, so a name with bytes
// that are not UTF-8 would be saved under U+FFFD instead of as given.
SavingFile::SavingFile(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos) Refuse(core::Tr(kNoFileName));
    // Another program replacing the file between two looks is seen once
    // more before it is called what it is.
    try {
        checked_ = CheckPath(path);
    } catch (const Changed&) {
        try {
            checked_ = CheckPath(path);
        } catch (const Changed&) {
            Refuse(core::Tr(kChanged));
        }
    }
    // The owner stays: only root can give a new file another user's
    // name, and a file of someone else's is not turned into ours.
    if (checked_.exists && ::geteuid() != 0 && checked_.old.st_uid != ::geteuid())
        Refuse(core::Tr(kOtherOwner));

    const std::string& target = checked_.name;
    const std::size_t slash = target.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    base_ = slash == std::string::npos ? target : target.substr(slash + 1);
    if (base_.empty()) RefuseErrno(EISDIR);
    dir_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir_ < 0) RefuseErrno(errno);

    std::lock_guard lock(g_lock);
    for (int i = 0; i < kSlots && slot_ < 0; ++i)
        if (g_parts[i].dir < 0) slot_ = i;
    if (slot_ < 0) {
        ::close(std::exchange(dir_, -1));
        Refuse(core::Tr(kTooManySaves));
    }
    TakeSignals();
    for (int attempt = 0; fd_ < 0; ++attempt) {
        part_ = PartName(base_, attempt);
        HeldSignals held;
        std::memcpy(g_parts[slot_].name, part_.c_str(), part_.size() + 1);
        fd_ = ::openat(dir_, part_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0) {
            g_parts[slot_].dir = dir_;
        } else if (errno != EEXIST || attempt == 100) {
            const int error = errno;
            GiveSignalsBack();
            ::close(std::exchange(dir_, -1));
            RefuseErrno(error);
        }
    }
}

SavingFile::~SavingFile() {
    if (fd_ >= 0) ::close(fd_);
    if (dir_ < 0) return;
    std::lock_guard lock(g_lock);
    if (!committed_) {
        HeldSignals held;
        ::unlinkat(dir_, part_.c_str(), 0);
        g_parts[slot_].dir = -1;
    }
    GiveSignalsBack();
    ::close(dir_);
}

void SavingFile::Commit() {
    // The new file takes the old one's owner (only root can give a file
    // away), its extended attributes and then its mode, which a change of
    // owner would clear.
    const struct stat& old = checked_.old;
    const bool exists = checked_.exists;
    int error = 0;
    if (exists && ::geteuid() == 0 && ::fchown(fd_, old.st_uid, old.st_gid) != 0) error = errno;
    if (exists && error == 0 && ::geteuid() != 0 && old.st_gid != ::getegid())
        if (::fchown(fd_, uid_t(-1), old.st_gid) != 0) {}  // a group of the user's own, if it is
    std::string failure;
    if (exists && error == 0) {
        try {
            CopyAttributes(checked_.name, fd_);
        } catch (const core::Failure& f) {
            failure = f.what();
        }
    }
    if (exists && error == 0 && failure.empty() && ::fchmod(fd_, old.st_mode & 07777) != 0)
        error = errno;
    if (error == 0 && failure.empty() && ::fdatasync(fd_) != 0) error = errno;
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && failure.empty()) {
        HeldSignals held;
        if (::renameat(dir_, part_.c_str(), dir_, base_.c_str()) != 0) {
            error = errno;
        } else {
            std::lock_guard lock(g_lock);
            committed_ = true;
            g_parts[slot_].dir = -1;
        }
    }
    if (!failure.empty()) Refuse(failure);
    if (error != 0) RefuseErrno(error);
}

void SaveFile(const std::string& path, std::string_view bytes) {
    SavingFile file(path);
    if (!WriteAll(file.Fd(), bytes)) RefuseErrno(errno);
    file.Commit();
}

void SaveImage(const QImage& image, const std::string& path) {
    const bool png = path.size() >= 4 && qstrnicmp(path.data() + path.size() - 4, ".png", 4) == 0;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, png ? "PNG" : "BMP")) Refuse(core::Tr(kNotEncoded));
    SaveFile(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace ruvaru2::canvas
