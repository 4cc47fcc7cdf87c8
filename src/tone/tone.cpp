#include "tone/tone.h"

#include <algorithm>
#include <bit>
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
    const std::size_t total = pitches.size() * kSegmentSamples;
    std::vector<std::int16_t> samples(total);
    // Sample n of a segment starting at phase p is sin(p + n * step). The
    // sine comes from rotating (cos, sin) by the step, set afresh from the
    // phase every kAnchor samples so rounding cannot build up; a sin() a
    // sample would cost a 99-period tone several times as much. The phase at
    // each segment's start is reduced to [0, 2 pi), so a long file keeps its
    // precision.
    constexpr int kAnchor = 1024;
    double phase = 0;
    std::size_t n = 0;
    for (double hz : pitches) {
        const double step = kTwoPi * Held(hz) / kSampleRate;
        const double cosStep = std::cos(step), sinStep = std::sin(step);
        double c = 0, si = 0;
        for (int k = 0; k < kSegmentSamples; ++k, ++n) {
            if (k % kAnchor == 0) {
                c = std::cos(phase + k * step);
                si = std::sin(phase + k * step);
            }
            double x = kAmplitude * si;
            const std::size_t fromEnd = total - 1 - n;
            if (n < kFadeSamples) x *= double(n) / kFadeSamples;
            if (fromEnd < kFadeSamples) x *= double(fromEnd) / kFadeSamples;
            samples[n] = std::int16_t(x < 0 ? x - 0.5 : x + 0.5);  // to nearest, as lround
            const double next = c * cosStep - si * sinStep;
            si = si * cosStep + c * sinStep;
            c = next;
        }
        phase = std::fmod(phase + kSegmentSamples * step, kTwoPi);
        if (phase < 0) phase += kTwoPi;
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
    if constexpr (std::endian::native == std::endian::little) {
        out.append(reinterpret_cast<const char*>(samples.data()), dataBytes);
    } else {
        for (std::int16_t s : samples) PutLe(out, std::uint16_t(s), 2);
    }
    return out;
}

}  // namespace ruvaru2::tone
