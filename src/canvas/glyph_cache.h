// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class QFont;

namespace ruvaru2::canvas {

// Called once before the first glyph is drawn from the font when no
// QGuiApplication exists: a program without one (the runner) starts what the
// font needs here.
using GuiStarter = void (*)();
void SetGuiStarter(GuiStarter starter);

// One character of the canvas font as a 1-bit mask: horizontal runs of set
// pixels relative to the pen, whose y is the top of the text line.
struct Glyph {
    struct Run {
        std::int16_t dx, dy, length;
    };
    int advance = 0;
    std::vector<Run> runs;
    // The box of the runs, empty (left > right) for a blank.
    int left = 0, right = -1, top = 0, bottom = -1;
};

struct GlyphTables;

// Renders each character once with the canvas font, or takes it from the
// tables made at build time, and keeps its mask, so text is composited by
// pixel writes instead of a QPainter call per label.
class GlyphCache {
public:
    // At a ratio above 1 the masks are drawn that many device pixels a
    // pixel, with every run, box and advance in device pixels. At one the
    // glyphs come from the tables where they have them; without tables every
    // glyph is rendered from the font.
    explicit GlyphCache(int ratio = 1, const GlyphTables* tables = nullptr);
    ~GlyphCache();

    const Glyph& Find(char32_t code) {
        if (code < kDirect) {
            if (!direct_[code]) direct_[code] = Make(code);
            return *direct_[code];
        }
        auto& slot = others_[code];
        if (!slot) slot = Make(code);
        return *slot;
    }

    // DejaVu Sans at 11 pixels, from the program's own copy of the font.
    // Starts the GUI through the starter first if none runs yet.
    static QFont TextFont();

    // A mask reaches at most this far out of its pen box (advance wide, one
    // text line high): accents above the line, tails past the advance.
    static constexpr int kMargin = 8;

private:
    // Latin and Cyrillic, everything the program prints, by index.
    static constexpr char32_t kDirect = 0x500;

    std::unique_ptr<Glyph> Make(char32_t code);
    std::unique_ptr<Glyph> Render(char32_t code);

    // Made at the first render, so a cache costs no font until it draws.
    std::unique_ptr<QFont> font_;
    int ascent_ = 0;
    int ratio_ = 1;
    const GlyphTables* tables_ = nullptr;
    std::array<std::unique_ptr<Glyph>, kDirect> direct_;
    std::unordered_map<char32_t, std::unique_ptr<Glyph>> others_;
};

}  // namespace ruvaru2::canvas
