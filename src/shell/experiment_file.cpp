// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/experiment_file.h"

#include "core/echo.h"
#include "core/system_error.h"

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
#include "core/window_fields.h"
#include "engine/start.h"
#include "shell/program.h"
#include "shell/texts.h"

namespace ruvaru2::shell {

namespace {

// Writes the main window's inputs as a line-based script, and reads such a script back into steps
// that are replayed on the program. Text goes through ReadLine one line at a time, checked against
// the controls of a scratch form, and the steps reach the program only through ApplyExperiment,
// after the whole text has been accepted. Restoring the start-up inputs and loading an example use
// the same path, so the click handlers run for them too.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The text with %1, %2 ... replaced by the values, in one pass, so that a
// value holding "%2" stays as it is.
std::string Format(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The index is a single digit less one: "%1" gives 0. A character below '1' wraps to a
        // huge unsigned value and a last '%' gets values.size(), so both fail the test below and
        // are copied as they stand. "%12" is the first value followed by a 2.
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
    // An empty control with a true result tells ReadExperiment there is nothing to replay; blank
    // lines, comments and decimal lines all return that way.
    step.control.clear();
    if (start == line.size() || line[start] == '#') return true;
    line.remove_prefix(start);
    const auto controls = form.Controls();
    auto find = [&](std::string_view word) { return core::FindControl(controls, Form1Name(word)); };

    const std::size_t end = line.find_first_of(" \t");
    const std::string_view command = line.substr(0, end);
    if (command == "set") {
        // Split apart from the other commands, since a field's text may hold blanks that Words
        // would drop.
        const SetWords set = SetLineWords(end == std::string_view::npos ? "" : line.substr(end + 1));
        const core::Control* c = find(set.control);
        // A text box that only shows results is refused, so a file can set nothing but inputs.
        if (!c || !c->text || !core::IsInputField(c->name)) return false;
        // The typed separator is the one from the last decimal line above this one, and empty
        // while there has been none.
        step = {ExperimentStep::Kind::Set, std::string(c->name), core::WithOwnSeparator(set.text, typed)};
        return true;
    }
    const auto words = Words(line);
    // The commands from here on take exactly one word; a missing or extra one refuses the line.
    if (words.size() != 2) return false;
    if (command == "decimal") {
        if (!core::IsSeparatorWord(words[1])) return false;
        typed = std::string(words[1]);
        return true;
    }
    const core::Control* c = find(words[1]);
    if (!c) return false;
    // The command must suit the control: a click on a check box is refused, because its result
    // would depend on the box's earlier state.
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

// The words are views into the line and live no longer than its characters. A run of blanks
// separates like a single one, and a blank line gives no words.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i])) ++i;
        // Trailing blanks leave an empty run here, which is not a word.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// Blanks before the name are skipped, but only one after it: "Text1  5" gives the control "Text1"
// and the text " 5". With no blank after the name the text is empty. Both parts are views, so the
// caller's line must outlive them.
SetWords SetLineWords(std::string_view rest) {
    while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
    const std::size_t end = rest.find_first_of(" \t");
    return {rest.substr(0, end), end == std::string_view::npos ? "" : rest.substr(end + 1)};
}

std::string ExperimentScript(core::Form1& form) {
    // Collected apart so that the script's order is options, checks, fields, whatever order the
    // form lists its controls in.
    std::string options, checks, fields;
    for (const core::Control& c : form.Controls()) {
        const std::string name(c.name);
        // Only a selected option is written; clicking it on replay deselects the rest of its
        // group.
        if (c.option && c.option->value) {
            options += "click " + name + '\n';
        } else if (c.check) {
            // Both states are written, so a replay also clears boxes that happen to be checked.
            checks += (c.check->value ? "check " : "uncheck ") + name + '\n';
        } else if (c.text && core::IsInputField(c.name)) {
            const std::string& text = c.text->text;
            if (text.find_first_of("\r\n") != std::string::npos) {
                // The field as its label calls it, which is what the user sees.
                const core::FieldRow* row = core::FindField(core::kForm1Fields, name);
                // A field outside the table is called by its control name. A row without a label
                // takes the caption of Label14, which changes with the unit.
                const std::string label = !row ? name
                    : row->label        ? core::Tr(row->label)
                                        : form.Label14.caption;
                throw core::Failure(Format(core::Tr(kLineBreakInField), {label}));
            }
            // An empty field is written as the bare name, which SetLineWords reads back as an
            // empty text. Otherwise one blank separates, so blanks that open the text survive.
            fields += "set " + name + (text.empty() ? "" : " " + text) + '\n';
        }
    }
    // The separator the texts are written with, so that another locale
    // reads the same numbers.
    return core::Tr(kExperimentHeader) + "\ndecimal " + core::DecimalSeparator() + '\n' + options +
           checks + fields;
}

// Stops at the first line that is refused and reports its number, counted from 1 with blanks and
// comments included. The separator set by a decimal line carries over to the lines below it.
ExperimentRead ReadExperiment(std::string_view bytes) {
    ExperimentRead read;
    // A UTF-8 byte order mark would otherwise become part of the first line and get it refused.
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    // A scratch form, used only to look up which controls exist and of what kind.
    core::Form1 names;
    std::string typed;
    int number = 0;
    while (!bytes.empty()) {
        // A line ends at LF, CR LF or a lone CR.
        const std::size_t end = bytes.find_first_of("\r\n");
        const std::string_view line = bytes.substr(0, end);
        // CR LF is removed as a pair; taken one by one it would count as two lines and shift the
        // number in the error.
        if (end == std::string_view::npos) bytes = {};
        else bytes.remove_prefix(end + (bytes.substr(end, 2) == "\r\n" ? 2 : 1));
        ++number;
        ExperimentStep step;
        if (!ReadLine(line, names, step, typed)) {
            // Drops the steps already read, so a caller never sees part of a refused file.
            read.steps.clear();
            read.error =
                Format(core::Tr(kNotAnExperimentLine),
                       {std::to_string(number), core::Echoed(line, core::Tr(kCutLineLength))});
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
    // errno is turned into text at once, before another call can change it.
    if (fd < 0) return fail(core::SystemReason(errno));
    // Closes the descriptor on every return below, failures included.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } const closer{fd};
    struct stat st {};
    // Asks the open descriptor and not the path, so the file checked is the file read even if the
    // name is replaced meanwhile.
    if (::fstat(fd, &st) != 0) return fail(core::SystemReason(errno));
    if (!S_ISREG(st.st_mode)) return fail(core::Tr(kNotARegularFile));
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the read before any byte came; the read is simply repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(core::SystemReason(errno));
        if (n == 0) break;
        bytes.append(buffer, std::size_t(n));
        // Checked as the bytes arrive, so memory stays within the limit plus one buffer even when
        // the file grows during the read. A file of exactly 1048576 bytes is accepted.
        if (bytes.size() > kExperimentFileLimit) return fail(core::Tr(kExperimentTooLarge));
    }
    read = ReadExperiment(bytes);
    if (!read.error.empty())
        read.error = Format(core::Tr(kExperimentRefused), {path, read.error});
    return read;
}

// Runs the steps in their given order. Clicks and checks go through Program so that their handlers
// run, while a text is written straight into its field. A step whose control is not found does
// nothing.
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
    // A fresh form written out and replayed gives the start-up inputs without a second list of
    // them to keep in step.
    ApplyExperiment(program, ReadExperiment(ExperimentScript(fresh)).steps);
    // The unit's handler writes its caption without the blank the window opens with.
    program.form1.Label14 = fresh.Label14;
    // The frequency has no field, so no script carries it and it is set by hand.
    program.state.v0 = engine::kStartUpV0;
}

// The language suffix is part of the prefix searched for, so "# title: " does not match a "#
// title-en: " line. A text that is absent stays empty, and a repeated one takes its last line.
ExampleInfo ExampleInfoOf(std::string_view bytes, bool english) {
    ExampleInfo info;
    const std::string suffix = english ? "-en: " : ": ";
    const std::string title = "# title" + suffix, shows = "# shows" + suffix;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes = end == std::string_view::npos ? std::string_view{} : bytes.substr(end + 1);
        // Lines are split at LF only, so the CR of a CR LF ending is taken off here.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.starts_with(title)) info.title = line.substr(title.size());
        if (line.starts_with(shows)) info.shows = line.substr(shows.size());
    }
    return info;
}

// The order matters: restoring first gives every input the example leaves out its start-up value,
// whatever was typed before, and the set-up comes last because it reads the finished fields.
void LoadExample(Program& program, const std::vector<ExperimentStep>& steps) {
    RestoreStartUpInputs(program);
    ApplyExperiment(program, steps);
    program.Click(core::FormId::Form1, "Command13");
}

}  // namespace ruvaru2::shell
