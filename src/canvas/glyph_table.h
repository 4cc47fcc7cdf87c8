// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>

namespace ruvaru2::canvas {

// A glyph of the canvas font at one pixel a pixel, rendered at build time:
// its runs are runCount (dx, dy, length) triples from firstRun on in
// TabledRuns(), its box and advance as in Glyph.
struct TabledGlyph {
    char32_t code;
    std::uint32_t firstRun;
    std::uint16_t runCount;
    std::int8_t advance, left, right, top, bottom;
};

// Every character the embedded font has in the blocks the program prints,
// sorted by code. Characters the font lacks are not here: Qt draws them from
// whatever font the machine has, so they are rendered where the program runs.
std::span<const TabledGlyph> TabledGlyphs();
const std::int8_t* TabledRuns();
// The font's ascent at one pixel a pixel when the tables were made.
int TabledAscent();

}  // namespace ruvaru2::canvas
