// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "core/checked.h"
#include "core/echo.h"
#include "core/save_formats.h"

namespace ruvaru2::core {
namespace {

// The extension is what follows the last dot of the last path component, compared without regard
// to case. A dot in a folder name, at the start of the file name or at its very end does not
// count, and each kind has its own list: .png suits a picture but not a report.
TEST(SaveFormats, ANameIsWrittenOnlyUnderItsKindsExtensions) {
    const struct {
        SavedKind kind;
        const char* name;
        bool written;
    } cases[] = {
        {SavedKind::Picture, "scene.png", true},
        {SavedKind::Picture, "dir.v2/scene.BMP", true},
        {SavedKind::Picture, "x.gif", false},
        {SavedKind::Picture, "p.jpg", false},
        {SavedKind::Picture, "png", false},
        {SavedKind::Picture, "dir.png/scene", false},  // the folder's dot is no extension
        {SavedKind::Picture, ".png", false},            // a hidden file's name
        {SavedKind::Picture, "scene.png.", false},
        {SavedKind::Report, "r.txt", true},
        {SavedKind::Report, "r.Csv", true},
        {SavedKind::Report, "r.png", false},
        {SavedKind::Plot, "p.svg", true},
        {SavedKind::Plot, "p.bmp", false},
        {SavedKind::Sound, "s.wav", true},
        {SavedKind::Sound, "s.mp3", false},
        {SavedKind::Experiment, "lesson.r2s", true},
        {SavedKind::Pdf, "lab.PDF", true},
        {SavedKind::Animation, "run.gif", true},
        {SavedKind::Animation, "run.mp4", true},
        {SavedKind::Animation, "run.avi", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WritesFormat(c.kind, c.name), c.written);
    }
}

// The reason repeats the refused extension in quotes, or says that there is none, and then lists
// what the kind accepts.
TEST(SaveFormats, TheRefusalNamesTheFormats) {
    const struct {
        SavedKind kind;
        const char* name;
        const char* reason;
    } cases[] = {
        {SavedKind::Picture, "x.gif", "\".gif\" is not written; the name must end in .png or .bmp"},
        {SavedKind::Sound, "x", "the name has no extension; the name must end in .wav"},
        {SavedKind::Report, "x.r2s", "\".r2s\" is not written; the name must end in .txt or .csv"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            CheckSaveFormat(c.kind, c.name);
            // Reached when nothing was thrown. It records the failure without leaving the loop, so
            // the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const Failure& failure) {
            EXPECT_STREQ(failure.what(), c.reason);
        }
    }
    EXPECT_NO_THROW(CheckSaveFormat(SavedKind::Plot, "p.PNG"));
    EXPECT_EQ(FormatRefusedText(SavedKind::Animation),
              "Формат файла не поддерживается.\nДопустимые расширения: .mp4, .gif");
}

// The limit is 200 bytes: a text of exactly that length passes whole, and a longer one ends in an
// ellipsis followed by its full length in bytes. In Quoted the ellipsis stands inside the quotes
// and the length outside.
TEST(Echo, CutsLongInputAtACharacterWithItsLength) {
    EXPECT_EQ(Quoted("jump"), "\"jump\"");
    EXPECT_EQ(Quoted(std::string(200, 'x')), "\"" + std::string(200, 'x') + "\"");
    EXPECT_EQ(Quoted(std::string(10'000'000, 'x')),
              "\"" + std::string(200, 'x') + "…\" (10000000 bytes)");
    // 199 bytes and a two-byte letter across the cut: the letter goes whole.
    const std::string letters = std::string(199, 'a') + "яяя";
    // 199 + 3 * 2 = 205 bytes. Byte 200 is the first half of a letter, so the cut falls back to
    // 199 and leaves valid UTF-8.
    EXPECT_EQ(Echoed(letters), std::string(199, 'a') + "… (205 bytes)");
}

}  // namespace
}  // namespace ruvaru2::core
