// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ruvaru2::engine {
struct LastReport;
}

namespace ruvaru2::tone {

constexpr int kSampleRate = 44100;
constexpr int kSegmentSamples = 17640;  // 0.4 s
constexpr double kSentHz = 440;
// Half of full scale.
constexpr double kAmplitude = 16384;
// The highest pitch a segment is given. A tone at or above half the sample
// rate would come out as a false, lower pitch (or as silence at exactly
// half), so a larger shift is played at this ceiling instead.
constexpr double kHighestHz = 20000;

// The pitch of each segment: 440 Hz, then 440 * T00 / dT(i) for every row
// whose dT is above 0, in order. A pitch whose size is past kHighestHz (a
// huge ratio, or one that overflows) is held at kHighestHz with its sign; a
// negative pitch (a negative T00) is the same tone with its phase running
// backwards. A pitch that is not a number is silence.
std::vector<double> SegmentPitches(const engine::LastReport& report);

// The received tone: kSegmentSamples samples per pitch at 44100 Hz, the
// phase running on across segments, faded in and out over 5 ms.
std::vector<std::int16_t> ToneSamples(const std::vector<double>& pitches);
std::vector<std::int16_t> ToneSamples(const engine::LastReport& report);

// A RIFF WAVE file of 16-bit signed mono PCM at 44100 Hz.
std::string WavBytes(const std::vector<std::int16_t>& samples);
// The received tone of a report as such a file: WavBytes(ToneSamples(report)).
std::string ToneWav(const engine::LastReport& report);

}  // namespace ruvaru2::tone
