// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas prints with the program's own copy of its font. These tests run
// twice: as the machine is, and with fontconfig showing no fonts at all.
#include "canvas/glyph_cache.h"
#include "canvas/glyph_table.h"
#include "canvas/kept_image.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QString>

namespace ruvaru2::canvas {
namespace {

// A bit of everything the program prints: labels, report words, digits,
// Cyrillic capitals and accents.
constexpr const char* kSample =
    "Xn2(3)= 102,3  Tk1(0)= 5\r\n"
    " отклонение скорости источника  Qn2(1) = 0\r\n"
    "ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ  Ошибка решения\r\n"
    "Ёё Йй № ъ  v1/v0 = 0,199999  1E-05";

QImage Sample() {
    KeptImage canvas(360, 60);
    canvas.MoveTextTo(0, 0);
    canvas.PrintText(kSample);
    return canvas.image();
}

TEST(TextFont, IsDejaVuSansWhateverTheSystemHas) {
    const QFontInfo info(GlyphCache::TextFont());
    EXPECT_EQ(info.family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(info.pixelSize(), 11);
}

TEST(TextFont, SamplePrintsTheSamePixelsAsTheReference) {
    // The reference was printed by this canvas; the test fails if the text
    // ever comes out of another font, another size or another rendering.
    const QString reference = QStringLiteral(RUVARU2_TEST_DATA_DIR "/text_sample.png");
    const QImage expected(reference);
    ASSERT_FALSE(expected.isNull()) << "cannot read " << reference.toStdString();
    const QImage actual = Sample();
    if (actual != expected.convertToFormat(actual.format())) {
        actual.save(QStringLiteral("text_sample.actual.png"));
        FAIL() << "the printed sample differs from " << reference.toStdString()
               << "; what was printed is text_sample.actual.png in the test's directory";
    }
}

// The tables were rendered when the program was built; the font must give
// the same masks now, here, for every character they hold.
TEST(GlyphTables, HoldWhatTheFontRendersNow) {
    const std::span<const TabledGlyph> table = BuiltInGlyphs().glyphs;
    ASSERT_FALSE(table.empty());
    EXPECT_EQ(BuiltInGlyphs().ascent, QFontMetrics(GlyphCache::TextFont()).ascent());
    GlyphCache tabled(1, &BuiltInGlyphs()), rendered(1);
    const auto same = [](const Glyph& a, const Glyph& b) {
        if (a.advance != b.advance || a.left != b.left || a.right != b.right || a.top != b.top ||
            a.bottom != b.bottom || a.runs.size() != b.runs.size())
            return false;
        for (std::size_t k = 0; k < a.runs.size(); ++k)
            if (a.runs[k].dx != b.runs[k].dx || a.runs[k].dy != b.runs[k].dy ||
                a.runs[k].length != b.runs[k].length)
                return false;
        return true;
    };
    int differing = 0;
    for (const TabledGlyph& entry : table) {
        if (same(tabled.Find(entry.code), rendered.Find(entry.code))) continue;
        if (++differing <= 10)
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(entry.code)
                          << " differs from the font's";
    }
    EXPECT_EQ(differing, 0) << "of " << table.size() << " tabled glyphs";
}

}  // namespace
}  // namespace ruvaru2::canvas
