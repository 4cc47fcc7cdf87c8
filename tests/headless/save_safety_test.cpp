// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <cstring>
#include <climits>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <sys/wait.h>
#include <unistd.h>

#include "canvas/saved_file.h"
#include "core/checked.h"
#include "headless/run_script.h"
#include "language/language.h"
#include "support/run_trace.h"

#include "support/read_file.h"

namespace ruvaru2::tests {
namespace {

namespace fs = std::filesystem;
using headless::kRanToEnd;
using headless::kScriptError;

// The reasons below are as an English interface words them; the next test
// has both languages.
struct InEnglish {
    InEnglish() { language::UseLanguage(core::Language::English); }
    ~InEnglish() { language::UseLanguage(core::Language::Russian); }
};

std::vector<std::string> Names(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

struct stat Stat(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
    return st;
}

// Targets a save must not replace: each is refused with its reason, the
// script stops there, and the folder is as it was.
TEST(SaveTarget, WhatIsNotAWritableRegularFileIsRefusedAndKept) {
    const InEnglish english;
    ScratchDir dir;
    ASSERT_EQ(::mkfifo((dir / "fifo.wav").c_str(), 0644), 0);
    fs::create_directory(dir / "folder.png");
    fs::create_symlink("loop.txt", dir / "loop.txt");
    std::ofstream(dir / "readonly.csv") << "keep";
    fs::permissions(dir / "readonly.csv", fs::perms::owner_read | fs::perms::group_read);
    std::ofstream(dir / "shared.txt") << "shared";
    fs::create_hard_link(dir / "shared.txt", dir / "other-name.txt");
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = (dir / "socket.png").string();
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // What /proc holds cannot be replaced, and the reason says why, not
    // that a file is missing.
    fs::create_symlink("/proc/version", dir / "version.txt");
    // A device node of our own, never a real one; only root may make it.
    const bool device = ::mknod((dir / "null.bmp").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    if (!device) std::cout << "[ NOTE ] no device node: mknod is not permitted here\n";

    const struct {
        const char* line;
        const char* file;
        const char* reason;
    } cases[] = {
        {"save sound", "fifo.wav", "it is a FIFO, not a regular file"},
        {"save Picture1", "folder.png", "it is a directory"},
        {"save report", "loop.txt", "too many levels of symbolic links"},
        {"save report", "readonly.csv", "permission denied"},
        {"save report", "shared.txt",
         "it has 1 other hard link(s), which a new file would not share"},
        {"save picMain", "socket.png", "it is a socket, not a regular file"},
        {"save report", "version.txt", "permission denied"},
        {"save Picture1", "null.bmp", "it is a device, not a regular file"},
    };
    const std::vector<std::string> before = Names(dir.path());
    for (const auto& c : cases) {
        if (!device && std::string_view(c.file) == "null.bmp") continue;
        SCOPED_TRACE(c.file);
        const std::string path = (dir / c.file).string();
        const struct stat old = Stat(path);
        const RunTrace t = RunScriptText(std::string(c.line) + " " + path + "\ndump state\n");
        EXPECT_EQ(t.status, kScriptError);
        EXPECT_EQ(t.err, "line 1: cannot save \"" + path + "\": " + c.reason + "\n");
        EXPECT_EQ(t.out, "");
        const struct stat now = Stat(path);
        EXPECT_EQ(now.st_ino, old.st_ino);
        EXPECT_EQ(now.st_mode, old.st_mode);
        EXPECT_EQ(Names(dir.path()), before);
    }
    EXPECT_EQ(ReadFile(dir / "readonly.csv"), "keep");
    EXPECT_EQ(ReadFile(dir / "other-name.txt"), "shared");
    ::close(sock);
}

// The standard streams are the trace and the diagnostics: /dev/stdout is
// never replaced, whether the trace goes to a file or into a pipe. (A
// name of its own with an extension: /dev/stdout itself has none.)
TEST(SaveTarget, TheProgramsOwnStandardOutputIsRefused) {
    const InEnglish english;
    ScratchDir dir;
    const std::string out = (dir / "out.txt").string();
    fs::create_symlink("/dev/stdout", out);
    const fs::path traceFile = dir / "trace.jsonl";
    std::ofstream(traceFile) << "the trace so far\n";
    const int saved = ::dup(1);
    const int file = ::open(traceFile.c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(file, 0);
    ASSERT_EQ(::dup2(file, 1), 1);
    const RunTrace toFile = RunScriptText("save report " + out + "\n");
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    ::dup2(pipeEnds[1], 1);
    const RunTrace toPipe = RunScriptText("save report " + out + "\n");
    ::dup2(saved, 1);
    for (int fd : {saved, file, pipeEnds[0], pipeEnds[1]}) ::close(fd);

    EXPECT_EQ(toFile.status, kScriptError);
    EXPECT_EQ(toFile.err,
              "line 1: cannot save \"" + out + "\": it is the program's own standard output\n");
    EXPECT_EQ(ReadFile(traceFile), "the trace so far\n");
    EXPECT_TRUE(fs::is_regular_file(traceFile));
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"out.txt", "trace.jsonl"}));
    EXPECT_EQ(toPipe.status, kScriptError);
    EXPECT_EQ(toPipe.err, "line 1: cannot save \"" + out + "\": it is a FIFO, not a regular file\n");
}

// The system's reasons and the program's own come in the interface's
// language, whatever the machine's locale.
TEST(SaveTarget, TheReasonIsInTheInterfacesLanguage) {
    ScratchDir dir;
    fs::create_directory(dir / "folder.png");
    const std::string folder = (dir / "folder.png").string();
    const std::string missing = (dir / "no/r.txt").string();
    const struct {
        core::Language language;
        const char* isFolder;
        const char* isMissing;
    } cases[] = {
        {core::Language::Russian, "это каталог", "нет такого файла или каталога"},
        {core::Language::English, "it is a directory", "no such file or directory"},
    };
    for (const auto& c : cases) {
        language::UseLanguage(c.language);
        const RunTrace t = RunScriptText("save Picture1 " + folder + "\n");
        EXPECT_EQ(t.err, "line 1: cannot save \"" + folder + "\": " + c.isFolder + "\n");
        const RunTrace u = RunScriptText("save report " + missing + "\n");
        EXPECT_EQ(u.err, "line 1: cannot save \"" + missing + "\": " + c.isMissing + "\n");
    }
    language::UseLanguage(core::Language::Russian);
}

TEST(SaveTarget, AReplacedFileKeepsItsMode) {
    ScratchDir dir;
    const fs::path file = dir / "report.txt";
    std::ofstream(file) << "old";
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    const RunTrace t = RunScriptText("save report " + file.string() + "\n");
    ASSERT_EQ(t.status, kRanToEnd) << t.err;
    EXPECT_EQ(Stat(file).st_mode & 07777, 0640u);
    EXPECT_EQ(ReadFile(file), "");  // no report yet: the empty text
}

// Root saving over a user's file, directly or through a link, leaves it the
// user's: the classroom machine's files do not turn into root's.
TEST(SaveTarget, AsRootAReplacedFileKeepsItsOwner) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to own files for another user";
    ScratchDir dir;
    const fs::path file = dir / "scene.png";
    std::ofstream(file) << "old";
    ASSERT_EQ(::chown(file.c_str(), 4321, 4322), 0);
    fs::create_symlink("scene.png", dir / "link.png");
    for (const char* name : {"scene.png", "link.png"}) {
        SCOPED_TRACE(name);
        const RunTrace t = RunScriptText("save Picture1 " + (dir / name).string() + "\n");
        ASSERT_EQ(t.status, kRanToEnd) << t.err;
        const struct stat st = Stat(file);
        EXPECT_EQ(st.st_uid, 4321u);
        EXPECT_EQ(st.st_gid, 4322u);
        EXPECT_TRUE(fs::is_symlink(dir / "link.png"));
    }
}

std::string Attribute(const fs::path& file, const char* name) {
    std::string value(256, '\0');
    const ssize_t n = ::getxattr(file.c_str(), name, value.data(), value.size());
    if (n < 0) return "<" + std::string(std::strerror(errno)) + ">";
    value.resize(std::size_t(n));
    return value;
}

// A POSIX ACL as the kernel keeps it: the owner, user 4321 and the group
// may read and write, others read.
std::string AclGivingUser4321ReadWrite() {
    struct Entry {
        std::uint16_t tag, perm;
        std::uint32_t id;
    };
    const Entry entries[] = {{0x01, 6, ~0u}, {0x02, 6, 4321}, {0x04, 6, ~0u}, {0x10, 6, ~0u},
                             {0x20, 4, ~0u}};
    std::string bytes(4, '\0');
    bytes[0] = 2;  // the format's version, little-endian
    bytes.append(reinterpret_cast<const char*>(entries), sizeof entries);
    return bytes;
}

// Every kind of output replacing a file keeps what the old file carried
// beside its bytes: a user attribute and the ACL (and so the mode's group
// bits, which the ACL's mask is).
TEST(SaveTarget, AReplacedFileKeepsItsExtendedAttributesAndAcl) {
    ScratchDir dir;
    const std::string acl = AclGivingUser4321ReadWrite();
    const struct {
        const char* command;
        const char* file;
    } cases[] = {
        {"save report", "report.txt"}, {"save report", "table.csv"},
        {"save Picture1", "scene.png"}, {"save picMain", "panel.bmp"},
        {"save experiment", "lesson.r2s"}, {"save sound", "tone.wav"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path file = dir / c.file;
        std::ofstream(file) << "old";
        if (::setxattr(file.c_str(), "user.lesson", "week 3", 6, 0) != 0)
            GTEST_SKIP() << "no user attributes here: " << std::strerror(errno);
        const bool hasAcl =
            ::setxattr(file.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) == 0;
        if (!hasAcl) std::cout << "[ NOTE ] no ACL here: " << std::strerror(errno) << '\n';
        const struct stat old = Stat(file);
        const RunTrace t = RunScriptText(std::string(c.command) + " " + file.string() + "\n");
        ASSERT_EQ(t.status, kRanToEnd) << t.err;
        EXPECT_NE(ReadFile(file), "old");
        EXPECT_NE(Stat(file).st_ino, old.st_ino);  // replaced, not written in place
        EXPECT_EQ(Attribute(file, "user.lesson"), "week 3");
        if (hasAcl) {
            EXPECT_EQ(Attribute(file, "system.posix_acl_access"), acl);
            EXPECT_EQ(Stat(file).st_mode & 07777, old.st_mode & 07777);
        }
    }
}

// Another user's file in a folder everyone may write: a new file would be
// ours, so the save is refused and the file stays theirs, as it was.
TEST(SaveTarget, AnotherUsersFileIsRefusedAndKeepsItsOwner) {
    const InEnglish english;
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to own files for another user";
    ScratchDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
    const fs::path file = dir / "shared.txt";
    std::ofstream(file) << "root's";
    ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgid(4322) != 0 || ::setuid(4321) != 0) ::_exit(3);
        try {
            canvas::SaveFile(file, "user's");
        } catch (const core::Failure& failure) {
            ::_exit(std::string_view(failure.what()) ==
                            "it belongs to another user, whom a new file would not keep as its owner"
                        ? 0
                        : 2);
        }
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: saved, 2: another reason";
    EXPECT_EQ(Stat(file).st_uid, 0u);
    EXPECT_EQ(ReadFile(file), "root's");
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"shared.txt"});
}

// Sixteen programs saving over the same three files at once: each file is
// always whole, and a save that fails says that the file changed, never
// that a link (there is none) cannot be followed.
TEST(SaveRace, ConcurrentSaversKeepFilesWholeAndGiveTheRealReason) {
    const InEnglish english;
    ScratchDir dir;
    const char* names[] = {"same.png", "same.txt", "same.wav"};
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    std::vector<pid_t> children;
    for (int p = 0; p < 16; ++p) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            const std::string bytes(100000 + p, char('a' + p));
            for (int round = 0; round < 40; ++round) {
                try {
                    canvas::SaveFile(dir / names[round % 3], bytes);
                } catch (const core::Failure& failure) {
                    const std::string line = std::string(failure.what()) + "\n";
                    if (::write(pipeEnds[1], line.data(), line.size()) < 0) ::_exit(2);
                }
            }
            ::_exit(0);
        }
        children.push_back(child);
    }
    ::close(pipeEnds[1]);
    std::string reasons;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        reasons.append(buffer, std::size_t(n));
    ::close(pipeEnds[0]);
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::istringstream lines(reasons);
    for (std::string line; std::getline(lines, line);)
        EXPECT_EQ(line, "the file changed while it was being saved");
    for (const char* name : names) {
        const std::string bytes = ReadFile(dir / name);
        ASSERT_GE(bytes.size(), 100000u) << name;
        EXPECT_EQ(bytes, std::string(bytes.size(), bytes[0])) << name;
        EXPECT_EQ(bytes.size(), 100000u + std::size_t(bytes[0] - 'a')) << name;
    }
    EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"same.png", "same.txt", "same.wav"}));
}

// A path as long as the system allows (PATH_MAX counts its final NUL) is
// saved: the temporary file's longer name lives in the same folder and is
// opened relative to it. One byte more is the system's own refusal.
TEST(SavePath, ALegalPathOfAlmostPathMaxBytesIsSaved) {
    const InEnglish english;
    ScratchDir dir;
    fs::path folder = dir.path();
    const std::size_t length = 4090;
    const std::string fileName = "report.txt";
    // Folders of 200 bytes until the last one fills the length exactly.
    while (folder.string().size() + 1 + fileName.size() < length) {
        const std::size_t left = length - folder.string().size() - 1 - fileName.size() - 1;
        folder /= std::string(std::min<std::size_t>(200, std::max<std::size_t>(left, 1)), 'd');
        fs::create_directory(folder);
    }
    const fs::path file = folder / fileName;
    ASSERT_EQ(file.string().size(), length);
    std::ofstream(file) << "old";  // made through the long path, as the save will see it
    const RunTrace t = RunScriptText("save report " + file.string() + "\nsave report " +
                                     (folder / "new.txt").string() + "\n");
    EXPECT_EQ(t.status, kRanToEnd) << t.err;
    EXPECT_EQ(ReadFile(file), "");
    EXPECT_TRUE(fs::exists(folder / "new.txt"));
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"new.txt", "report.txt"}));

    const std::string tooLong = (folder / std::string(20, 'x')).string() + ".txt";
    ASSERT_GE(tooLong.size(), std::size_t(PATH_MAX));
    const RunTrace refused = RunScriptText("save report " + tooLong + "\n");
    EXPECT_EQ(refused.status, kScriptError);
    EXPECT_NE(refused.err.find("file name too long"), std::string::npos) << refused.err;
}

// The save in pieces: nothing shows at the target until the commit, and
// one given up leaves the old file and no temporary.
TEST(SavingFile, WrittenInPiecesAppearsWholeAtTheCommitOrNotAtAll) {
    ScratchDir dir;
    const fs::path file = dir / "clip.gif";
    std::ofstream(file) << "old";
    {
        canvas::SavingFile saving(file);
        ASSERT_EQ(::write(saving.Fd(), "GIF8", 4), 4);
        EXPECT_EQ(ReadFile(file), "old");
    }
    EXPECT_EQ(ReadFile(file), "old");
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"clip.gif"});
    {
        canvas::SavingFile saving(file);
        ASSERT_EQ(::write(saving.Fd(), "GIF8", 4), 4);
        ASSERT_EQ(::write(saving.Fd(), "9a", 2), 2);
        saving.Commit();
    }
    EXPECT_EQ(ReadFile(file), "GIF89a");
    EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"clip.gif"});
    EXPECT_THROW(canvas::SavingFile(dir / "none" / "clip.gif"), core::Failure);
}

bool HasPart(const fs::path& dir) {
    for (const std::string& name : Names(dir))
        if (name.find(".ruvaru2-") != std::string::npos) return true;
    return false;
}

// A file size limit ends the save with its reason, not the program, and
// the temporary file goes with it.
TEST(SaveKilled, AFileSizeLimitFailsTheSaveAndLeavesNothing) {
    ScratchDir dir;
    const fs::path file = dir / "big.txt";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            canvas::SaveFile(file, std::string(1 << 20, 'x'));
        } catch (const core::Failure& failure) {
            ::_exit(std::string_view(failure.what()) == "файл слишком велик" ? 0 : 2);
        }
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(Names(dir.path()).empty());
}

// A signal that kills the program part-way removes the temporary file
// first; the temporary's name says whose it is: the target's and the
// program's, with its process.
TEST(SaveKilled, AFatalSignalPartWayLeavesNoTemporaryFile) {
    ScratchDir dir;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::string bytes(64 << 20, 'x');
        for (;;) canvas::SaveFile(dir / "big.wav", bytes);
    }
    const std::string part = ".big.wav.ruvaru2-" + std::to_string(child) + ".part";
    bool seen = false;
    for (int i = 0; i < 20000 && !seen; ++i) {
        seen = fs::exists(dir / part);
        if (!seen) ::usleep(500);
    }
    ::kill(child, SIGTERM);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(seen) << "no " << part << " while saving";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    EXPECT_FALSE(HasPart(dir.path()));
}

}  // namespace
}  // namespace ruvaru2::tests
