// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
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
