// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's animation and tone through the media module it
// loads at their first use: this test has the module beside it, as the
// program has, and is run once more from a folder without it.

#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include "language/language.h"
#include "media/module_path.h"
#include "shell/program.h"
#include "shell/texts.h"
#include "support/read_file.h"
#include "widget_fixture.h"

namespace ruvaru2::ui {
namespace {

// Set by the run from a folder without the module.
bool ModuleAbsent() { return !qEnvironmentVariableIsEmpty("RUVARU2_TEST_NO_MEDIA_MODULE"); }

struct ModuleDesktop : fixture::TestDesktop {
    // A recording of the default experiment with T00 = 5, stopped while
    // period 3 is tracked, then "Слушать" on its report.
    std::string RecordAndListen(const QString& gif) {
        window->RecordAnimationTo(gif);
        RunStoppedInPeriod3();
        program->PlayTone();
        program->PlayTone();  // and stopped, if it played
        return tests::ReadFile(gif.toStdString());
    }
};

TEST(MediaModule, TheAnimationIsEncodedByTheLoadedModule) {
    if (ModuleAbsent()) GTEST_SKIP() << "run without the module";
    ModuleDesktop d;
    QTemporaryDir dir;
    const std::string gif = d.RecordAndListen(dir.filePath(QStringLiteral("опыт.gif")));
    EXPECT_EQ(gif.substr(0, 6), "GIF89a");
    // A machine without sound says so; one with it plays.
    for (const std::string& message : d.dialogs.messages)
        EXPECT_EQ(message, "[Ruvaru2] " + core::Tr(shell::kNoAudioOutput));
}

// A broken installation loses the animation and the tone, each with a
// message, and nothing else.
TEST(MediaModule, WithoutTheModuleTheRecordingFailsNamingIt) {
    if (!ModuleAbsent()) GTEST_SKIP() << "the module is there";
    ModuleDesktop d;
    QTemporaryDir dir;
    const QString gif = dir.filePath(QStringLiteral("опыт.gif"));
    // The recording fails as it is asked for, not when the run has ended.
    d.window->RecordAnimationTo(gif);
    EXPECT_EQ(d.dialogs.messages.size(), 1u);
    EXPECT_FALSE(d.desktop->recorder().Active());
    EXPECT_EQ(d.RecordAndListen(gif), "");
    EXPECT_FALSE(QFile::exists(gif));
    // Each start of the recording, then each "Слушать".
    ASSERT_EQ(d.dialogs.messages.size(), 4u);
    EXPECT_NE(d.dialogs.messages[0].find("не удалось загрузить модуль ruvaru2 для звука и анимаций: "),
              std::string::npos)
        << d.dialogs.messages[0];
    EXPECT_EQ(d.dialogs.messages[1], d.dialogs.messages[0]);
    for (int k : {2, 3}) EXPECT_EQ(d.dialogs.messages[k], "[Ruvaru2] " + core::Tr(shell::kNoAudioOutput));
    EXPECT_NE(d.program->report.text, "");
}

// A module's failure is told in the window's language, at the moment it
// is told: the reason for each fault, with the file it concerns.
TEST(MediaModule, FailuresSpeakTheWindowsLanguage) {
    using media::ModuleFailure;
    using Fault = ModuleFailure::Fault;
    const struct {
        Fault fault;
        const char* russian;
        const char* english;
    } cases[] = {
        {Fault::NotRegular, "/m.so — не обычный файл", "/m.so is not a regular file"},
        {Fault::ForeignOwner, "/m.so не принадлежит ни root, ни владельцу программы",
         "/m.so belongs to neither root nor the program's owner"},
        {Fault::OthersWrite, "/m.so может изменить любой пользователь",
         "/m.so may be changed by any user"},
        {Fault::NotThis, "/m.so — не модуль этой программы", "/m.so is not this program's module"},
        {Fault::Unloadable, "/m.so: No such file", "/m.so: No such file"},
    };
    for (const auto& c : cases) {
        const ModuleFailure failure{c.fault, "/m.so", "/m.so: No such file"};
        EXPECT_EQ(media::ModuleFailureText(failure),
                  std::string("не удалось загрузить модуль ruvaru2 для звука и анимаций: ") +
                      c.russian);
        language::UseLanguage(core::Language::English);
        EXPECT_EQ(media::ModuleFailureText(failure),
                  std::string("cannot load ruvaru2's module for sound and animations: ") +
                      c.english);
        language::UseLanguage(core::Language::Russian);
    }
}

}  // namespace
}  // namespace ruvaru2::ui
