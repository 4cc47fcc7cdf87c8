// SPDX-License-Identifier: GPL-3.0-or-later
// "save sound" of whole runs: one segment for the sent tone and one for each
// received period, each at its Doppler pitch, the phase running on.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_trace.h"
#include "tone/peak_pitch.h"

#include "support/read_file.h"

namespace ruvaru2::tests {
namespace {

// Runs whole scripts, saves their report and sound to a scratch directory, and checks the WAV
// against the pitches computed from the CSV. DTColumn and WavSamples read the two files back, and
// PeakHz measures each segment on its own. The run has to end with status 0 before the files are
// read. A segment is 17640 samples, which at 44100 per second is 0.4 s.
constexpr std::size_t kSegment = 17640;
constexpr double kRate = 44100;

// The dT column of the report's table.
std::vector<double> DTColumn(const std::string& csv) {
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line);
    std::vector<std::string> header;
    std::istringstream h(line);
    for (std::string cell; std::getline(h, cell, ',');) header.push_back(cell);
    std::size_t column = 0;
    while (column < header.size() && header[column] != "dT") ++column;
    std::vector<double> dT;
    while (std::getline(lines, line)) {
        std::istringstream r(line);
        std::string cell;
        // Each read overwrites cell, so after column + 1 reads it holds the dT value; with dT at
        // index 2, three reads are made.
        for (std::size_t k = 0; k <= column; ++k) std::getline(r, cell, ',');
        dT.push_back(std::stod(cell));
    }
    return dT;
}

std::vector<std::int16_t> WavSamples(const std::string& bytes) {
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(bytes.substr(36, 4), "data");
    // The samples start at byte 44, after the four-byte "data" tag at 36 and its four-byte size,
    // and take two bytes each.
    std::vector<std::int16_t> samples((bytes.size() - 44) / 2);
    // Low byte first: 0x34 0x12 becomes 0x1234. Going through uint8_t keeps a low byte of 0x80 or
    // more from being sign-extended over the high one.
    for (std::size_t k = 0; k < samples.size(); ++k)
        samples[k] = std::int16_t(std::uint8_t(bytes[44 + 2 * k]) |
                                  std::uint8_t(bytes[45 + 2 * k]) << 8);
    return samples;
}

struct RunCase {
    const char* what;
    const char* script;
    std::size_t received;  // periods with dT above 0
};

const RunCase kRuns[] = {
    {"default inputs, T00 5",
     "set Text18 5\nclick Command13\non period 5 click Command2\nclick Command1\n", 3},
    {"light preset",
     "click Command11\nclick Command13\non period 5 click Command2\nclick Command1\n", 3},
};

TEST(SaveSound, EachReceivedPeriodSoundsAtItsDopplerPitch) {
    for (const RunCase& c : kRuns) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        const std::string csv = (dir / "report.csv").string();
        const std::string wav = (dir / "tone.wav").string();
        const RunTrace run = RunScriptText(std::string(c.script) + "save report " + csv +
                                           "\nsave sound " + wav + "\ndump state\n");
        ASSERT_EQ(run.status, 0) << run.err;
        // The script saves the report before the sound, so the last "saved" record is the sound's.
        EXPECT_EQ(run.Records("saved").back().Dump(),
                  R"({"op":"saved","canvas":"sound","file":")" + wav + R"("})");
        // Taken from the dumped state because only one of the scripts sets the period itself.
        const double T00 = run.Last("state")["T00"].Num();

        // The sent tone comes first, then the received periods in table order. With T00 5, a dT of
        // 4.5 gives 440 * 5 / 4.5, about 488.9 Hz, and a longer 5.5 gives 400 Hz.
        std::vector<double> pitches = {440};
        for (double dT : DTColumn(ReadFile(csv)))
            if (dT > 0) pitches.push_back(440 * T00 / dT);
        // Without this count, a run that received nothing would pass by checking the sent tone
        // alone.
        ASSERT_EQ(pitches.size(), 1 + c.received);

        const std::vector<std::int16_t> samples = WavSamples(ReadFile(wav));
        ASSERT_EQ(samples.size(), pitches.size() * kSegment);
        for (std::size_t k = 0; k < pitches.size(); ++k) {
            SCOPED_TRACE(::testing::Message() << "segment " << k << " at " << pitches[k] << " Hz");
            EXPECT_NEAR(PeakHz(&samples[k * kSegment], kSegment, kRate), pitches[k], 0.5);
            if (k == 0) continue;
            // Into a new segment no larger a step than the tone before it makes.
            const double ownStep = 16384 * 2 * std::numbers::pi * pitches[k - 1] / kRate;
            // A sine of amplitude 16384 moves at most amplitude * 2 * pi * f / rate per sample,
            // about 1027 at 440 Hz. The extra 1 allows for both samples being rounded to integers.
            // A phase restarted at the boundary could jump much further.
            EXPECT_LE(std::abs(samples[k * kSegment] - samples[k * kSegment - 1]), ownStep + 1);
        }
    }
}

TEST(SaveSound, BeforeAnyReportIsTheSentToneAlone) {
    ScratchDir dir;
    const std::string wav = (dir / "tone.wav").string();
    const RunTrace run = RunScriptText("save sound " + wav + "\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::int16_t> samples = WavSamples(ReadFile(wav));
    // No run has filled the report, so the file holds exactly one segment.
    ASSERT_EQ(samples.size(), kSegment);
    EXPECT_NEAR(PeakHz(samples.data(), kSegment, kRate), 440, 0.5);
}

TEST(SaveSound, AnUnwritablePlaceIsAScriptErrorWithNoRecord) {
    ScratchDir dir;
    // The parent directory is never created, so the file cannot be opened for writing.
    const std::string wav = (dir / "no-such-dir" / "tone.wav").string();
    const RunTrace run = RunScriptText("save sound " + wav + "\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.Records("saved").empty());
    EXPECT_NE(run.err.find("line 1: cannot save \"" + wav + "\""), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(wav));
}

}  // namespace
}  // namespace ruvaru2::tests
