// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/save_formats.h"

#include <array>

#include "core/checked.h"
#include "core/translate.h"

namespace ruvaru2::core {

namespace {

// Ties each kind of saved file to the extensions it may carry and refuses other names.
// SaveExtensions picks the kind's array, WritesFormat compares the name's extension with each
// entry, and the two message builders list the same entries, so a new extension in an array
// reaches the check and both messages.
constexpr std::array<std::string_view, 2> kPicture{".png", ".bmp"};
constexpr std::array<std::string_view, 2> kReport{".txt", ".csv"};
constexpr std::array<std::string_view, 2> kPlot{".png", ".svg"};
constexpr std::array<std::string_view, 1> kSound{".wav"};
constexpr std::array<std::string_view, 1> kExperiment{".r2s"};
constexpr std::array<std::string_view, 1> kPdf{".pdf"};
constexpr std::array<std::string_view, 2> kAnimation{".mp4", ".gif"};

// ASCII only and independent of the locale, which is enough for these extensions.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

}  // namespace

// The spans point at constants with static storage, so they stay valid for the whole run.
std::span<const std::string_view> SaveExtensions(SavedKind kind) {
    switch (kind) {
        case SavedKind::Picture: return kPicture;
        case SavedKind::Report: return kReport;
        case SavedKind::Plot: return kPlot;
        case SavedKind::Sound: return kSound;
        case SavedKind::Experiment: return kExperiment;
        case SavedKind::Pdf: return kPdf;
        case SavedKind::Animation: return kAnimation;
    }
    return {};
}

std::string_view FileExtension(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    // Dots in directory names must not count: "a.png/b" has no extension.
    const std::string_view base = slash == std::string_view::npos ? name : name.substr(slash + 1);
    const std::size_t dot = base.rfind('.');
    // ".png" alone is a hidden file's name, not a name with an extension.
    if (dot == std::string_view::npos || dot == 0) return {};
    // Starts at the last dot and keeps it, so "a.tar.gz" gives ".gz".
    return base.substr(dot);
}

bool HasExtension(std::string_view name, std::string_view extension) {
    return SameIgnoringCase(FileExtension(name), extension);
}

bool WritesFormat(SavedKind kind, std::string_view name) {
    for (std::string_view e : SaveExtensions(kind))
        if (HasExtension(name, e)) return true;
    return false;
}

std::string ExtensionList(SavedKind kind) {
    const auto extensions = SaveExtensions(kind);
    std::string list;
    for (std::size_t i = 0; i < extensions.size(); ++i) {
        // Only the last of several entries gets "or"; a single entry stands alone.
        if (i > 0) list += i + 1 == extensions.size() ? " or " : ", ";
        list += extensions[i];
    }
    return list;
}

void CheckSaveFormat(SavedKind kind, std::string_view name) {
    if (WritesFormat(kind, name)) return;
    const std::string_view extension = FileExtension(name);
    // A save as "a.gif" of a Picture gives: ".gif" is not written; the name must end in .png or
    // .bmp.
    const std::string given =
        extension.empty() ? "the name has no extension" : "\"" + std::string(extension) + "\" is not written";
    throw Failure(given + "; the name must end in " + ExtensionList(kind));
}

std::string FormatRefusedText(SavedKind kind) {
    std::string list;
    for (std::string_view e : SaveExtensions(kind)) {
        // Plain commas, unlike ExtensionList, so no English word enters the message.
        if (!list.empty()) list += ", ";
        list += e;
    }
    // Only the sentence goes through Tr; the extensions are added afterwards.
    return Tr(QT_TRANSLATE_NOOP("Ruvaru2", "Формат файла не поддерживается.\nДопустимые расширения: ")) + list;
}

}  // namespace ruvaru2::core
