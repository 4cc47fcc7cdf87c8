// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/guide.h"

#include "core/translate.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace ruvaru2::shell {
namespace {

// The guide's lines, split at its CR LF pairs.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    for (;;) {
        const auto end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return lines;
        start = end + 2;
    }
}

// The pieces, one line each, in the order of the guide.
std::vector<std::string> Pieces() {
    std::vector<std::string> pieces;
    for (const std::string& line : Lines(GuideText()))
        if (!line.empty()) pieces.push_back(line);
    return pieces;
}

int LeadingBlanks(const std::string& line) {
    const auto first = line.find_first_not_of(' ');
    return first == std::string::npos ? -1 : static_cast<int>(first);
}

TEST(GuideText, BlankLinesFallBetweenThePiecesAsLaidOut) {
    // Each line as the number of its piece, or "_" when empty: a blank line
    // after every piece except inside the formula block (7 to 11), between
    // the graphs (19) and the experimental points (20), and after the
    // greeting, which ends the text.
    constexpr std::string_view kLayout =
        "1 _ 2 _ 3 _ 4 _ 5 _ 6 _ 7 8 9 10 11 _ 12 _ 13 _ 14 _ 15 _ 16 _ 17 _ 18 _ 19 20 _ "
        "21 _ 22 _ 23 _ 24";
    std::string layout;
    int piece = 0;
    for (const std::string& line : Lines(GuideText())) {
        if (!layout.empty()) layout += ' ';
        layout += line.empty() ? "_" : std::to_string(++piece);
    }
    EXPECT_EQ(layout, kLayout);
}

TEST(GuideText, EachPieceOpensWithItsBlanks) {
    // Three for the first piece, two for the formula block and the
    // experimental points, none for the greeting, one for the rest.
    constexpr int kBlanks[] = {3, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 1,
                               1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 0};
    const std::vector<std::string> pieces = Pieces();
    ASSERT_EQ(pieces.size(), std::size(kBlanks));
    for (std::size_t i = 0; i < pieces.size(); ++i)
        EXPECT_EQ(LeadingBlanks(pieces[i]), kBlanks[i]) << "piece " << i + 1 << ": " << pieces[i];
}

TEST(GuideText, FormulaBlockIsQuotedExactly) {
    const std::vector<std::string> pieces = Pieces();
    ASSERT_EQ(pieces.size(), 24u);
    EXPECT_EQ(pieces[6], "  v1(i) = v0 * [1 - V1 * Cos(Qn1(i)) / Vs] / [1 - V2 * Cos(Qn2(i)) / Vs]");
    EXPECT_EQ(pieces[7], "  v0 - частота передатчика");
    EXPECT_EQ(pieces[8], "  V1, V2 - скорости приемника и источника");
    EXPECT_EQ(pieces[9], "  Vs - скорость распространения сигнала");
    EXPECT_EQ(pieces[10].rfind("  Qn1(i), Qn2(i) - ", 0), 0u) << pieces[10];
}

TEST(GuideText, EachPieceNamesTheControlsItTeaches) {
    // The captions a newcomer looks for on the windows, by piece: a piece
    // out of its place, or a caption quoted wrongly, shows here.
    const struct {
        int piece;
        std::vector<std::string_view> words;
    } cases[] = {
        {1, {"Лоренца", "Duzozize", "Эйнштейна", "экспериментальные точки"}},
        {2, {"«по формуле»", "«*G»", "«/G»", "«Задать T00, с»", "«Nv0, шт»", "в зеленых кружках",
             "«Начать эксперимент»"}},
        {3, {"VX1, VY1", "VX2, VY2", "VXsys", "VYsys", "абсолютные скорости"}},
        {4, {"Xn2, Yn2", "Xn1, Yn1", "T00", "Tn1(1)", "Vs"}},
        {5, {"0,2 Гц", "100 м", "20 м/с", "Tn2(2)", "Xk1(1)", "Tk1(0)"}},
        {6, {"зеленые линии", "Сиреневая линия", "формула Лоренца"}},
        {11, {"сиреневые линии", "приемника и источника"}},
        {12, {"Эйнштейна", "Duzozize", "зеленые линии", "мгновенную частоту", "продольный"}},
        {13, {"средняя"}},
        {14, {"v1n(i)", "v1k(i)", "v1(i)", "v(i)", "Tk1(i-1)", "Tk1(i)"}},
        {15, {"«T, с =»", "«X1=»", "«Y2=»", "«№ условного периода=»", "NC0"}},
        {16, {"«Auto»", "«Остановить»", "«Продолжить»", "«NC0 шагов»", "«ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ»",
              "«Да»", "«Нет»", "2 с", "«без задержки»", "«Темп»", "F2", "F3", "«Пауза»"}},
        {17, {"«Очистить»", "«Сохранить№»", "bmp", "Ruvaru1.bmp", "ML"}},
        {18, {"«звук»", "«свет»", "0,2 Гц", "10 кГц", "5*10^14 Гц", "«X, VX»", "«+sin»",
              "«Задать T00, с»"}},
        {19, {"«V1»", "«V2»", "VXsys", "«Очистить график»", "«Построить рафик по»"}},
        {20, {"Экспериментальные точки", "«Задать T00, с»", "«Nv0, шт»", "«*»"}},
        {21, {"«Калькулятор»", "«декартовы»", "«полярные»", "«Задать координаты»", "Duzozize"}},
        {22, {"«Формула для расчета»", "«Рассчитать частоту приема»", "«v1, Гц»"}},
        {23, {"запаздывающие координаты", "«About»", "«Выход»"}},
    };
    const std::vector<std::string> pieces = Pieces();
    ASSERT_EQ(pieces.size(), 24u);
    for (const auto& c : cases)
        for (const std::string_view word : c.words)
            EXPECT_NE(pieces[std::size_t(c.piece - 1)].find(word), std::string::npos)
                << "piece " << c.piece << " lacks " << word;
}

TEST(GuideText, EndsWithTheGreetingAndOnlyCrLfBreaks) {
    const std::string text = GuideText();
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.back(), '\n');
    EXPECT_NE(text.back(), ' ');
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << "bare LF at " << i;
        }
        if (text[i] == '\r') {
            EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "bare CR at " << i;
        }
        EXPECT_NE(text[i], '\t');
    }
    // The author's formula goes by one name throughout.
    EXPECT_EQ(text.find("Dizuzur"), std::string::npos);
    EXPECT_EQ(text.find('#'), std::string::npos) << "a comment of the text file leaked";
}

TEST(GuideLabels, NameTheProgramAndItsVersion) {
    EXPECT_FALSE(GuideTitleLine().empty());
    EXPECT_EQ(GuideTitleLine().find('\n'), std::string::npos) << "one line";
    const std::vector<std::string> about = Lines(GuideAboutLines());
    ASSERT_EQ(about.size(), 2u);
    EXPECT_EQ(about[0], "Ruvaru2 1.0");
    EXPECT_FALSE(about[1].empty());
}

// Every line's number of leading blanks, or -1 for an empty line: the
// layout, whatever the words.
std::vector<int> Layout(const std::string& text) {
    std::vector<int> layout;
    for (const std::string& line : Lines(text)) layout.push_back(LeadingBlanks(line));
    return layout;
}

TEST(GuideText, EnglishIsItsOwnTextInTheSameLayout) {
    const std::string russian = GuideText();
    core::SetLanguage(core::Language::English);
    const std::string english = GuideText();
    const std::vector<std::string> pieces = Pieces();
    core::SetLanguage(core::Language::Russian);
    EXPECT_EQ(GuideText(), russian) << "back in Russian, byte for byte";

    EXPECT_EQ(Layout(english), Layout(russian));
    ASSERT_EQ(pieces.size(), 24u);
    EXPECT_EQ(pieces[0].rfind("   Ruvaru2 shows how", 0), 0u) << pieces[0];
    EXPECT_EQ(pieces[6], "  v1(i) = v0 * [1 - V1 * Cos(Qn1(i)) / Vs] / [1 - V2 * Cos(Qn2(i)) / Vs]");
    EXPECT_EQ(pieces[23], "Good luck with your experiments!");
    // Russian only where the drawing's menu names the languages.
    std::string rest = english;
    for (std::size_t at; (at = rest.find("Язык / Language")) != std::string::npos;)
        rest.erase(at, std::string_view("Язык / Language").size());
    // U+0400 to U+04FF begin with the bytes D0 to D3.
    for (unsigned char c : rest)
        ASSERT_FALSE(c >= 0xD0 && c <= 0xD3) << "a Cyrillic letter in the English guide";
}

}  // namespace
}  // namespace ruvaru2::shell
