// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "core/translate.h"

namespace ruvaru2::ui {

// The entries of the report's and the drawing's context menus. Each is
// shown through core::Tr; the rest of the windows' words are in the .ui
// files and in the rooms' own texts.
inline constexpr const char* kCopyReportEntry = QT_TRANSLATE_NOOP("Ruvaru2", "Копировать отчёт");
inline constexpr const char* kSaveReportEntry = QT_TRANSLATE_NOOP("Ruvaru2", "Сохранить отчёт…");
inline constexpr const char* kClearReportEntry = QT_TRANSLATE_NOOP("Ruvaru2", "Очистить отчёт");
inline constexpr const char* kPlotEntry = QT_TRANSLATE_NOOP("Ruvaru2", "График частот");
inline constexpr const char* kToneEntry = QT_TRANSLATE_NOOP("Ruvaru2", "Слушать");
inline constexpr const char* kCopyPictureEntry =
    QT_TRANSLATE_NOOP("Ruvaru2", "Копировать рисунок");
inline constexpr const char* kSavePictureEntry =
    QT_TRANSLATE_NOOP("Ruvaru2", "Сохранить рисунок…");
inline constexpr const char* kLabReportEntry = QT_TRANSLATE_NOOP("Ruvaru2", "Отчёт в PDF…");
inline constexpr const char* kPrintEntry = QT_TRANSLATE_NOOP("Ruvaru2", "Печать…");

// "О программе" in the drawing's menu and its box.
inline constexpr const char* kAboutEntry = QT_TRANSLATE_NOOP("Ruvaru2", "О программе");
inline constexpr const char* kAboutTitle = QT_TRANSLATE_NOOP("Ruvaru2", "О программе Ruvaru2");
inline constexpr const char* kAboutPurpose = QT_TRANSLATE_NOOP(
    "Ruvaru2", "Численный эксперимент и формулы эффекта Доплера для движущихся источника и "
               "приемника.");
inline constexpr const char* kAboutLicence = QT_TRANSLATE_NOOP(
    "Ruvaru2", "© 2026 Ruvaru2 developers. Свободная программа; лицензия:");
inline constexpr const char* kAboutFontLicence = QT_TRANSLATE_NOOP(
    "Ruvaru2", "Тексты рисунка и отчёта набраны встроенным шрифтом DejaVu Sans © Bitstream, "
               "Inc. и авторы DejaVu; лицензия шрифта:");

// The lab report's dialogs and messages.
inline constexpr const char* kLabReportDialog = QT_TRANSLATE_NOOP("Ruvaru2", "Отчёт в PDF");
inline constexpr const char* kLabReportFilter = QT_TRANSLATE_NOOP("Ruvaru2", "PDF (*.pdf)");
inline constexpr const char* kLabReportFailed =
    QT_TRANSLATE_NOOP("Ruvaru2", "Ошибка сохранения отчета в PDF");
inline constexpr const char* kNoPrinter =
    QT_TRANSLATE_NOOP("Ruvaru2", "Принтер не найден: печатать не на чем.");
inline constexpr const char* kPrintFailed =
    QT_TRANSLATE_NOOP("Ruvaru2", "Не удалось напечатать отчет.");

// The experiment file entries of the drawing's menu and their dialogs.
inline constexpr const char* kSaveEntry = QT_TRANSLATE_NOOP("Ruvaru2", "Сохранить опыт…");
inline constexpr const char* kOpenEntry = QT_TRANSLATE_NOOP("Ruvaru2", "Открыть опыт…");
inline constexpr const char* kDefaultsEntry = QT_TRANSLATE_NOOP("Ruvaru2", "Исходные данные");
inline constexpr const char* kExamplesMenu = QT_TRANSLATE_NOOP("Ruvaru2", "Примеры");
inline constexpr const char* kSaveTitle = QT_TRANSLATE_NOOP("Ruvaru2", "Сохранить опыт");
inline constexpr const char* kOpenTitle = QT_TRANSLATE_NOOP("Ruvaru2", "Открыть опыт");
inline constexpr const char* kFilter = QT_TRANSLATE_NOOP("Ruvaru2", "Опыт Ruvaru2 (*.r2s)");
inline constexpr const char* kSaveFailed =
    QT_TRANSLATE_NOOP("Ruvaru2", "Не удалось сохранить опыт в «%1»: %2");

// The pace of a run and its pause: the drawing's menu and tooltip.
inline constexpr const char* kPauseEntry = QT_TRANSLATE_NOOP("Ruvaru2", "Пауза");
inline constexpr const char* kPaceMenu = QT_TRANSLATE_NOOP("Ruvaru2", "Темп");
inline constexpr const char* kSlowerEntry = QT_TRANSLATE_NOOP("Ruvaru2", "Медленнее");
inline constexpr const char* kFasterEntry = QT_TRANSLATE_NOOP("Ruvaru2", "Быстрее");
inline constexpr const char* kUnpacedEntry = QT_TRANSLATE_NOOP("Ruvaru2", "без задержки");
// %1 the seconds, with the locale's separator.
inline constexpr const char* kPacedEntry = QT_TRANSLATE_NOOP("Ruvaru2", "%1 с на период");
inline constexpr const char* kPaceTip =
    QT_TRANSLATE_NOOP("Ruvaru2",
                      "Темп опыта: %1. F2 - медленнее, F3 - быстрее, P - пауза; выбор и в "
                      "меню правой кнопки мыши");

// The animation.
inline constexpr const char* kRecordEntry = QT_TRANSLATE_NOOP("Ruvaru2", "Записать анимацию…");
inline constexpr const char* kStopRecordingEntry = QT_TRANSLATE_NOOP("Ruvaru2", "Остановить запись");
inline constexpr const char* kRecordDialog = QT_TRANSLATE_NOOP("Ruvaru2", "Записать анимацию");
inline constexpr const char* kMp4Filter = QT_TRANSLATE_NOOP("Ruvaru2", "Видео MP4 (*.mp4)");
inline constexpr const char* kGifFilter = QT_TRANSLATE_NOOP("Ruvaru2", "Анимация GIF (*.gif)");
inline constexpr const char* kRecordFailed =
    QT_TRANSLATE_NOOP("Ruvaru2", "Ошибка записи анимации");

// One of the program's texts in the chosen language, for a widget.
inline QString Text(const char* source) { return QString::fromStdString(core::Tr(source)); }

}  // namespace ruvaru2::ui
