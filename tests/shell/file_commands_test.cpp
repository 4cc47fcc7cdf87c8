// SPDX-License-Identifier: GPL-3.0-or-later
// The program's file commands as both front ends call them: the lab report
// saved and printed, the experiment saved and opened. What they hand the
// outputs, and what they refuse before anything reaches them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/checked.h"
#include "shell/outputs.h"
#include "shell/program.h"
#include "support/null_canvas.h"
#include "support/recording_dialogs.h"

namespace ruvaru2::tests {
namespace {

namespace fs = std::filesystem;

// Keeps what the program asks of it instead of writing or printing.
class KeptOutputs : public shell::Outputs {
public:
    // The bytes arrive as a view, so they are copied: the tests read them after the call, when the
    // caller's buffer may be gone.
    void WriteFile(const std::string& path, std::string_view bytes) override {
        files.push_back({path, std::string(bytes)});
    }
    void SavePlot(const engine::LastReport&, const std::string& path, const shell::PlotView&) override {
        files.push_back({path, "plot"});
    }
    // Adds to both lists, while printing adds to `content` alone, so the two can differ in length.
    void SaveLabReport(const shell::LabReportContent& lab, const std::string& path) override {
        files.push_back({path, "lab report"});
        content.push_back(lab);
    }
    // Answers with whatever outcome the test has put in `printed`.
    shell::Printed PrintLabReport(const shell::LabReportContent& lab) override {
        content.push_back(lab);
        return printed;
    }

    struct File {
        std::string path, bytes;
    };
    std::vector<File> files;
    // An entry refers to the program's own form, state and report, so it may be read only while
    // that program lives.
    std::vector<shell::LabReportContent> content;
    shell::Printed printed = shell::Printed::Done;
};

// Keeps what the program asks of it instead of encoding.
class KeptRecorder : public core::Recorder {
public:
    void Start(const std::string& path, double pace) override {
        started.push_back({path, pace});
        active = true;
    }
    bool Active() const override { return active; }
    // Counts every call, even one that yields no file; `hasFrames` decides the answer.
    bool Finish() override {
        ++finished;
        active = false;
        return hasFrames;
    }

    struct Started {
        std::string path;
        double pace;
    };
    std::vector<Started> started;
    bool active = false, hasFrames = true;
    int finished = 0;
};

class NoPump : public core::EventPump {
public:
    // Delivers no event, so a run started on this fixture would get no click to stop it.
    int PumpEvents() override { return 1; }
};

class NoWindows : public core::WindowHost {
public:
    void WindowOpened(core::FormId) override {}
    void WindowClosed(core::FormId) override {}
};

// The program keeps using the parts it is given, so it is declared last: it is built after them
// and destroyed before them.
struct FileCommands : testing::Test {
    NullCanvas picture1, picMain;
    RecordingDialogs dialogs;
    NoPump pump;
    NoWindows windows;
    KeptOutputs outputs;
    KeptRecorder recorder;
    shell::Program program{{picture1, picMain, dialogs, pump, windows, outputs, &recorder}};
};

// Two of the names show which ending counts: "report.pdf.png" is judged by its last extension, and
// "inputs" has none at all.
TEST_F(FileCommands, ANameOfAnotherKindIsRefusedBeforeTheOutputs) {
    const struct {
        const char* command;
        // Holds a pointer to a member function and is called with the program as its first
        // argument, so one table serves both commands.
        std::function<void(shell::Program&, const std::string&)> run;
        const char* file;
    } cases[] = {
        {"lab report", &shell::Program::SaveLabReport, "report.txt"},
        {"lab report", &shell::Program::SaveLabReport, "report.pdf.png"},
        {"experiment", &shell::Program::SaveExperiment, "inputs.pdf"},
        {"experiment", &shell::Program::SaveExperiment, "inputs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.file);
        EXPECT_THROW(c.run(program, c.file), core::Failure);
    }
    // Checked after all four refusals: had one of them reached the outputs before throwing, its
    // file would be here.
    EXPECT_TRUE(outputs.files.empty());
    // Any case of the extension is the format.
    program.SaveLabReport("REPORT.PDF");
    program.SaveExperiment("Inputs.R2S");
    EXPECT_EQ(outputs.files.size(), 2u);
}

// The report is made of what the program holds at the moment of the
// command, with or without a report printed.
TEST_F(FileCommands, TheLabReportIsTheProgramsFormStateAndReport) {
    program.SaveLabReport("lab.pdf");
    program.PrintLabReport();
    ASSERT_EQ(outputs.content.size(), 2u);
    for (const shell::LabReportContent& lab : outputs.content) {
        // Addresses are compared, not values: the report must look at the program's own objects,
        // and an equal copy would fail.
        EXPECT_EQ(&lab.form, &program.form1);
        EXPECT_EQ(&lab.state, &program.state);
        EXPECT_EQ(&lab.report, &program.report);
    }
    EXPECT_EQ(outputs.files.at(0).path, "lab.pdf");
}

// The two outcomes differ for the caller: cancelling returns quietly, a failure throws.
TEST_F(FileCommands, APrintThatFailsSaysSoAndACancelledOneNothing) {
    outputs.printed = shell::Printed::Cancelled;
    EXPECT_NO_THROW(program.PrintLabReport());
    outputs.printed = shell::Printed::Failed;
    try {
        program.PrintLabReport();
        // Reached only when nothing was thrown. The exception is caught by hand because its text
        // is checked as well as its type.
        FAIL() << "a failed print went unnoticed";
    } catch (const core::Failure& failure) {
        EXPECT_STREQ(failure.what(), "Не удалось напечатать отчет.");
    }
    // The command leaves telling the user to its caller and opens no dialog of its own.
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(FileCommands, TheSavedExperimentOpensToTheSameInputs) {
    program.form1.Text1.text = "12,5";
    program.Click(core::FormId::Form1, "Option5");  // "км", whose handler sets Label14
    program.SaveExperiment("lesson.r2s");
    ASSERT_EQ(outputs.files.size(), 1u);

    const fs::path file = fs::path(testing::TempDir()) / "file_commands_lesson.r2s";
    // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
    // before it is opened below. Binary mode keeps them exactly as the program wrote them.
    std::ofstream(file, std::ios::binary) << outputs.files[0].bytes;
    // A second program with inputs of its own, so what it shows afterwards came from the file. It
    // is given no recorder, which is optional.
    shell::Program other{{picture1, picMain, dialogs, pump, windows, outputs}};
    other.OpenExperiment(file.string());
    EXPECT_EQ(other.form1.Text1.text, "12,5");
    EXPECT_TRUE(other.form1.Option5.value);
    // The caption depends on the option, so opening must bring it along too; restoring Option5
    // alone would leave the old unit on show.
    EXPECT_EQ(other.form1.Label14.caption, program.form1.Label14.caption);
    fs::remove(file);
}

// The experiment is saved as lines of text, and a line break inside a field would split its line
// in two. The save is refused before the outputs are asked for anything.
TEST_F(FileCommands, AFieldNoLineCanCarryLeavesNoFile) {
    program.form1.Text2.text = "1\n2";
    EXPECT_THROW(program.SaveExperiment("lesson.r2s"), core::Failure);
    EXPECT_TRUE(outputs.files.empty());
}

TEST_F(FileCommands, ARefusedExperimentChangesNoInputAndNamesTheFile) {
    const fs::path file = fs::path(testing::TempDir()) / "file_commands_refused.r2s";
    // The first line could be taken by itself; the click after it is what gets the file refused.
    // Text1 must stay unchanged even so, which means the file is judged whole before any line
    // takes effect.
    std::ofstream(file, std::ios::binary) << "set Text1 7\nclick Command1\n";
    const std::string before = program.form1.Text1.text;
    const fs::path missing = fs::path(testing::TempDir()) / "file_commands_missing.r2s";
    // `missing` is never created, so the loop covers both a file with bad content and one that
    // cannot be read.
    for (const fs::path& refused : {file, missing}) {
        SCOPED_TRACE(refused.string());
        try {
            program.OpenExperiment(refused.string());
            FAIL() << "the file was taken";
        } catch (const core::Failure& failure) {
            // Only the path is looked for, which leaves the rest of the wording free to differ
            // between the two failures.
            EXPECT_NE(std::string(failure.what()).find(refused.string()), std::string::npos)
                << failure.what();
        }
        EXPECT_EQ(program.form1.Text1.text, before);
    }
    fs::remove(file);
}

}  // namespace
}  // namespace ruvaru2::tests

namespace ruvaru2::tests {
namespace {

// As with the saved files, the last extension decides: "film.mp4.txt" is refused although it
// contains ".mp4".
TEST_F(FileCommands, ARecordingOfAnotherKindIsRefusedBeforeTheRecorder) {
    for (const char* file : {"film.avi", "film", "film.mp4.txt"}) {
        SCOPED_TRACE(file);
        EXPECT_THROW(program.StartRecording(file, 2), core::Failure);
    }
    EXPECT_TRUE(recorder.started.empty());
    program.StartRecording("Film.GIF", 0.5);
    ASSERT_EQ(recorder.started.size(), 1u);
    // The capital letters are accepted, and the path reaches the recorder as it was typed.
    EXPECT_EQ(recorder.started[0].path, "Film.GIF");
    EXPECT_EQ(recorder.started[0].pace, 0.5);
}

// Stopping says whether a file was written: none when nothing was on, and
// none when the recording held no frame.
TEST_F(FileCommands, StoppingARecordingSaysWhetherItWroteAFile) {
    EXPECT_FALSE(program.StopRecording());
    // With nothing being recorded the recorder is not even asked to finish.
    EXPECT_EQ(recorder.finished, 0);
    program.StartRecording("a.mp4", 2);
    EXPECT_TRUE(program.StopRecording());
    // From here the recorder reports an empty recording, so the next stop answers false although a
    // recording was on.
    recorder.hasFrames = false;
    program.StartRecording("b.mp4", 2);
    EXPECT_FALSE(program.StopRecording());
    // Both real recordings were finished, the empty one included; the stop before them added
    // nothing.
    EXPECT_EQ(recorder.finished, 2);
}

TEST_F(FileCommands, AProgramWithoutARecorderSaysItRecordsNothing) {
    // The recorder is left out of the list, so the program has none to call.
    shell::Program bare{{picture1, picMain, dialogs, pump, windows, outputs}};
    try {
        bare.StartRecording("film.mp4", 2);
        FAIL() << "a program without a recorder started one";
    } catch (const core::Failure& failure) {
        EXPECT_STREQ(failure.what(), "эта программа не записывает анимацию");
    }
    // Starting throws, but stopping simply answers that no file was written, so a caller may stop
    // without knowing whether there is a recorder.
    EXPECT_FALSE(bare.StopRecording());
}

}  // namespace
}  // namespace ruvaru2::tests
