// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's plot window, its saves and the lab report through
// the charts module it loads at their first use: this test is built as the
// program is, exporting its own code to the module, beside the module, and
// run once more from a folder without it.

#include <dlfcn.h>

#include <string>

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTimer>

#include "core/translate.h"
#include "language/language.h"
#include "plot/texts.h"
#include "support/read_file.h"
#include "ui/module_path.h"
#include "ui/windows/report_views.h"
#include "ui/texts.h"
#include "widget_fixture.h"

namespace ruvaru2::ui {
namespace {

// Set by the run from a folder without the module.
bool ModuleAbsent() { return !qEnvironmentVariableIsEmpty("RUVARU2_TEST_NO_CHARTS_MODULE"); }

// A report with rows to plot.
struct ReportedDesktop : fixture::TestDesktop {
    ReportedDesktop() { RunStoppedInPeriod3(); }
};

struct English {
    English() { language::UseLanguage(core::Language::English); }
    ~English() { language::UseLanguage(core::Language::Russian); }
};

// The plot's words come through the program's one translator: a module with
// a copy of its own would show them untranslated.
TEST(ChartsModule, ThePlotAndItsSavesComeFromTheLoadedModuleInTheProgramsLanguage) {
    if (ModuleAbsent()) GTEST_SKIP() << "run without the module";
    English english;
    ReportedDesktop d;
    ASSERT_FALSE(d.program->report.rows.empty());
    d.desktop->reportViews().ShowPlot();
    QWidget* plot = d.desktop->reportViews().plotWindow();
    ASSERT_NE(plot, nullptr);
    Dl_info where{};
    ASSERT_NE(::dladdr(plot->metaObject(), &where), 0);
    EXPECT_TRUE(std::string(where.dli_fname).ends_with("/" RUVARU2_CHARTS_MODULE)) << where.dli_fname;
    EXPECT_NE(core::Tr(plot::kPlotTitle), plot::kPlotTitle) << "no English translation to check by";
    EXPECT_EQ(plot->windowTitle().toStdString(), core::Tr(plot::kPlotTitle));

    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("частоты.png"));
    const QString svg = dir.filePath(QStringLiteral("частоты.svg"));
    const QString pdf = dir.filePath(QStringLiteral("отчёт.pdf"));
    d.desktop->reportViews().SavePlotTo(png);
    d.desktop->reportViews().SavePlotTo(svg);
    d.window->SaveLabReportTo(pdf);
    EXPECT_EQ(tests::ReadFile(png.toStdString()).substr(0, 4), "\x89PNG");
    EXPECT_NE(tests::ReadFile(svg.toStdString()).find("<svg"), std::string::npos);
    EXPECT_EQ(tests::ReadFile(pdf.toStdString()).substr(0, 5), "%PDF-");
    EXPECT_TRUE(d.dialogs.messages.empty()) << d.dialogs.messages.front();
}

// A module's failure is told in the window's language, at the moment it
// is told: the reason for each fault, with the file it concerns.
TEST(ChartsModule, FailuresSpeakTheWindowsLanguage) {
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
        ModuleTable<int> loaded;
        loaded.parts = QT_TRANSLATE_NOOP("Ruvaru2", "графиков и отчётов в PDF");
        loaded.failure = {c.fault, "/m.so", "/m.so: No such file"};
        EXPECT_EQ(loaded.Failure(),
                  std::string("не удалось загрузить модуль ruvaru2 для графиков и отчётов в PDF: ") +
                      c.russian);
        English english;
        EXPECT_EQ(loaded.Failure(),
                  std::string("cannot load ruvaru2's module for plots and lab reports: ") + c.english);
    }
}

// A broken installation loses the plot, its saves and the lab report, each
// with a message naming what is missing, and nothing else.
TEST(ChartsModule, WithoutTheModuleThePlotAndTheReportSayWhatIsMissing) {
    if (!ModuleAbsent()) GTEST_SKIP() << "the module is there";
    ReportedDesktop d;
    ASSERT_FALSE(d.program->report.rows.empty());
    const std::string missing = "не удалось загрузить модуль ruvaru2 для графиков и отчётов в PDF: ";
    const auto told = [&](const std::string& message) {
        return message.find(missing) != std::string::npos &&
               message.find(RUVARU2_CHARTS_MODULE) != std::string::npos;
    };

    d.desktop->reportViews().PlotAction()->trigger();
    d.desktop->reportViews().ShowPlot();  // told again, not once only
    EXPECT_EQ(d.desktop->reportViews().plotWindow(), nullptr);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("отчёт.pdf"));
    d.window->SaveLabReportTo(pdf);
    d.window->PrintLabReport();
    EXPECT_FALSE(QFile::exists(pdf));
    ASSERT_EQ(d.dialogs.messages.size(), 4u);
    for (const std::string& message : d.dialogs.messages) EXPECT_TRUE(told(message)) << message;
    EXPECT_EQ(d.dialogs.messages[2].rfind("[Ruvaru2] " + core::Tr(kLabReportFailed), 0), 0u)
        << d.dialogs.messages[2];
    // The rest goes on: the report, the picture.
    EXPECT_NE(d.program->report.text, "");
    const QString picture = dir.filePath(QStringLiteral("p.png"));
    d.window->SavePictureTo(picture);
    EXPECT_TRUE(QFile::exists(picture));
    EXPECT_EQ(d.dialogs.messages.size(), 4u);
}

}  // namespace
}  // namespace ruvaru2::ui
