// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/texts.h"
#include "core/translate.h"

namespace ruvaru2::shell {

// The shell's own words, copied character for character. Each is shown
// through core::Tr.
inline constexpr const char* kMetresCaption = QT_TRANSLATE_NOOP("Ruvaru2", "ML,м/см");
inline constexpr const char* kKilometresCaption = QT_TRANSLATE_NOOP("Ruvaru2", "ML,км/см");
inline constexpr const char* kPictureSaveFailed =
    QT_TRANSLATE_NOOP("Ruvaru2", "Ошибка сохранения изображения");
inline constexpr const char* kReportSaveFailed =
    QT_TRANSLATE_NOOP("Ruvaru2", "Ошибка сохранения отчета");
// Where a program was built without the animation's recorder.
inline constexpr const char* kNoRecorder =
    QT_TRANSLATE_NOOP("Ruvaru2", "эта программа не записывает анимацию");
inline constexpr const char* kPrintFailed =
    QT_TRANSLATE_NOOP("Ruvaru2", "Не удалось напечатать отчет.");
inline constexpr const char* kNoAudioOutput =
    QT_TRANSLATE_NOOP("Ruvaru2", "Нет устройства вывода звука");

// The file dialogs of the report's and the drawing's menus.
inline constexpr const char* kSaveReportTitle = QT_TRANSLATE_NOOP("Ruvaru2", "Сохранить отчёт");
inline constexpr const char* kTextFilter = QT_TRANSLATE_NOOP("Ruvaru2", "Текст (*.txt)");
inline constexpr const char* kCsvFilter = QT_TRANSLATE_NOOP("Ruvaru2", "Таблица CSV (*.csv)");
inline constexpr const char* kSavePictureTitle =
    QT_TRANSLATE_NOOP("Ruvaru2", "Сохранить рисунок");
inline constexpr const char* kPngFilter = QT_TRANSLATE_NOOP("Ruvaru2", "PNG (*.png)");
inline constexpr const char* kBmpFilter = QT_TRANSLATE_NOOP("Ruvaru2", "BMP (*.bmp)");

// The About window's two fixed lines; the program's name and version go
// before the second.
inline constexpr const char* kGuideTitle = QT_TRANSLATE_NOOP("Ruvaru2", "Руководство пользователя");
inline constexpr const char* kAboutLine =
    QT_TRANSLATE_NOOP("Ruvaru2", "Эффект Доплера: движущиеся источник и приемник");

// Experiment files: the first line of a saved one, and why one cannot be
// saved or opened.
inline constexpr const char* kExperimentHeader =
    QT_TRANSLATE_NOOP("Ruvaru2", "# Ruvaru2: исходные данные опыта");
inline constexpr const char* kLineBreakInField = QT_TRANSLATE_NOOP(
    "Ruvaru2", "в поле %1 есть перевод строки, его нельзя записать в файл опыта");
inline constexpr const char* kNotAnExperimentLine = QT_TRANSLATE_NOOP(
    "Ruvaru2",
    "Строка %1: «%2» — не строка опыта. Файл опыта содержит только комментарии (#), "
    "десятичный разделитель (decimal C), выбор вариантов (click OptionN), флажки (check CheckN, "
    "uncheck CheckN) и поля ввода (set TextN текст).");
inline constexpr const char* kExperimentRefused =
    QT_TRANSLATE_NOOP("Ruvaru2", "Опыт «%1» не открыт, исходные данные не изменены.\n%2");
inline constexpr const char* kExperimentUnreadable =
    QT_TRANSLATE_NOOP("Ruvaru2", "Не удалось прочитать файл опыта «%1»: %2");
using core::kNotARegularFile;
inline constexpr const char* kExperimentTooLarge =
    QT_TRANSLATE_NOOP("Ruvaru2", "файл больше 1 МиБ, такого файла опыта не бывает");
inline constexpr const char* kCutLineLength = QT_TRANSLATE_NOOP("Ruvaru2", "… (%1 байт)");

// "Сохранить№" writes Ruvaru<number>.bmp: a file name, never translated.
inline constexpr const char* kPictureName = "Ruvaru";
inline constexpr const char* kPictureExtension = ".bmp";

}  // namespace ruvaru2::shell
