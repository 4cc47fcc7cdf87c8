#pragma once

#include <QString>

#include "core/translate.h"

namespace ruvaru2::ui {

// The entries of the report's and the drawing's context menus. Each is
// shown through core::Tr; the rest of the windows' words are in the .ui
// files and in the rooms' own texts.
inline constexpr const char* kCopyReportEntry = QT_TRANSLATE_NOOP("Ruvaru2", "Копировать отчёт");
inline constexpr const char* kSaveReportEntry = QT_TRANSLATE_NOOP("Ruvaru2", "Сохранить отчёт…");
inline constexpr const char* kPlotEntry = QT_TRANSLATE_NOOP("Ruvaru2", "График частот");
inline constexpr const char* kToneEntry = QT_TRANSLATE_NOOP("Ruvaru2", "Слушать");
inline constexpr const char* kCopyPictureEntry =
    QT_TRANSLATE_NOOP("Ruvaru2", "Копировать рисунок");
inline constexpr const char* kSavePictureEntry =
    QT_TRANSLATE_NOOP("Ruvaru2", "Сохранить рисунок…");

// One of the program's texts in the chosen language, for a widget.
inline QString Text(const char* source) { return QString::fromStdString(core::Tr(source)); }

}  // namespace ruvaru2::ui
