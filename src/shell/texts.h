#pragma once

#include "core/translate.h"

namespace ruvaru2::shell {

// The shell's own words, copied character for character. Each is shown
// through core::Tr.
inline constexpr const char* kMetresCaption = QT_TRANSLATE_NOOP("Ruvaru2", "ML,м/см");
inline constexpr const char* kKilometresCaption = QT_TRANSLATE_NOOP("Ruvaru2", "ML,км/см");
inline constexpr const char* kSaveFailed =
    QT_TRANSLATE_NOOP("Ruvaru2", "Ошибка сохранения изображения");
inline constexpr const char* kReportSaveFailed =
    QT_TRANSLATE_NOOP("Ruvaru2", "Ошибка сохранения отчета");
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

// "Сохранить№" writes Ruvaru<number>.bmp: a file name, never translated.
inline constexpr const char* kPictureName = "Ruvaru";
inline constexpr const char* kPictureExtension = ".bmp";

}  // namespace ruvaru2::shell
