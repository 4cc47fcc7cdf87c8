// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file as the desktop program reads and writes it: through
// the program's own save rules, never blocking, never replacing what is
// not a settings file, and saying once what went wrong.

#include "ui/windows/settings_file.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "support/read_file.h"

namespace ruvaru2::ui {
namespace {

namespace fs = std::filesystem;

struct Told {
    std::vector<std::string> notices;
    SettingsFile::Tell Tell() {
        return [this](const std::string& notice) { notices.push_back(notice); };
    }
};

struct Seen {
    bool exists = false;
    mode_t mode = 0;
    ino_t ino = 0;
    dev_t rdev = 0;
};

Seen Look(const fs::path& p) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0) return {};
    return {true, st.st_mode, st.st_ino, st.st_rdev};
}

// Whatever stands at the settings path that is not a writable settings
// file: the program starts with the defaults (the constructor returns, a
// FIFO included), says so once, and leaves the thing as it was after a
// setting changed and the program ended.
TEST(SettingsFile, WhatIsNotAWritableSettingsFileIsLeftAsItWasAndToldOnce) {
    QTemporaryDir dir;
    const fs::path base = dir.path().toStdString();
    const bool root = ::geteuid() == 0;
    const struct {
        const char* name;
        std::function<bool(const fs::path&)> make;
        const char* told;  // the start of the one notice
    } cases[] = {
        {"fifo", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0644) == 0; },
         "Настройки не прочитаны из «"},
        {"device",
         [](const fs::path& p) { return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; },
         "Настройки не прочитаны из «"},
        {"link to a device",
         [&](const fs::path& p) {
             return ::mknod((base / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0 &&
                    ::symlink((base / "null").c_str(), p.c_str()) == 0;
         },
         "Настройки не прочитаны из «"},
        {"link loop", [](const fs::path& p) { return ::symlink(p.c_str(), p.c_str()) == 0; },
         "Настройки не прочитаны из «"},
        {"folder", [](const fs::path& p) { return ::mkdir(p.c_str(), 0755) == 0; },
         "Настройки не прочитаны из «"},
        {"read-only file",
         [](const fs::path& p) {
             std::ofstream(p) << "[General]\nlanguage=en\n";
             return ::chmod(p.c_str(), 0444) == 0;
         },
         "Настройки не сохранены в «"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = base / (std::string(c.name) + ".conf");
        if (!c.make(path)) {
            std::cout << "[ NOTE ] cannot make a " << c.name << " here" << (root ? "" : " (not root)")
                      << '\n';
            continue;
        }
        const Seen before = Look(path);
        const std::string bytes = S_ISREG(before.mode) ? tests::ReadFile(path) : "";
        Told told;
        {
            SettingsFile settings(path.string(), told.Tell());
            if (std::string_view(c.name) == "read-only file")
                EXPECT_EQ(QSettings().value("language").toString(), QStringLiteral("en"));
            else
                EXPECT_FALSE(QSettings().contains("language"));
            QSettings().setValue("view/pace", 3);
            QSettings().sync();
            settings.Save();
            QSettings().setValue("view/pace", 4);
        }
        ASSERT_EQ(told.notices.size(), 1u);
        EXPECT_EQ(told.notices[0].rfind(std::string(c.told) + path.string() + "»", 0), 0u)
            << told.notices[0];
        const Seen after = Look(path);
        EXPECT_TRUE(after.exists);
        EXPECT_EQ(after.mode, before.mode);
        EXPECT_EQ(after.ino, before.ino);
        EXPECT_EQ(after.rdev, before.rdev);
        if (S_ISREG(before.mode)) EXPECT_EQ(tests::ReadFile(path), bytes);
    }
}

// The ordinary file: read at start, written through the safe save at a
// change (its mode kept) and at the end; an absent one and its folder
// appear with the first setting, and nothing is told.
TEST(SettingsFile, AnOrdinaryFileIsReadAndWrittenBack) {
    QTemporaryDir dir;
    const fs::path path = fs::path(dir.path().toStdString()) / "ruvaru2" / "app.conf";
    Told told;
    {
        SettingsFile settings(path.string(), told.Tell());
        EXPECT_FALSE(fs::exists(path));
        QSettings().setValue("language", "en");
    }
    ASSERT_TRUE(fs::is_regular_file(path));
    EXPECT_NE(tests::ReadFile(path).find("language=en"), std::string::npos);
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    {
        SettingsFile settings(path.string(), told.Tell());
        EXPECT_EQ(QSettings().value("language").toString(), QStringLiteral("en"));
        QSettings().setValue("view/pace", 7);
        // Written at the change, not only at the end: QSettings writes its
        // copy from the event loop, and the save follows.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return tests::ReadFile(path).find("pace=7") != std::string::npos; }, 5000));
    }
    EXPECT_NE(tests::ReadFile(path).find("language=en"), std::string::npos);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_TRUE(told.notices.empty()) << told.notices.front();
    EXPECT_EQ(fs::directory_iterator(path.parent_path())->path(), path) << "a temporary left";
}

}  // namespace
}  // namespace ruvaru2::ui
