// SPDX-License-Identifier: GPL-3.0-or-later
// Run at build time: renders the canvas font's glyphs through the glyph
// cache, as the program would at one pixel a pixel, and writes them as
// constant tables, so that a program drawing text needs no font at run time.
//
//   glyph_tables_gen OUTPUT.cpp
#include "canvas/glyph_cache.h"
#include "canvas/glyph_table.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QFontInfo>
#include <QGuiApplication>
#include <QRawFont>

namespace ruvaru2::canvas {

namespace {

// What the program prints: Latin, Greek and Cyrillic; punctuation, super-
// and subscripts, currency, letterlike symbols, number forms, arrows and
// mathematical operators.
constexpr struct {
    char32_t first, last;
} kBlocks[] = {{0x20, 0x4FF}, {0x2000, 0x22FF}};

bool Fits(int value) { return value >= -128 && value <= 127; }

}  // namespace
}  // namespace ruvaru2::canvas

int main(int argc, char** argv) {
    using namespace ruvaru2::canvas;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp\n", argv[0]);
        return 2;
    }
    const std::string output = argv[1];
    QGuiApplication app(argc, argv);

    // The font the cache draws with must be the embedded one, or the tables
    // would hold another font's pixels.
    const QFont font = GlyphCache::TextFont();
    QFile file(QStringLiteral(":/ruvaru2/fonts/DejaVuSans.ttf"));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "glyph_tables_gen: the embedded font cannot be read\n");
        return 1;
    }
    const QRawFont raw(file.readAll(), font.pixelSize(), font.hintingPreference());
    if (!raw.isValid() || QFontInfo(font).family() != raw.familyName()) {
        std::fprintf(stderr, "glyph_tables_gen: the canvas font is not the embedded font\n");
        return 1;
    }

    GlyphCache cache(1);
    std::ostringstream glyphs, runs;
    std::uint32_t runCount = 0;
    int count = 0;
    for (const auto& block : kBlocks) {
        for (char32_t code = block.first; code <= block.last; ++code) {
            // Control characters take no font; those the font lacks come
            // from another font where the program runs.
            if (code == 0x7F || !raw.supportsCharacter(code)) continue;
            const Glyph& glyph = cache.Find(code);
            bool fits = Fits(glyph.advance) && Fits(glyph.left) && Fits(glyph.right) &&
                        Fits(glyph.top) && Fits(glyph.bottom) && glyph.runs.size() <= 0xFFFF;
            for (const Glyph::Run& run : glyph.runs) {
                fits = fits && Fits(run.dx) && Fits(run.dy) && Fits(run.length);
                runs << run.dx << ',' << run.dy << ',' << run.length << ',';
            }
            if (!fits) {
                std::fprintf(stderr, "glyph_tables_gen: U+%04X does not fit the tables\n",
                             static_cast<unsigned>(code));
                return 1;
            }
            runs << '\n';
            glyphs << "{0x" << std::hex << static_cast<unsigned>(code) << std::dec << ','
                   << runCount << ',' << glyph.runs.size() << ',' << glyph.advance << ','
                   << glyph.left << ',' << glyph.right << ',' << glyph.top << ','
                   << glyph.bottom << "},\n";
            runCount += static_cast<std::uint32_t>(glyph.runs.size());
            ++count;
        }
    }

    const std::string temporary = output + ".part";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << "// Made by glyph_tables_gen from the embedded DejaVu Sans: " << count
            << " glyphs, " << runCount << " runs.\n"
            << "#include \"canvas/glyph_table.h\"\n\n"
            << "namespace ruvaru2::canvas {\nnamespace {\n\n"
            << "constexpr std::int8_t kRuns[] = {\n" << runs.str() << "0};\n\n"
            << "constexpr TabledGlyph kGlyphs[] = {\n" << glyphs.str() << "};\n\n"
            << "}  // namespace\n\n"
            << "const GlyphTables& BuiltInGlyphs() {\n"
            << "    static constexpr GlyphTables tables{kGlyphs, kRuns, "
            << QFontMetrics(font).ascent() << "};\n"
            << "    return tables;\n}\n\n"
            << "}  // namespace ruvaru2::canvas\n";
        if (!out.flush()) {
            std::fprintf(stderr, "glyph_tables_gen: cannot write %s\n", temporary.c_str());
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), output.c_str()) != 0) {
        std::fprintf(stderr, "glyph_tables_gen: cannot write %s\n", output.c_str());
        return 1;
    }
    return 0;
}
