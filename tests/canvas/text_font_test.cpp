// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas prints with the program's own copy of its font. These tests run
// twice: as the machine is, and with fontconfig showing no fonts at all.
#include "canvas/glyph_cache.h"
#include "canvas/kept_image.h"

#include <gtest/gtest.h>

#include <QFontInfo>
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

}  // namespace
}  // namespace ruvaru2::canvas
