// SPDX-License-Identifier: GPL-3.0-or-later
#include "tone/tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/report_table.h"

namespace ruvaru2::tone {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr int kFadeSamples = 221;  // 5 ms at 44100 Hz, rounded up

double Held(double hz) {
    if (std::isnan(hz)) return 0;
    return std::clamp(hz, -kHighestHz, kHighestHz);
}

void PutLe(std::string& out, std::uint32_t value, int bytes) {
    for (int k = 0; k < bytes; ++k) out.push_back(char((value >> (8 * k)) & 0xFF));
}

// The 44 bytes before the samples, with room reserved for them.
std::string WavHeader(std::size_t samples) {
    const std::uint32_t dataBytes = std::uint32_t(samples * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    PutLe(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLe(out, 16, 4);               // the fmt chunk's size
    PutLe(out, 1, 2);                // PCM
    PutLe(out, 1, 2);                // mono
    PutLe(out, kSampleRate, 4);
    PutLe(out, kSampleRate * 2, 4);  // bytes a second
    PutLe(out, 2, 2);                // bytes a frame
    PutLe(out, 16, 2);               // bits a sample
    out += "data";
    PutLe(out, dataBytes, 4);
    return out;
}

}  // namespace

std::vector<double> SegmentPitches(const engine::LastReport& report) {
    std::vector<double> pitches{kSentHz};
    for (const engine::ReportRow& row : report.rows) {
        if (!(row.dT > 0)) continue;
        // T00 / dT can overflow to infinity for a tiny dT; the clamp holds it.
        pitches.push_back(Held(kSentHz * (report.T00 / row.dT)));
    }
    return pitches;
}

namespace {

// Writes the tone's samples through put(index, sample), as a vector or the
// bytes of a file keep them.
template <class Put>
void MakeTone(const std::vector<double>& pitches, Put&& put) {
    if (pitches.empty()) return;
    const std::size_t total = pitches.size() * kSegmentSamples;
    const auto toNearest = [](double x) { return std::int16_t(x < 0 ? x - 0.5 : x + 0.5); };
    // Sample k of a segment starting at phase p is sin(p + k * step). The
    // phase at each segment's start is reduced to [0, 2 pi), so a long file
    // keeps its precision.
    double phase = 0;
    double lastStart = 0, lastStep = 0;
    std::size_t at = 0;
    for (double hz : pitches) {
        const double step = kTwoPi * Held(hz) / kSampleRate;
        for (int k = 0; k < kSegmentSamples; ++k)
            put(at + std::size_t(k), toNearest(kAmplitude * std::sin(phase + k * step)));
        at += kSegmentSamples;
        lastStart = phase;
        lastStep = step;
        phase = std::fmod(phase + kSegmentSamples * step, kTwoPi);
        if (phase < 0) phase += kTwoPi;
    }
    // The fades lie inside the first and the last segment, which may be
    // one: a segment is far longer than both.
    static_assert(kSegmentSamples > 2 * kFadeSamples);
    const double firstStep = kTwoPi * Held(pitches.front()) / kSampleRate;
    for (int k = 0; k < kFadeSamples; ++k) {
        const double gain = double(k) / kFadeSamples;
        put(std::size_t(k), toNearest(kAmplitude * gain * std::sin(k * firstStep)));
        const double lastPhase = lastStart + (kSegmentSamples - 1 - k) * lastStep;
        put(total - 1 - std::size_t(k), toNearest(kAmplitude * gain * std::sin(lastPhase)));
    }
}

}  // namespace

std::vector<std::int16_t> ToneSamples(const std::vector<double>& pitches) {
    std::vector<std::int16_t> samples(pitches.size() * kSegmentSamples);
    MakeTone(pitches, [&](std::size_t n, std::int16_t x) { samples[n] = x; });
    return samples;
}

std::vector<std::int16_t> ToneSamples(const engine::LastReport& report) {
    return ToneSamples(SegmentPitches(report));
}

std::string WavBytes(const std::vector<std::int16_t>& samples) {
    std::string out = WavHeader(samples.size());
    for (std::int16_t x : samples) PutLe(out, std::uint16_t(x), 2);
    return out;
}

std::string ToneWav(const engine::LastReport& report) {
    const std::vector<double> pitches = SegmentPitches(report);
    const std::size_t count = pitches.size() * kSegmentSamples;
    std::string out = WavHeader(count);
    out.resize(out.size() + 2 * count);
    // Straight into the file's bytes: a 99-period tone is 3.5 MB, and a
    // vector first would double the memory touched.
    char* data = out.data() + 44;
    MakeTone(pitches, [data](std::size_t n, std::int16_t x) {
        const auto u = std::uint16_t(x);
        data[2 * n] = char(u & 0xFF);
        data[2 * n + 1] = char(u >> 8);
    });
    return out;
}

}  // namespace ruvaru2::tone
