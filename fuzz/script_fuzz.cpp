// SPDX-License-Identifier: GPL-3.0-or-later
// The runner's script reader takes any text: every run returns with one of
// its exit statuses, and every trace line is one JSON object in UTF-8 (or,
// with --text, anything a person reads).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

#include <QByteArray>
#include <QApplication>
#include <QString>

#include "headless/run_script.h"
#include "support/json.h"

namespace {

using namespace ruvaru2;

void Require(bool holds) {
    if (!holds) std::abort();
}

bool IsUtf8(std::string_view line) {
    const QByteArray bytes(line.data(), qsizetype(line.size()));
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

void CheckTrace(const std::string& out) {
    std::size_t start = 0;
    while (start < out.size()) {
        const std::size_t end = out.find('\n', start);
        Require(end != std::string::npos);  // every record ends its line
        const std::string_view line(out.data() + start, end - start);
        Require(IsUtf8(line));
        try {
            Require(tests::ParseJson(line).IsObject());
        } catch (const tests::JsonError&) {
            Require(false);
        }
        start = end + 1;
    }
}

// Saved pictures land in a scratch directory of their own, the working
// directory only while a script runs (libFuzzer's own paths may be relative)
// and emptied after each input.
std::filesystem::path scratch;
std::filesystem::path home;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A QApplication, as in ruvaru2-run: the plot draws with Qt Widgets.
    // Never destroyed: libFuzzer leaves by exit(), after Qt's thread storage
    // is gone.
    static int qtArgc = 1;
    new QApplication(qtArgc, *argv);
    (void)argc;
    scratch = std::filesystem::temp_directory_path() /
              ("ruvaru2-script-fuzz-" + std::to_string(QCoreApplication::applicationPid()));
    std::filesystem::create_directories(scratch);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(scratch, ignored);
    });
    home = std::filesystem::current_path();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // A slash could name a file outside the scratch directory.
    if (text.find('/') != std::string_view::npos) return -1;

    std::istringstream script{std::string(text)};
    std::ostringstream out, err;
    // A first comment line may choose the other trace modes or a locale with
    // digits of its own; to the runner it is a comment like any other.
    headless::RunOptions options;
    options.locale = text.starts_with("# ar_EG\n") ? "ar_EG" : "ru_RU";
    options.maxSteps = 300;
    options.text = text.starts_with("# text\n");
    options.traceDrawing = text.starts_with("# drawing\n");
    std::filesystem::current_path(scratch);
    const int status = headless::RunScript(script, out, err, options);
    std::filesystem::current_path(home);
    Require(status == headless::kRanToEnd || status == headless::kScriptError ||
            status == headless::kStepLimit);
    if (status == headless::kScriptError) Require(!err.str().empty());
    if (!options.text) CheckTrace(out.str());

    for (const auto& entry : std::filesystem::directory_iterator(scratch))
        std::filesystem::remove_all(entry.path());
    return 0;
}
