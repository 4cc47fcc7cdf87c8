// SPDX-License-Identifier: GPL-3.0-or-later
#include "tone/tone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "engine/report_table.h"
#include "tone/peak_pitch.h"

namespace ruvaru2::tone {
namespace {

using tests::PeakHz;

// Checks the generated tone and its WAV encoding against pitches, sample bounds and header fields
// worked out in the tests. ReportOf builds a report from a T00 and a list of dT values,
// SegmentPitches and ToneSamples turn it into pitches and 16-bit samples, and WavBytes wraps
// samples as file bytes that Le reads back. Segment k is looked up at offset k * kSegmentSamples,
// so the tests rest on segments of equal length with the sent tone first.
engine::LastReport ReportOf(double T00, std::vector<double> dTs) {
    engine::LastReport r;
    r.T00 = T00;
    r.Nv0 = 1;
    r.v0 = 0.2;
    int i = 0;
    for (double dT : dTs) {
        engine::ReportRow row;
        row.i = ++i;
        row.dT = dT;
        r.rows.push_back(row);
    }
    return r;
}

// Starts at the highest byte and shifts down to the one at `at`, so bytes 44 AC 00 00 give 0xAC44
// = 44100. The unsigned cast keeps a char of 0x80 or more from sign-extending over the bits
// already gathered.
std::uint32_t Le(const std::string& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int k = bytes - 1; k >= 0; --k) v = v << 8 | std::uint8_t(b[at + k]);
    return v;
}

// The largest change between neighbours that a tone of this pitch can make.
double OwnStep(double hz) { return kAmplitude * 2 * std::numbers::pi * std::abs(hz) / kSampleRate; }

TEST(ToneSamples, OneSegmentForTheSentToneAndOneForEachPeriodWithPositiveDT) {
    struct Case {
        const char* what;
        std::vector<double> dTs;
        std::size_t segments;
    };
    // The count is one for the sent tone plus one for each dT above zero: {5.1, 4.9, -14.8} has
    // two of those and gives 3.
    const Case cases[] = {
        {"no rows", {}, 1},
        {"three received", {5.1, 4.9, 5.0}, 4},
        // A run stopped between two arrivals ends with a negative dT.
        {"last not received", {5.1, 4.9, -14.8}, 3},
        {"zero dT", {0, 5.0}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto samples = ToneSamples(ReportOf(5, c.dTs));
        EXPECT_EQ(samples.size(), c.segments * kSegmentSamples);
    }
}

TEST(ToneSamples, EachSegmentHasItsDopplerPitch) {
    const double T00 = 5;
    const std::vector<double> dTs = {5.0, 4.2, 6.1, -3, 2.5, 9.75};
    const auto samples = ToneSamples(ReportOf(T00, dTs));
    // With T00 = 5 a received pitch is 2200 / dT, so 4.2 gives about 523.8 Hz. The -3 row takes up
    // no segment, and 2.5 follows directly after 6.1.
    std::vector<double> expected = {440};
    for (double dT : dTs)
        if (dT > 0) expected.push_back(440 * T00 / dT);
    ASSERT_EQ(samples.size(), expected.size() * kSegmentSamples);
    for (std::size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "segment " << k);
        EXPECT_NEAR(PeakHz(&samples[k * kSegmentSamples], kSegmentSamples, kSampleRate),
                    expected[k], 0.5);
    }
}

TEST(ToneSamples, PhaseRunsOnAcrossSegmentsAtHalfScale) {
    // The pitches jump through 440, 1100, 200, 2200 and 550 Hz. A phase that started afresh at a
    // border could make a step larger than the tone's own, which the loop would catch.
    const std::vector<double> dTs = {5.0, 2.0, 11.0, 1.0, 4.0};
    const auto pitches = SegmentPitches(ReportOf(5, dTs));
    const auto samples = ToneSamples(pitches);
    int peak = 0;
    for (std::size_t n = 1; n < samples.size(); ++n) {
        const std::size_t segment = (n - 1) / kSegmentSamples;
        // The step into a sample is made at the pitch of the one before.
        ASSERT_LE(std::abs(samples[n] - samples[n - 1]), OwnStep(pitches[segment]) + 1)
            << "at sample " << n;
        peak = std::max(peak, std::abs(int(samples[n])));
    }
    EXPECT_NEAR(peak, kAmplitude, 2);
}

TEST(ToneSamples, FadesInAndOutOverFiveMilliseconds) {
    const auto samples = ToneSamples(ReportOf(5, {5.0}));
    // 5 ms at 44100 Hz is 220.5 samples, rounded up.
    const int fade = 221;
    EXPECT_EQ(samples.front(), 0);
    EXPECT_LE(std::abs(samples.back()), 1);
    for (int n = 0; n < fade; ++n) {
        EXPECT_LE(std::abs(samples[n]), kAmplitude * n / fade + 1);
        EXPECT_LE(std::abs(samples[samples.size() - 1 - n]), kAmplitude * n / fade + 1);
    }
    // A 440 Hz period is about 100 samples, so these 221 hold two whole periods and must contain a
    // crest at nearly full amplitude.
    int middle = 0;
    for (int n = fade; n < 2 * fade; ++n) middle = std::max(middle, std::abs(int(samples[n])));
    EXPECT_GT(middle, kAmplitude * 0.99);
}

TEST(ToneSamples, PitchesPastTheCeilingAreHeldThere) {
    struct Case {
        const char* what;
        double T00, dT, hz;
    };
    const Case cases[] = {
        {"ratio 100", 5, 0.05, kHighestHz},
        {"overflowing ratio", 1e300, 1e-300, kHighestHz},
        {"just below", 5, 440 * 5 / 19000.0, 19000},
        {"negative T00", -5, 10, 220},  // the same tone running backwards
        {"zero T00", 0, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto pitches = SegmentPitches(ReportOf(c.T00, {c.dT}));
        ASSERT_EQ(pitches.size(), 2u);
        EXPECT_NEAR(pitches[1], c.T00 < 0 ? -c.hz : c.hz, 1e-6);
        const auto samples = ToneSamples(pitches);
        const std::int16_t* second = &samples[kSegmentSamples];
        // At 0 Hz the phase stands still and the segment holds one value. The last 221 samples are
        // left out because the fade-out changes them.
        if (c.hz > 0)
            EXPECT_NEAR(PeakHz(second, kSegmentSamples, kSampleRate), c.hz, 0.5);
        else
            for (int n = 1; n < kSegmentSamples - 221; ++n) ASSERT_EQ(second[n], second[0]);
    }
}

TEST(WavBytes, IsAPcmWaveOfSixteenBitMonoAt44100) {
    const std::vector<std::int16_t> samples = {0, 1, -1, 32767, -32768};
    const std::string b = WavBytes(samples);
    ASSERT_EQ(b.size(), 44 + 2 * samples.size());
    EXPECT_EQ(b.substr(0, 4), "RIFF");
    // The RIFF size does not count the first 8 bytes: five samples make 54 bytes and a field of
    // 46.
    EXPECT_EQ(Le(b, 4, 4), b.size() - 8);
    EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(Le(b, 16, 4), 16u);
    EXPECT_EQ(Le(b, 20, 2), 1u);  // PCM
    EXPECT_EQ(Le(b, 22, 2), 1u);  // one channel
    EXPECT_EQ(Le(b, 24, 4), 44100u);
    EXPECT_EQ(Le(b, 28, 4), 88200u);
    EXPECT_EQ(Le(b, 32, 2), 2u);
    EXPECT_EQ(Le(b, 34, 2), 16u);
    EXPECT_EQ(b.substr(36, 4), "data");
    EXPECT_EQ(Le(b, 40, 4), 2 * samples.size());
    for (std::size_t k = 0; k < samples.size(); ++k)
        EXPECT_EQ(std::int16_t(Le(b, 44 + 2 * k, 2)), samples[k]);
}

TEST(ToneWav, IsTheWaveOfTheSamples) {
    const engine::LastReport report = ReportOf(5, {5.1, 4.9, -14.8, 2.0});
    EXPECT_EQ(ToneWav(report), WavBytes(ToneSamples(report)));
}

}  // namespace
}  // namespace ruvaru2::tone
