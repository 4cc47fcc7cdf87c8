// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/forms.h"

namespace ruvaru2::shell {

class Program;

// A script line's words, between blanks and tabs, as the runner and an
// experiment file read them.
std::vector<std::string_view> Words(std::string_view line);

// A set line after its command, as the runner and an experiment file read
// it: the control's name (empty when there is none), and the text, all
// after the one blank that ends the name, blanks included.
struct SetWords {
    std::string_view control, text;
};
SetWords SetLineWords(std::string_view rest);

// The main window's inputs as a script that brings them back: a comment,
// a decimal line with the separator the texts are written with, a click of each group's selected option, a check or uncheck of each check
// box, then a set of each input field, last so that no handler changes a
// text after it is set. Throws Failure when a field holds a line break,
// which no script line can carry.
std::string ExperimentScript(core::Form1& form);

// One line of an experiment file, as the program replays it.
struct ExperimentStep {
    enum class Kind { Click, Check, Uncheck, Set };
    Kind kind;
    std::string control;
    std::string text;  // for Set
};

// The steps of an experiment file, or why it is not one: a line other than
// a comment, a decimal line (the texts set after it are read with its
// separator and given the locale's own), a click of a main-window option,
// a check or uncheck of one of its check boxes or a set of one of its input
// fields. Nothing is run, so a
// refused file changes nothing.
struct ExperimentRead {
    std::vector<ExperimentStep> steps;
    std::string error;  // in Russian, naming the line; empty when the file was read
};
ExperimentRead ReadExperiment(std::string_view bytes);

// The same from a file, the name taken byte for byte. A file that cannot be
// read, is not a regular file (a FIFO would never end) or is larger than
// kExperimentFileLimit gives the reason in error; the message names the
// file once.
ExperimentRead ReadExperimentFile(const std::string& path);

// Replays the steps as a script would: options and check boxes through
// their click handlers, texts as typed.
void ApplyExperiment(Program& program, const std::vector<ExperimentStep>& steps);

// "Исходные данные": the start-up example again, the main window's input
// fields, options and check boxes as they open and the transmitter's
// frequency as the start-up sets it (the presets change it). Results shown
// and the run's state stay.
void RestoreStartUpInputs(Program& program);

// A textbook example shipped with the program is an experiment file whose
// comments say what it is: "# title: ", "# shows: " (what it shows and the
// closed form it should give) and the same with "-en" for English.
struct ExampleInfo {
    std::string title, shows;
};
ExampleInfo ExampleInfoOf(std::string_view bytes, bool english);

// An example loaded as a lesson starts: the start-up inputs, the example's
// own over them, then the set-up, as "Задать T00, с" makes it.
void LoadExample(Program& program, const std::vector<ExperimentStep>& steps);

// The largest file taken for an experiment: its lines are a few hundred bytes.
inline constexpr std::size_t kExperimentFileLimit = 1 << 20;

}  // namespace ruvaru2::shell
