// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/experiment_file.h"

#include "core/field_labels.h"
#include "core/system_error.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/checked.h"
#include "core/num_text.h"
#include "core/translate.h"
#include "engine/start.h"
#include "shell/program.h"
#include "shell/texts.h"

namespace ruvaru2::shell {

namespace {

constexpr std::array<std::string_view, 7> kOutputFields{"Text13", "Text14", "Text15", "Text16",
                                                        "Text17", "Text20", "Text24"};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The text with %1, %2 ... replaced by the values, in one pass, so that a
// value holding "%2" stays as it is.
std::string Format(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t k = i + 1 < text.size() ? std::size_t(text[i + 1] - '1') : values.size();
        if (text[i] == '%' && k < values.size()) {
            out += values.begin()[k];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// A long line is shown by its start, cut between two characters, and its length.
std::string Echo(std::string_view line) {
    constexpr std::size_t kShown = 200;
    if (line.size() <= kShown) return std::string(line);
    std::size_t end = kShown;
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) --end;
    return std::string(line.substr(0, end)) +
           Format(core::Tr(kCutLineLength), {std::to_string(line.size())});
}

// A main-window control as a script names it, with or without "Form1.".
std::string_view Form1Name(std::string_view word) {
    constexpr std::string_view kPrefix = "Form1.";
    if (word.starts_with(kPrefix)) word.remove_prefix(kPrefix.size());
    return word;
}

// The step a line asks for, if it is one an experiment file may hold; a
// blank line or a comment gives a step with no control.
// `typed` is the separator of the file's decimal line, kept for the lines after it.
bool ReadLine(std::string_view line, core::Form1& form, ExperimentStep& step, std::string& typed) {
    std::size_t start = 0;
    while (start < line.size() && IsBlank(line[start])) ++start;
    step.control.clear();
    if (start == line.size() || line[start] == '#') return true;
    line.remove_prefix(start);
    const auto controls = form.Controls();
    auto find = [&](std::string_view word) { return core::FindControl(controls, Form1Name(word)); };

    const std::size_t end = line.find_first_of(" \t");
    const std::string_view command = line.substr(0, end);
    if (command == "set") {
        // As the runner reads it: the text is all after the one blank that
        // ends the control's name.
        std::string_view rest = end == std::string_view::npos ? "" : line.substr(end + 1);
        while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
        const std::size_t nameEnd = rest.find_first_of(" \t");
        const std::string_view name = rest.substr(0, nameEnd);
        const core::Control* c = find(name);
        if (!c || !c->text || !IsInputField(c->name)) return false;
        step = {ExperimentStep::Kind::Set, std::string(c->name),
                nameEnd == std::string_view::npos
                    ? ""
                    : core::WithOwnSeparator(rest.substr(nameEnd + 1), typed)};
        return true;
    }
    const auto words = Words(line);
    if (words.size() != 2) return false;
    if (command == "decimal") {
        if (!core::IsSeparatorWord(words[1])) return false;
        typed = std::string(words[1]);
        return true;
    }
    const core::Control* c = find(words[1]);
    if (!c) return false;
    if (command == "click" && c->option) {
        step = {ExperimentStep::Kind::Click, std::string(c->name), {}};
        return true;
    }
    if ((command == "check" || command == "uncheck") && c->check) {
        step = {command == "check" ? ExperimentStep::Kind::Check : ExperimentStep::Kind::Uncheck,
                std::string(c->name), {}};
        return true;
    }
    return false;
}

}  // namespace

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i])) ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

bool IsInputField(std::string_view name) {
    for (std::string_view output : kOutputFields)
        if (name == output) return false;
    return name.starts_with("Text");
}

std::string ExperimentScript(core::Form1& form) {
    std::string options, checks, fields;
    for (const core::Control& c : form.Controls()) {
        const std::string name(c.name);
        if (c.option && c.option->value) {
            options += "click " + name + '\n';
        } else if (c.check) {
            checks += (c.check->value ? "check " : "uncheck ") + name + '\n';
        } else if (c.text && IsInputField(c.name)) {
            const std::string& text = c.text->text;
            if (text.find_first_of("\r\n") != std::string::npos) {
                // The field as its label calls it, which is what the user sees.
                const core::FieldLabel* row = core::FindFieldLabel(name);
                const std::string label = !row ? name
                    : row->label        ? core::Tr(row->label)
                                        : form.Label14.caption;
                throw core::Failure(Format(core::Tr(kLineBreakInField), {label}));
            }
            fields += "set " + name + (text.empty() ? "" : " " + text) + '\n';
        }
    }
    // The separator the texts are written with, so that another locale
    // reads the same numbers.
    return core::Tr(kExperimentHeader) + "\ndecimal " + core::DecimalSeparator() + '\n' + options +
           checks + fields;
}

ExperimentRead ReadExperiment(std::string_view bytes) {
    ExperimentRead read;
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    core::Form1 names;
    std::string typed;
    int number = 0;
    while (!bytes.empty()) {
        // A line ends at LF, CR LF or a lone CR.
        const std::size_t end = bytes.find_first_of("\r\n");
        const std::string_view line = bytes.substr(0, end);
        if (end == std::string_view::npos) bytes = {};
        else bytes.remove_prefix(end + (bytes.substr(end, 2) == "\r\n" ? 2 : 1));
        ++number;
        ExperimentStep step;
        if (!ReadLine(line, names, step, typed)) {
            read.steps.clear();
            read.error =
                Format(core::Tr(kNotAnExperimentLine), {std::to_string(number), Echo(line)});
            return read;
        }
        if (!step.control.empty()) read.steps.push_back(std::move(step));
    }
    return read;
}

ExperimentRead ReadExperimentFile(const std::string& path) {
    ExperimentRead read;
    auto fail = [&](const std::string& reason) {
        read.error = Format(core::Tr(kExperimentUnreadable), {path, reason});
        return read;
    };
    // Non-blocking, so that opening a FIFO returns at once; it is refused below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return fail(core::SystemReason(errno));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } const closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return fail(core::SystemReason(errno));
    if (!S_ISREG(st.st_mode)) return fail(core::Tr(kNotARegularFile));
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(core::SystemReason(errno));
        if (n == 0) break;
        bytes.append(buffer, std::size_t(n));
        if (bytes.size() > kExperimentFileLimit) return fail(core::Tr(kExperimentTooLarge));
    }
    read = ReadExperiment(bytes);
    if (!read.error.empty())
        read.error = Format(core::Tr(kExperimentRefused), {path, read.error});
    return read;
}

void ApplyExperiment(Program& program, const std::vector<ExperimentStep>& steps) {
    using Kind = ExperimentStep::Kind;
    for (const ExperimentStep& step : steps) {
        switch (step.kind) {
            case Kind::Click: program.Click(core::FormId::Form1, step.control); break;
            case Kind::Check: program.SetCheck(core::FormId::Form1, step.control, 1); break;
            case Kind::Uncheck: program.SetCheck(core::FormId::Form1, step.control, 0); break;
            case Kind::Set: {
                const auto controls = program.form1.Controls();
                const core::Control* c = core::FindControl(controls, step.control);
                if (c && c->text) c->text->text = step.text;
                break;
            }
        }
    }
}

void RestoreStartUpInputs(Program& program) {
    core::Form1 fresh;
    ApplyExperiment(program, ReadExperiment(ExperimentScript(fresh)).steps);
    // The unit's handler writes its caption without the blank the window opens with.
    program.form1.Label14 = fresh.Label14;
    program.state.v0 = engine::kStartUpV0;
}

ExampleInfo ExampleInfoOf(std::string_view bytes, bool english) {
    ExampleInfo info;
    const std::string suffix = english ? "-en: " : ": ";
    const std::string title = "# title" + suffix, shows = "# shows" + suffix;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes = end == std::string_view::npos ? std::string_view{} : bytes.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.starts_with(title)) info.title = line.substr(title.size());
        if (line.starts_with(shows)) info.shows = line.substr(shows.size());
    }
    return info;
}

void LoadExample(Program& program, const std::vector<ExperimentStep>& steps) {
    RestoreStartUpInputs(program);
    ApplyExperiment(program, steps);
    program.Click(core::FormId::Form1, "Command13");
}

}  // namespace ruvaru2::shell
