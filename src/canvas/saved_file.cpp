// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas/saved_file.h"

#include "core/checked.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace ruvaru2::canvas {

namespace {

[[noreturn]] void Refuse(const std::string& why) { throw core::Failure(why); }
[[noreturn]] void RefuseErrno(int error) { Refuse(std::strerror(error)); }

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
    static constexpr const char* kNames[] = {"standard input", "standard output", "standard error"};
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
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) Refuse("it is a device, not a regular file");
    if (S_ISFIFO(st.st_mode)) Refuse("it is a FIFO, not a regular file");
    if (S_ISSOCK(st.st_mode)) Refuse("it is a socket, not a regular file");
    if (!S_ISREG(st.st_mode)) Refuse("it is not a regular file");
    if (const char* stream = StandardStreamName(st))
        Refuse(std::string("it is the program's own ") + stream);
    if (st.st_nlink > 1)
        Refuse("it has " + std::to_string(st.st_nlink - 1) +
               " other hard link(s), which a new file would not share");
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) RefuseErrno(errno);
    if (::geteuid() == 0 && (st.st_mode & 0222) == 0) RefuseErrno(EACCES);
}

// The temporary file of the save under way, for the signal handler: a save
// killed by a signal the program can catch removes it before it dies.
char g_part[PATH_MAX + 1];
volatile std::sig_atomic_t g_partOpen = 0;

constexpr int kFatalSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGALRM, SIGUSR1, SIGUSR2,
                                 SIGXCPU, SIGVTALRM, SIGPROF};
constexpr int kSignalCount = int(sizeof kFatalSignals / sizeof kFatalSignals[0]);
struct sigaction g_before[kSignalCount];
bool g_taken[kSignalCount];

extern "C" void RemovePartAndDie(int signal) {
    const int saved = errno;
    if (g_partOpen) ::unlink(g_part);
    g_partOpen = 0;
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

// For the time of one save: the fatal signals that would kill the program
// outright remove the temporary file first, and a file size limit makes the
// write fail with EFBIG instead of killing it. Signals the program already
// handles or ignores are left alone.
}  // namespace

class SignalGuard {
public:
    SignalGuard() {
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
        ::sigaction(SIGXFSZ, nullptr, &xfszBefore_);
        xfszTaken_ = !(xfszBefore_.sa_flags & SA_SIGINFO) && xfszBefore_.sa_handler == SIG_DFL &&
                     ::sigaction(SIGXFSZ, &ignore, nullptr) == 0;
    }
    ~SignalGuard() {
        for (int i = 0; i < kSignalCount; ++i)
            if (g_taken[i]) ::sigaction(kFatalSignals[i], &g_before[i], nullptr);
        if (xfszTaken_) ::sigaction(SIGXFSZ, &xfszBefore_, nullptr);
    }
    SignalGuard(const SignalGuard&) = delete;
    SignalGuard& operator=(const SignalGuard&) = delete;

private:
    struct sigaction xfszBefore_ {};
    bool xfszTaken_ = false;
};

namespace {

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
// short form.
std::string PartName(const std::string& dir, const std::string& base, int attempt) {
    const std::string tag = ".ruvaru2-" + std::to_string(::getpid()) +
                            (attempt ? "-" + std::to_string(attempt) : "") + ".part";
    if (1 + base.size() + tag.size() <= NAME_MAX) return dir + "." + base + tag;
    return dir + tag;
}

}  // namespace

// POSIX calls, not QSaveFile: Qt's file names are text, so a name with bytes
// that are not UTF-8 would be saved under U+FFFD instead of as given.
SavingFile::SavingFile(const std::string& path, bool guarded) {
    if (path.empty() || path.find('\0') != std::string::npos) Refuse("not a file name");
    struct stat old {};
    exists_ = ::stat(path.c_str(), &old) == 0;
    if (!exists_ && errno != ENOENT) RefuseErrno(errno);  // a link loop, no search right, ...
    if (exists_) CheckTarget(path, old);
    target_ = ThroughLinks(path);
    if (exists_) {
        // What the links lead to must be the file checked: a link of /proc
        // to a pipe or a deleted file names nothing that can be replaced.
        struct stat t {};
        if (::lstat(target_.c_str(), &t) != 0 || t.st_dev != old.st_dev || t.st_ino != old.st_ino)
            Refuse("its symbolic link cannot be followed to a file");
    }
    uid_ = old.st_uid;
    gid_ = old.st_gid;
    mode_ = old.st_mode;

    const std::size_t slash = target_.rfind('/');
    const std::string dir = slash == std::string::npos ? "" : target_.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target_ : target_.substr(slash + 1);
    if (base.empty()) RefuseErrno(EISDIR);

    if (guarded) guard_ = std::make_unique<SignalGuard>();
    for (int attempt = 0; fd_ < 0; ++attempt) {
        part_ = PartName(dir, base, attempt);
        if (part_.size() > PATH_MAX) RefuseErrno(ENAMETOOLONG);
        HeldSignals held;
        if (guard_) std::memcpy(g_part, part_.c_str(), part_.size() + 1);
        fd_ = ::open(part_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0 && guard_) g_partOpen = 1;
        else if (fd_ < 0 && (errno != EEXIST || attempt == 100)) RefuseErrno(errno);
    }
}

SavingFile::~SavingFile() {
    if (fd_ < 0) return;
    ::close(fd_);
    HeldSignals held;
    ::unlink(part_.c_str());
    if (guard_) g_partOpen = 0;
}

void SavingFile::Write(std::string_view bytes) {
    if (!WriteAll(fd_, bytes)) RefuseErrno(errno);
}

void SavingFile::Commit() {
    // The new file takes the old one's owner (only root can give a file
    // away) and then its mode, which a change of owner would clear.
    int error = 0;
    if (exists_ && ::geteuid() == 0 && ::fchown(fd_, uid_, gid_) != 0) error = errno;
    if (exists_ && error == 0 && ::geteuid() != 0 && gid_ != ::getegid())
        if (::fchown(fd_, uid_t(-1), gid_) != 0) {}  // a group of the user's own, if it is
    if (exists_ && error == 0 && ::fchmod(fd_, mode_ & 07777) != 0) error = errno;
    if (error == 0 && ::fdatasync(fd_) != 0) error = errno;
    if (::close(fd_) != 0 && error == 0) error = errno;
    fd_ = -1;
    {
        HeldSignals held;
        if (error == 0 && ::rename(part_.c_str(), target_.c_str()) != 0) error = errno;
        if (error != 0) ::unlink(part_.c_str());
        if (guard_) g_partOpen = 0;
    }
    if (error != 0) RefuseErrno(error);
}

void SaveFile(const std::string& path, std::string_view bytes) {
    SavingFile file(path);
    file.Write(bytes);
    file.Commit();
}

void SaveImage(const QImage& image, const std::string& path) {
    const bool png = path.size() >= 4 && qstrnicmp(path.data() + path.size() - 4, ".png", 4) == 0;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, png ? "PNG" : "BMP")) Refuse("the image could not be encoded");
    SaveFile(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace ruvaru2::canvas
