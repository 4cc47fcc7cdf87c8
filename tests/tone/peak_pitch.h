// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <numbers>
#include <vector>

namespace ruvaru2::tests {

// The frequency of the strongest sinusoid in a block of samples, to well
// under 0.1 Hz for a 0.4 s block: a Hann window, a zero-padded FFT for the
// peak's bin, then a golden-section search of the spectrum around it.
inline double PeakHz(const std::int16_t* x, std::size_t n, double rate) {
    const double pi = std::numbers::pi;
    std::vector<double> w(n);
    for (std::size_t k = 0; k < n; ++k)
        w[k] = x[k] * (0.5 - 0.5 * std::cos(2 * pi * double(k) / double(n - 1)));

    std::size_t size = 1;
    while (size < 4 * n) size *= 2;
    std::vector<std::complex<double>> a(size);
    for (std::size_t k = 0; k < n; ++k) a[k] = w[k];
    for (std::size_t i = 1, j = 0; i < size; ++i) {
        std::size_t bit = size >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= size; len *= 2) {
        const std::complex<double> root = std::polar(1.0, -2 * pi / double(len));
        for (std::size_t i = 0; i < size; i += len) {
            std::complex<double> t = 1;
            for (std::size_t k = 0; k < len / 2; ++k, t *= root) {
                const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * t;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
    std::size_t best = 1;
    for (std::size_t k = 1; k < size / 2; ++k)
        if (std::abs(a[k]) > std::abs(a[best])) best = k;

    const auto power = [&](double hz) {
        std::complex<double> sum = 0;
        const std::complex<double> step = std::polar(1.0, -2 * pi * hz / rate);
        std::complex<double> t = 1;
        for (std::size_t k = 0; k < n; ++k, t *= step) sum += w[k] * t;
        return std::norm(sum);
    };
    const double bin = rate / double(size);
    double lo = (double(best) - 1) * bin, hi = (double(best) + 1) * bin;
    const double g = (std::sqrt(5.0) - 1) / 2;
    for (int it = 0; it < 40; ++it) {
        const double m1 = hi - g * (hi - lo), m2 = lo + g * (hi - lo);
        if (power(m1) < power(m2)) lo = m1;
        else hi = m2;
    }
    return (lo + hi) / 2;
}

}  // namespace ruvaru2::tests
