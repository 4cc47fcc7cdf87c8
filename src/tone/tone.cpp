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

std::vector<std::int16_t> ToneSamples(const std::vector<double>& pitches) {
    std::vector<std::int16_t> samples;
    samples.reserve(pitches.size() * kSegmentSamples);
    const std::size_t total = pitches.size() * kSegmentSamples;
    // The phase stays in [0, 2 pi): a long file keeps its precision, and a
    // step is below 2 pi in size, so one correction a sample suffices.
    double phase = 0;
    for (double hz : pitches) {
        const double step = kTwoPi * Held(hz) / kSampleRate;
        for (int k = 0; k < kSegmentSamples; ++k) {
            const std::size_t n = samples.size();
            double gain = 1;
            if (n < kFadeSamples) gain = double(n) / kFadeSamples;
            const std::size_t fromEnd = total - 1 - n;
            if (fromEnd < kFadeSamples) gain = std::min(gain, double(fromEnd) / kFadeSamples);
            samples.push_back(std::int16_t(std::lround(kAmplitude * gain * std::sin(phase))));
            phase += step;
            if (phase >= kTwoPi) phase -= kTwoPi;
            else if (phase < 0) phase += kTwoPi;
        }
    }
    return samples;
}

std::vector<std::int16_t> ToneSamples(const engine::LastReport& report) {
    return ToneSamples(SegmentPitches(report));
}

std::string WavBytes(const std::vector<std::int16_t>& samples) {
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    PutLe(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLe(out, 16, 4);                   // the fmt chunk's size
    PutLe(out, 1, 2);                    // PCM
    PutLe(out, 1, 2);                    // mono
    PutLe(out, kSampleRate, 4);
    PutLe(out, kSampleRate * 2, 4);      // bytes a second
    PutLe(out, 2, 2);                    // bytes a frame
    PutLe(out, 16, 2);                   // bits a sample
    out += "data";
    PutLe(out, dataBytes, 4);
    for (std::int16_t s : samples) PutLe(out, std::uint16_t(s), 2);
    return out;
}

}  // namespace ruvaru2::tone
