#include "canvas/saved_file.h"

#include "core/checked.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace ruvaru2::canvas {

namespace {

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

}  // namespace

// POSIX calls, not QSaveFile: Qt's file names are text, so a name with bytes
// that are not UTF-8 would be saved under U+FFFD instead of as given.
void SaveFile(const std::string& path, std::string_view bytes) {
    const auto fail = [&](const std::string& why) {
        throw core::Failure("cannot save " + path + ": " + why);
    };
    if (path.empty() || path.find('\0') != std::string::npos) fail("not a file name");
    const std::string target = ThroughLinks(path);

    // A short name beside the target, so a target name of the longest length
    // still has a temporary file next to it.
    const std::size_t slash = target.rfind('/');
    const std::string dir = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    std::string part;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        part = dir + ".ruvaru2-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt == 100)) fail(std::strerror(errno));
    }
    // A file saved over an old one keeps the old one's permissions.
    int error = 0;
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode) &&
        ::fchmod(fd, old.st_mode & 07777) != 0)
        error = errno;
    if (error == 0 && !WriteAll(fd, bytes)) error = errno;
    if (error == 0 && ::fdatasync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(part.c_str(), target.c_str()) == 0) return;
    if (error == 0) error = errno;
    ::unlink(part.c_str());
    fail(std::strerror(error));
}

void SaveImage(const QImage& image, const std::string& path) {
    const bool png = path.size() >= 4 && qstrnicmp(path.data() + path.size() - 4, ".png", 4) == 0;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, png ? "PNG" : "BMP"))
        throw core::Failure("cannot save " + path + ": the image could not be encoded");
    SaveFile(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace ruvaru2::canvas
