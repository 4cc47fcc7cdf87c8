// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>

namespace ruvaru2::canvas {

// A glyph of the canvas font at one pixel a pixel, rendered at build time:
// its runs are runCount (dx, dy, length) triples from firstRun on in
// the tables' runs, its box and advance as in Glyph.
struct TabledGlyph {
    char32_t code;
    std::uint32_t firstRun;
    std::uint16_t runCount;
    std::int8_t advance, left, right, top, bottom;
};

struct GlyphTables {
    // Sorted by code.
    std::span<const TabledGlyph> glyphs;
    const std::int8_t* runs;
    // The font's ascent at one pixel a pixel when the tables were made.
    int ascent;
};

// Every character the embedded font has in the blocks the program prints,
// made at build time. Characters the font lacks are not here: Qt draws them
// from whatever font the machine has, so they are rendered where the program
// runs.
const GlyphTables& BuiltInGlyphs();

}  // namespace ruvaru2::canvas
