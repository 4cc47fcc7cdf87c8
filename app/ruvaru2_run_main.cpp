// SPDX-License-Identifier: GPL-3.0-or-later
// ruvaru2-run: the program driven by a script, headless.
#include <cerrno>
#include <cstring>
#include <ostream>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

#include <unistd.h>

#include "canvas/glyph_cache.h"
#include "core/echo.h"
#include "headless/command_line.h"
#include "headless/gui_outputs.h"
#include "headless/run_script.h"
#include "headless/stream_output.h"
#include "language/language.h"

namespace {

QtMessageHandler qtHandler = nullptr;

// Qt's note that XDG_RUNTIME_DIR is unset says nothing about the script and
// would stand before every diagnostic; everything else Qt says is passed on.
void QtMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
    if (qtHandler)
        qtHandler(type, context, message);
    else
        std::cerr << ruvaru2::core::Visible(qFormatLogMessage(type, context, message).toStdString())
                  << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    using namespace ruvaru2::headless;

    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto line = ParseCommandLine(args, error);
    if (!line) {
        ruvaru2::language::UseLanguage(ruvaru2::language::HelpLanguage({}));
        std::cerr << "ruvaru2-run: " << ruvaru2::core::Visible(error) << '\n'
                  << ruvaru2::core::Tr(kUsage);
        return kScriptError;
    }
    if (line->help || line->version) {
        ruvaru2::language::UseLanguage(ruvaru2::language::HelpLanguage(line->lang));
        FdOutput buffer(STDOUT_FILENO);
        std::ostream(&buffer) << (line->help ? ruvaru2::core::Tr(kUsage)
                                             : std::string(VersionText()));
        return CheckedExit(kRanToEnd, buffer, "standard output", std::cerr);
    }

    std::ifstream file;
    std::istream* script = &std::cin;
    // Named once, and cut like any echoed input.
    const std::string name = line->script == "-" ? "standard input" : ruvaru2::core::Echoed(line->script);
    if (line->script != "-") {
        file.open(line->script, std::ios::binary);
        if (!file) {
            std::cerr << "ruvaru2-run: cannot read " << name << ": " << std::strerror(errno) << '\n';
            return kScriptError;
        }
        script = &file;
    }

    // Qt Charts draws with Qt Widgets; none of it needs a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen screen's 96 dots an inch, for the pictures made before
    // any application exists too (their PNG files carry it).
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    qtHandler = qInstallMessageHandler(QtMessages);
    // No application object until something needs one: a plot or a lab
    // report makes it.
    SetProgramName(argv[0]);
    // The parser let only a known language through.
    ruvaru2::language::UseLanguage(
        ruvaru2::language::LanguageNamed(line->options.lang).value_or(ruvaru2::core::Language::Russian));
    // The canvas font needs the application too, where a glyph is drawn
    // from the font rather than from the built-in tables.
    ruvaru2::canvas::SetGuiStarter(StartGui);

    std::ios::sync_with_stdio(false);
    // A directory opens but cannot be read, and a read can fail further on;
    // either way the lines before it have run, and the failure throws out of
    // the script's reading loop instead of passing for its end.
    script->exceptions(std::ios::badbit);
    // The trace through a buffer that knows why a write failed.
    FdOutput traceBuffer(STDOUT_FILENO);
    std::ostream trace(&traceBuffer);
    int status = kScriptError;
    try {
        status = RunScript(*script, trace, std::cerr, line->options);
    } catch (const std::ios_base::failure& failure) {
        trace.flush();
        std::cerr << "ruvaru2-run: cannot read " << name << ": " << failure.code().message()
                  << '\n';
    }
    return CheckedExit(status, traceBuffer, "standard output", std::cerr);
}
