// SPDX-License-Identifier: GPL-3.0-or-later
#include "headless/run_script.h"

#include <charconv>
#include <cstdint>
#include <functional>
#include <istream>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QLocale>

#include "core/checked.h"
#include "core/echo.h"
#include "core/num_text.h"
#include "core/panel_sizes.h"
#include "core/save_formats.h"
#include "headless/gui_outputs.h"
#include "headless/headless_toolkit.h"
#include "headless/script_pump.h"
#include "headless/script_reader.h"
#include "headless/trace.h"
#include "headless/tracing_canvas.h"
#include "shell/experiment_file.h"
#include "video/recorder.h"
#include "shell/program.h"
#include "canvas/drawing_log.h"
#include "canvas/kept_image.h"
#include "canvas/text_panel.h"
#include "engine/report_table.h"

namespace ruvaru2::headless {

namespace {

using core::FormId;

// A line the runner cannot run; the script stops there.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Space and tab are also the two characters RunLine and Save split at, so trimming and splitting
// agree on what a blank is.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The match is exact, case included. An unmatched name gives nullopt, and each caller throws its
// own ScriptError.
std::optional<FormId> ParseForm(std::string_view name) {
    if (name == "Form1") return FormId::Form1;
    if (name == "Form2") return FormId::Form2;
    if (name == "Form3") return FormId::Form3;
    return std::nullopt;
}

// from_chars skips no blanks, takes no plus sign and stops at the first character that does not
// fit, so the end pointer must be checked too. With least 1, "12" gives 12; "12x" stops early, "0"
// and "-3" parse but fall below least, and a number beyond 64 bits sets r.ec, so these four throw.
std::int64_t ParseCount(std::string_view word, std::int64_t least, std::string_view what) {
    std::int64_t n = 0;
    const auto r = std::from_chars(word.data(), word.data() + word.size(), n);
    if (r.ec != std::errc() || r.ptr != word.data() + word.size() || n < least)
        throw ScriptError(std::string(what) + " must be a whole number of at least " +
                          std::to_string(least) + ", not " + core::Quoted(word));
    return n;
}

// A control as the script writes it: CONTROL of Form1 or FORM.CONTROL.
struct ControlRef {
    FormId form;
    std::string name;
    // The word as typed, for messages: "Form2.X" has the name "X", but an error quotes the whole
    // word.
    std::string written;
};

// Runs one script line at a time against the program. RunLine picks the command; a control command
// resolves its word, finds the control and checks its kind before it acts. A line that cannot be
// run throws ScriptError, which ends the script, while a command on a closed window leaves a note
// on err and the script goes on. The references must outlive the interpreter.
class Interpreter {
public:
    Interpreter(shell::Program& program, ScriptPump& pump, HeadlessDialogs& dialogs,
                Trace& trace, std::ostream& err, TracingCanvas& picture1, TracingCanvas& picMain,
                video::Recorder& recorder, double pace)
        : program_(program),
          pump_(pump),
          dialogs_(dialogs),
          trace_(trace),
          err_(err),
          picture1_(picture1),
          picMain_(picMain),
          recorder_(recorder),
          pace_(pace) {}

    // The animation's file, written when recording stops; false when there
    // was nothing to record.
    bool StopRecording();

    void RunLine(std::string_view line, int number);
    void Deliver(const ScheduledClick& click);

private:
    ControlRef Resolve(std::string_view word);
    const core::Control& Find(const ControlRef& ref, std::vector<core::Control>& controls);
    bool Clickable(const core::Control& c) const { return c.IsButton() || c.check || c.option; }
    bool OpenOrNote(const ControlRef& ref, std::string_view command);

    void Set(std::string_view rest);
    void Click(const ControlRef& ref);
    void Check(const ControlRef& ref, int value);
    void Schedule(const std::vector<std::string_view>& words);
    void Save(std::string_view rest);

    shell::Program& program_;
    ScriptPump& pump_;
    HeadlessDialogs& dialogs_;
    Trace& trace_;
    std::ostream& err_;
    TracingCanvas& picture1_;
    TracingCanvas& picMain_;
    video::Recorder& recorder_;
    double pace_;
    // Set once a recording has started, so that StopRecording can name the file in its trace
    // record or error.
    std::string recordingFile_;
    // The decimal separator the set texts were typed with ("decimal C").
    std::string typedSeparator_;
    // The line being run, for notes; Schedule copies it into the click, because the click arrives
    // when another line may be running.
    int line_ = 0;

    void Record(std::string_view rest);
};

// Splits at the first dot, so any later dot stays in the control name. Without a dot the control
// belongs to Form1. Only the window is checked here; Find checks the control.
ControlRef Interpreter::Resolve(std::string_view word) {
    const std::size_t dot = word.find('.');
    if (dot == std::string_view::npos) return {FormId::Form1, std::string(word), std::string(word)};
    const auto form = ParseForm(word.substr(0, dot));
    if (!form) throw ScriptError("unknown window " + core::Quoted(word.substr(0, dot)));
    return {*form, std::string(word.substr(dot + 1)), std::string(word)};
}

// The returned reference points into controls, which the caller owns and must keep alive while it
// uses the control. The list is fetched anew on each call.
const core::Control& Interpreter::Find(const ControlRef& ref,
                                       std::vector<core::Control>& controls) {
    controls = program_.Controls(ref.form);
    const core::Control* c = core::FindControl(controls, ref.name);
    if (!c) throw ScriptError("unknown control " + core::Quoted(ref.written));
    return *c;
}

// Callers ask this after they have checked the control, so a misspelled name stops the script even
// when its window is closed.
bool Interpreter::OpenOrNote(const ControlRef& ref, std::string_view command) {
    if (program_.IsOpen(ref.form)) return true;
    err_ << "line " << line_ << ": " << FormName(ref.form) << " is closed; " << command << ' '
         << core::Echoed(ref.written) << " does nothing\n";
    return false;
}

void Interpreter::RunLine(std::string_view line, int number) {
    line_ = number;
    std::size_t start = 0;
    while (start < line.size() && IsBlank(line[start])) ++start;
    // Blank lines and lines whose first nonblank character is # do nothing.
    if (start == line.size() || line[start] == '#') return;
    line.remove_prefix(start);

    const std::size_t end = line.find_first_of(" \t");
    const std::string_view command = line.substr(0, end);
    // Drops just the one blank after the command, so further blanks reach the commands that take
    // the rest of the line as it stands.
    const std::string_view rest = end == std::string_view::npos ? "" : line.substr(end + 1);
    // These three are handled before the line is split into words, because a field text or a file
    // name may itself contain blanks.
    if (command == "set") return Set(rest);
    if (command == "save") return Save(rest);
    if (command == "record") return Record(rest);

    const std::vector<std::string_view> words = shell::Words(line);
    // The count includes the command word, so "click CONTROL" needs 2.
    auto expect = [&](std::size_t n, const char* form) {
        if (words.size() != n) throw ScriptError(std::string("expected \"") + form + "\"");
    };
    if (command == "decimal") {
        if (words.size() != 2 || !core::IsSeparatorWord(words[1]))
            throw ScriptError("expected \"decimal C\" with one character C");
        // Affects the set lines that follow; texts already set are not converted again.
        typedSeparator_ = std::string(words[1]);
    } else if (command == "click") {
        expect(2, "click CONTROL");
        Click(Resolve(words[1]));
    } else if (command == "check" || command == "uncheck") {
        expect(2, command == "check" ? "check CONTROL" : "uncheck CONTROL");
        Check(Resolve(words[1]), command == "check" ? 1 : 0);
    } else if (command == "answer") {
        expect(2, "answer yes|no");
        if (words[1] != "yes" && words[1] != "no") throw ScriptError("expected \"answer yes|no\"");
        dialogs_.QueueAnswer(words[1] == "yes");
    } else if (command == "after" || command == "on") {
        Schedule(words);
    } else if (command == "close") {
        expect(2, "close FORM");
        const auto form = ParseForm(words[1]);
        if (!form) throw ScriptError("unknown window " + core::Quoted(words[1]));
        // No open check is made here, unlike for click and check.
        program_.CloseByUser(*form);
    } else if (command == "dump") {
        expect(2, "dump state|fields");
        if (words[1] == "state") {
            trace_.State(program_.state);
        } else if (words[1] == "fields") {
            // Closed windows are left out of the dump.
            for (FormId form : {FormId::Form1, FormId::Form2, FormId::Form3})
                if (program_.IsOpen(form)) trace_.Fields(form, program_.Controls(form));
        } else {
            throw ScriptError("expected \"dump state|fields\"");
        }
    } else {
        throw ScriptError("unknown command " + core::Quoted(command));
    }
}

void Interpreter::Set(std::string_view rest) {
    // Leading blanks of the text are kept, so a field can be given them.
    const auto [control, text] = shell::SetLineWords(rest);
    if (control.empty()) throw ScriptError("expected \"set CONTROL TEXT\"");
    const ControlRef ref = Resolve(control);
    std::vector<core::Control> controls;
    // The vector is a local copy, but c.text points at the field itself, so the assignment at the
    // end changes the program's text.
    const core::Control& c = Find(ref, controls);
    if (!c.text) throw ScriptError(core::Quoted(ref.written) + " is not a text field");
    if (!OpenOrNote(ref, "set")) return;
    c.text->text = core::WithOwnSeparator(text, typedSeparator_);
}

// Buttons, check boxes and option buttons pass; text fields and labels are an error in the script,
// not a note.
void Interpreter::Click(const ControlRef& ref) {
    std::vector<core::Control> controls;
    if (!Clickable(Find(ref, controls)))
        throw ScriptError(core::Quoted(ref.written) + " cannot be clicked");
    if (!OpenOrNote(ref, "click")) return;
    program_.Click(ref.form, ref.name);
}

void Interpreter::Check(const ControlRef& ref, int value) {
    std::vector<core::Control> controls;
    // Narrower than Click: an option button can be clicked but not checked or unchecked.
    if (!Find(ref, controls).check) throw ScriptError(core::Quoted(ref.written) + " is not a check box");
    if (!OpenOrNote(ref, value ? "check" : "uncheck")) return;
    program_.SetCheck(ref.form, ref.name, value);
}

// Both forms have five words, but the number and the fixed word trade places: "after 10 steps
// click X" has the number at index 1 and "steps" at 2, while "on period 3 click X" has "period" at
// 1 and the number at 2. The size is tested first, so the indexing below stays in range.
void Interpreter::Schedule(const std::vector<std::string_view>& words) {
    const bool afterSteps = words[0] == "after";
    const char* form = afterSteps ? "after N steps click CONTROL" : "on period N click CONTROL";
    if (words.size() != 5 || words[afterSteps ? 2 : 1] != (afterSteps ? "steps" : "period") ||
        words[3] != "click")
        throw ScriptError(std::string("expected \"") + form + "\"");
    const std::string_view count = words[afterSteps ? 1 : 2];
    // A step count starts at 1 because the click needs a later pump to deliver it; period 0 is
    // accepted.
    const std::int64_t n = afterSteps
        ? ParseCount(count, 1, "the number of steps")
        : ParseCount(count, 0, "the period");
    // Periods are compared as 32-bit numbers, so a larger one is refused here rather than cut by
    // the cast below.
    if (!afterSteps && n > std::numeric_limits<std::int32_t>::max())
        throw ScriptError("the period " + core::Quoted(count) + " is too large");
    const ControlRef ref = Resolve(words[4]);
    std::vector<core::Control> controls;
    // The control is checked now, so a wrong name is reported at the line that wrote it. Whether
    // the window is open is left to Deliver, since that can change before the click falls due.
    if (!Clickable(Find(ref, controls)))
        throw ScriptError(core::Quoted(ref.written) + " cannot be clicked");
    ScheduledClick click{ref.form, ref.name, line_};
    if (afterSteps) pump_.ClickAfter(n, std::move(click));
    else pump_.ClickOnPeriod(std::int32_t(n), std::move(click));
}

// The pump calls this through the function given to Attach, possibly in the middle of a later
// script line. The note therefore uses the line stored in the click, not line_.
void Interpreter::Deliver(const ScheduledClick& click) {
    // A window that has closed since the scheduling is no error: the click is dropped with a note.
    if (!program_.IsOpen(click.form)) {
        err_ << "line " << click.line << ": " << FormName(click.form)
             << " is closed; the scheduled click on " << FormName(click.form) << '.'
             << core::Echoed(click.control) << " does nothing\n";
        return;
    }
    program_.Click(click.form, click.control);
}

// A save refused or failed: the name once, cut if it is long, and the reason.
ScriptError SaveError(std::string_view file, const std::exception& failure) {
    return ScriptError("cannot save " + core::Quoted(file) + ": " + failure.what());
}

// Runs one save whose name must end in one of the kind's extensions.
template <class Write>
void SaveAs(core::SavedKind kind, const std::string& file, Write&& write) {
    // The format check comes first, so a name with the wrong extension never reaches the writer.
    // Only core::Failure becomes a ScriptError; any other exception passes through to RunScript,
    // which reports it as a failure of the program.
    try {
        core::CheckSaveFormat(kind, file);
        write();
    } catch (const core::Failure& failure) {
        throw SaveError(file, failure);
    }
}

// "record FILE" starts an animation of the refreshes to come, "record stop"
// writes it. A second "record FILE" writes the first one before it starts.
void Interpreter::Record(std::string_view rest) {
    while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
    if (rest.empty()) throw ScriptError("expected \"record FILE\" or \"record stop\"");
    // Only the exact word stops the recording; anything else, blanks included, is taken as a file
    // name.
    if (rest == "stop") {
        if (!StopRecording()) err_ << "line " << line_ << ": nothing to record\n";
        return;
    }
    const std::string file(rest);
    try {
        // Checked before the running animation is touched. A refused name ends the script, and
        // RunScript's closing step then writes the earlier animation.
        core::CheckSaveFormat(core::SavedKind::Animation, file);
    } catch (const core::Failure& failure) {
        throw SaveError(file, failure);
    }
    // The result is ignored: if the first animation had nothing to record, the new one still
    // starts.
    if (recorder_.Active()) StopRecording();
    try {
        program_.StartRecording(file, pace_);
    } catch (const core::Failure& failure) {
        throw SaveError(file, failure);
    }
    // Assigned last, because until here the name belongs to the earlier animation, which
    // StopRecording above reports under it.
    recordingFile_ = file;
}

// Called for "record stop", before a second recording starts and when the script ends. The trace
// record is written after the program has finished the file, so a failed write leaves an error and
// no record.
bool Interpreter::StopRecording() {
    const std::string file = recordingFile_;
    try {
        if (!program_.StopRecording()) return false;
    } catch (const core::Failure& failure) {
        throw SaveError(file, failure);
    }
    trace_.Saved("animation", file);
    return true;
}

void Interpreter::Save(std::string_view rest) {
    while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
    const std::size_t end = rest.find_first_of(" \t");
    const std::string_view canvasName = rest.substr(0, end);
    // Everything after the single blank is the file name, so it may contain blanks; a second blank
    // before it becomes part of the name.
    const std::string file(end == std::string_view::npos ? "" : rest.substr(end + 1));
    if (canvasName.empty() || file.empty()) throw ScriptError("expected \"save CANVAS FILE\"");
    if (canvasName == "report") {
        // As printed (.txt) or as its table (.csv); with no report yet, an
        // empty text or the header alone.
        SaveAs(core::SavedKind::Report, file, [&] { program_.SaveReport(file); });
        trace_.Saved("report", file);
    } else if (canvasName == "experiment") {
        SaveAs(core::SavedKind::Experiment, file, [&] { program_.SaveExperiment(file); });
        trace_.Saved("experiment", file);
    } else if (canvasName == "plot") {
        SaveAs(core::SavedKind::Plot, file, [&] { program_.SavePlot(file); });
        trace_.Saved("plot", file);
    } else if (canvasName == "sound") {
        SaveAs(core::SavedKind::Sound, file, [&] { program_.SaveTone(file); });
        trace_.Saved("sound", file);
    } else if (canvasName == "pdf") {
        // With no report yet, the conditions and the drawing.
        SaveAs(core::SavedKind::Pdf, file, [&] { program_.SaveLabReport(file); });
        trace_.Saved("pdf", file);
    } else if (canvasName == "Picture1") {
        SaveAs(core::SavedKind::Picture, file, [&] { program_.SavePicture(file); });
    } else if (canvasName == "picMain") {
        // This save goes straight to the canvas, while the other kinds are asked of the program.
        SaveAs(core::SavedKind::Picture, file, [&] { picMain_.Save(file); });
    } else {
        throw ScriptError("unknown canvas " + core::Quoted(canvasName));
    }
}

// The number locale: its separator for every number written, and its
// digits too for reading.
void UseNumberLocale(const std::string& locale) {
    // An empty name means the user's locale; Qt falls back to the C locale for a name it does not
    // know. The separator and the zero digit are passed as UTF-8 strings because either may take
    // more than one byte. With "ru_RU" the separator is a comma.
    const QLocale l = locale.empty() ? QLocale::system() : QLocale(QString::fromStdString(locale));
    core::SetDecimalSeparator(l.decimalPoint().toStdString());
    core::SetLocalZeroDigit(l.zeroDigit().toStdString());
}

}  // namespace

// Builds the program with its canvases, dialogs and pumps, starts it, then runs the script line by
// line. Many of these objects hold references to earlier ones, so the order of declaration
// matters: they are destroyed in reverse, each before what it refers to.
int RunScript(std::istream& script, std::ostream& out, std::ostream& err,
              const RunOptions& options) {
    // Before the program exists: its forms' default texts use the separator.
    UseNumberLocale(options.locale);

    Trace trace(out, options.text);
    canvas::KeptImage picture1Image(core::kPicture1Width, core::kPicture1Height);
    canvas::TextPanel picMainImage(core::kPicMainWidth, core::kPicMainHeight);
    TracingCanvas picture1(picture1Image, "Picture1", trace,
                           options.traceDrawing ? TracingCanvas::Traced::Everything
                                                : TracingCanvas::Traced::SavesOnly);
    TracingCanvas picMain(picMainImage, "picMain", trace, TracingCanvas::Traced::PrintsAndClears);
    HeadlessDialogs dialogs(trace);
    HeadlessWindows windows(trace);
    ScriptPump pump(options.maxSteps);
    // What the program draws on Picture1, kept so a lab report can draw it again.
    canvas::DrawingLog drawing(picture1, core::kPicture1Width, core::kPicture1Height);
    // Every pump looks for a refresh first, for "record".
    const engine::ExperimentState* state = nullptr;
    // The recorder is needed to build the program, yet it reads the program's state. The lambda
    // therefore captures the pointer by reference, and it must not be called before state is set
    // below.
    video::Recorder recorder(picture1Image, [&] { return drawing.Changes(); },
                      [&] { return std::pair(state->T, state->T00); });
    video::RecordingPump recordingPump(pump, recorder);
    FileOutputs outputs(&drawing);
    // The program gets the wrappers, not the inner objects: drawing passes through the log to the
    // tracing canvas and its image, and each pump goes through the recorder's pump to ScriptPump.
    shell::Program program({drawing, picMain, dialogs, recordingPump, windows, outputs, &recorder});
    state = &program.state;
    Interpreter interpreter(program, pump, dialogs, trace, err, picture1, picMain, recorder,
                            options.pace);
    // The program needs the pump when it is built, and the pump needs the program to close windows
    // and deliver clicks, so the second link is made here, before StartUp can pump events.
    pump.Attach(program, [&](const ScheduledClick& click) { interpreter.Deliver(click); });

    // Stays 0 until a line has been read; errors from the closing step are reported under the last
    // line read.
    int lineNumber = 0;
    // However the script ends, an animation still recording is written.
    auto ended = [&](int status) {
        // A failed write turns success into kScriptError but leaves kStepLimit as it is, so the
        // first cause of the ending keeps its status.
        try {
            if (recorder.Active() && !interpreter.StopRecording())
                err << "nothing to record for the animation\n";
        } catch (const ScriptError& error) {
            err << "line " << lineNumber << ": " << core::Visible(error.what()) << '\n';
            if (status == kRanToEnd) status = kScriptError;
        }
        trace.Flush();
        return status;
    };

    // The pump only raises a flag, so this is asked after StartUp and after each line. In text
    // mode the trace writes no limit record, which is why the message goes to err there.
    auto limited = [&] {
        if (!pump.LimitReached()) return false;
        trace.Limit(pump.MaxSteps());
        trace.Flush();
        if (options.text) err << "the step limit of " << pump.MaxSteps() << " was reached\n";
        return true;
    };

    program.StartUp();
    if (limited()) return ended(kStepLimit);

    ScriptReader reader(script);
    std::string line;
    for (;;) {
        try {
            if (!reader.Next(line)) break;
        } catch (const ScriptTooLong& error) {
            // The trace is flushed before the message, so that out and err appear in order when
            // both go to the same place.
            trace.Flush();
            err << "line " << reader.Number() << ": " << core::Visible(error.what()) << '\n';
            return ended(kScriptError);
        }
        const int number = reader.Number();
        lineNumber = number;
        try {
            // ScriptError is caught before std::exception, from which it derives; the other way
            // round, a mistake in the script would be reported as a failure of the program.
            interpreter.RunLine(line, number);
        } catch (const ScriptError& error) {
            trace.Flush();
            err << "line " << number << ": " << core::Visible(error.what()) << '\n';
            return ended(kScriptError);
        } catch (const std::exception& failure) {
            // A fault no handler trapped: the script cannot go on from here.
            trace.Flush();
            err << "line " << number << ": the program failed: " << core::Visible(failure.what()) << '\n';
            return ended(kScriptError);
        }
        // Tested before the next line is read: once the limit is reached, no further line runs.
        if (limited()) return ended(kStepLimit);
        // A reader following a long script sees each line's trace as it ends.
        trace.Flush();
        // An output that cannot be written ends the run: nobody sees the rest.
        if (!out) return ended(kScriptError);
    }
    return ended(kRanToEnd);
}

}  // namespace ruvaru2::headless
