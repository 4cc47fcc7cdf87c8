// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "core/translate.h"

namespace ruvaru2::ui {

// The entries of the report's and the drawing's context menus. Each is
// shown through core::Tr; the rest of the windows' words are in the .ui
// files and in the rooms' own texts.
inline constexpr const char* kCopyReportEntry = QT_TRANSLATE_NOOP("Ruvaru2", "Копировать отчёт");
// QT_TRANSLATE_NOOP only marks the text for Qt's translation tools and leaves it as it is; a
// widget gets its words through Text. The Russian wording is the lookup key, so a translation
// recorded for the old wording no longer matches once a letter changes.
inline constexpr const char* kSaveReportEntry = QT_TRANSLATE_NOOP("Ruvaru2", "Сохранить отчёт…");
inline constexpr const char* kClearReportEntry = QT_TRANSLATE_NOOP("Ruvaru2", "Очистить отчёт");
inline constexpr const char* kPlotEntry = QT_TRANSLATE_NOOP("Ruvaru2", "График частот");
// One entry both starts and stops: TonePlayer::Toggle ends a tone that is playing instead of
// starting another.
inline constexpr const char* kToneEntry = QT_TRANSLATE_NOOP("Ruvaru2", "Слушать");
inline constexpr const char* kCopyPictureEntry =
    QT_TRANSLATE_NOOP("Ruvaru2", "Копировать рисунок");
inline constexpr const char* kSavePictureEntry =
    QT_TRANSLATE_NOOP("Ruvaru2", "Сохранить рисунок…");
// The ellipsis says a dialog follows; kLabReportDialog has the same words without it and needs a
// translation of its own.
inline constexpr const char* kLabReportEntry = QT_TRANSLATE_NOOP("Ruvaru2", "Отчёт в PDF…");
inline constexpr const char* kPrintEntry = QT_TRANSLATE_NOOP("Ruvaru2", "Печать…");

// "О программе" in the drawing's menu and its box.
inline constexpr const char* kAboutEntry = QT_TRANSLATE_NOOP("Ruvaru2", "О программе");
inline constexpr const char* kAboutTitle = QT_TRANSLATE_NOOP("Ruvaru2", "О программе Ruvaru2");
// Adjacent literals join into one text and one translation key, so the space before the first
// closing quote is what separates the two words.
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
// In a Qt file dialog the pattern in parentheses does the filtering, so a translation may change
// the words but must keep *.pdf.
inline constexpr const char* kLabReportFilter = QT_TRANSLATE_NOOP("Ruvaru2", "PDF (*.pdf)");
inline constexpr const char* kLabReportFailed =
    QT_TRANSLATE_NOOP("Ruvaru2", "Ошибка сохранения отчета в PDF");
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
// %1 is the file and %2 the reason. Filled in one call, as arg(file, reason), a file name that
// itself contains %2 is not taken for the second place.
inline constexpr const char* kSaveFailed =
    QT_TRANSLATE_NOOP("Ruvaru2", "Не удалось сохранить опыт в «%1»: %2");

// The pace of a run and its pause: the drawing's menu and tooltip.
inline constexpr const char* kPauseEntry = QT_TRANSLATE_NOOP("Ruvaru2", "Пауза");
inline constexpr const char* kPaceMenu = QT_TRANSLATE_NOOP("Ruvaru2", "Темп");
// PaceActions sets these words when it makes the action and again in NameActions, so a change of
// language reaches a menu already built. The entry is greyed at 8 s, the first of Pacer::kChoices.
inline constexpr const char* kSlowerEntry = QT_TRANSLATE_NOOP("Ruvaru2", "Медленнее");
inline constexpr const char* kFasterEntry = QT_TRANSLATE_NOOP("Ruvaru2", "Быстрее");
// PaceActions::Name picks this for exactly 0 seconds, the last of Pacer::kChoices; other values go
// through kPacedEntry. It is set into kPaceTip too, so it has to read on after a colon.
inline constexpr const char* kUnpacedEntry = QT_TRANSLATE_NOOP("Ruvaru2", "без задержки");
// %1 the seconds, with the locale's separator.
inline constexpr const char* kPacedEntry = QT_TRANSLATE_NOOP("Ruvaru2", "%1 с на период");
// %1 takes the whole name of the pace, not a number: for 0.5 the tooltip begins "Темп опыта: 0,5 с
// на период." The keys are spelled out by hand, so a shortcut changed in PaceActions has to be
// changed here too.
inline constexpr const char* kPaceTip =
    QT_TRANSLATE_NOOP("Ruvaru2",
                      "Темп опыта: %1. F2 - медленнее, F3 - быстрее, P - пауза; выбор и в "
                      "меню правой кнопки мыши");

// The animation.
inline constexpr const char* kRecordEntry = QT_TRANSLATE_NOOP("Ruvaru2", "Записать анимацию…");
inline constexpr const char* kStopRecordingEntry = QT_TRANSLATE_NOOP("Ruvaru2", "Остановить запись");
inline constexpr const char* kRecordDialog = QT_TRANSLATE_NOOP("Ruvaru2", "Записать анимацию");
// Qt's dialogs take several filters in one string when they are joined with two semicolons, so a
// single filter must not contain that pair.
inline constexpr const char* kMp4Filter = QT_TRANSLATE_NOOP("Ruvaru2", "Видео MP4 (*.mp4)");
inline constexpr const char* kGifFilter = QT_TRANSLATE_NOOP("Ruvaru2", "Анимация GIF (*.gif)");
inline constexpr const char* kRecordFailed =
    QT_TRANSLATE_NOOP("Ruvaru2", "Ошибка записи анимации");

// The drawing, and what is shown and picked on it.
inline constexpr const char* kDrawingName = QT_TRANSLATE_NOOP("Ruvaru2", "Рисунок");
inline constexpr const char* kReceiverMarker = QT_TRANSLATE_NOOP("Ruvaru2", "приемник");
inline constexpr const char* kSourceMarker = QT_TRANSLATE_NOOP("Ruvaru2", "источник");
inline constexpr const char* kReceiverVelocity =
    QT_TRANSLATE_NOOP("Ruvaru2", "скорость приемника");
inline constexpr const char* kSourceVelocity = QT_TRANSLATE_NOOP("Ruvaru2", "скорость источника");
inline constexpr const char* kDragRefused =
    QT_TRANSLATE_NOOP("Ruvaru2", "Пока идет опыт, тела перетащить нельзя");

// Stepping back and forth through the inputs.
inline constexpr const char* kUndoEntry = QT_TRANSLATE_NOOP("Ruvaru2", "Отменить");
inline constexpr const char* kRedoEntry = QT_TRANSLATE_NOOP("Ruvaru2", "Повторить");

// The main window's menu bar, toolbar, docks and status bar.
inline constexpr const char* kFileMenu = QT_TRANSLATE_NOOP("Ruvaru2", "&Файл");
// The ampersand is not shown: it marks the letter that opens the menu together with Alt. A
// translation has to place its own.
inline constexpr const char* kEditMenu = QT_TRANSLATE_NOOP("Ruvaru2", "&Правка");
inline constexpr const char* kExperimentMenu = QT_TRANSLATE_NOOP("Ruvaru2", "&Опыт");
inline constexpr const char* kViewMenu = QT_TRANSLATE_NOOP("Ruvaru2", "&Вид");
// The same word as kExamplesMenu but for the ampersand, which makes it a different text to
// translate.
inline constexpr const char* kExamplesBarMenu = QT_TRANSLATE_NOOP("Ruvaru2", "&Примеры");
inline constexpr const char* kHelpMenu = QT_TRANSLATE_NOOP("Ruvaru2", "&Справка");
// Written in both languages at once, so a user who cannot read the current one still finds the
// menu.
inline constexpr const char* kLanguageMenu = QT_TRANSLATE_NOOP("Ruvaru2", "Язык / Language");
inline constexpr const char* kOnePeriodEntry = QT_TRANSLATE_NOOP("Ruvaru2", "Один период");
inline constexpr const char* kZoomInEntry = QT_TRANSLATE_NOOP("Ruvaru2", "Крупнее");
inline constexpr const char* kZoomOutEntry = QT_TRANSLATE_NOOP("Ruvaru2", "Мельче");
inline constexpr const char* kZoomResetEntry = QT_TRANSLATE_NOOP("Ruvaru2", "Обычный размер");
inline constexpr const char* kFullScreenEntry = QT_TRANSLATE_NOOP("Ruvaru2", "Во весь экран");
inline constexpr const char* kPlotDockTitle = QT_TRANSLATE_NOOP("Ruvaru2", "Частоты по периодам");
inline constexpr const char* kTableDockTitle = QT_TRANSLATE_NOOP("Ruvaru2", "Таблица отчёта");
inline constexpr const char* kRunBarTitle = QT_TRANSLATE_NOOP("Ruvaru2", "Опыт");
inline constexpr const char* kCopyCellsEntry = QT_TRANSLATE_NOOP("Ruvaru2", "Копировать");
inline constexpr const char* kMoreEntries = QT_TRANSLATE_NOOP("Ruvaru2", "Ещё");
inline constexpr const char* kPaceBoxName = QT_TRANSLATE_NOOP("Ruvaru2", "Темп опыта");
// The run's state and what ended it, in the status bar. %1 the file.
inline constexpr const char* kPausedState =
    QT_TRANSLATE_NOOP("Ruvaru2", "Пауза. P - дальше, F9 - ещё период");
// A translation must keep %1, or the file's name has no place to go and is lost.
inline constexpr const char* kRecordingState = QT_TRANSLATE_NOOP("Ruvaru2", "Идёт запись: %1");
// A paused run stays inside Pacer::Wait, while a stop makes that wait return, so the keys offered
// here differ from those of kPausedState.
inline constexpr const char* kStoppedState =
    QT_TRANSLATE_NOOP("Ruvaru2", "Опыт остановлен. F6 - продолжить, F5 - заново");
inline constexpr const char* kTravelEndState = QT_TRANSLATE_NOOP(
    "Ruvaru2", "Опыт окончен: сигнал не успевает за период. Увеличьте T00");
inline constexpr const char* kSolveEndState = QT_TRANSLATE_NOOP(
    "Ruvaru2", "Ошибка решения: проверьте данные, затем F5");
// Offers F5 alone, where kStoppedState has F6 as well: a finished run has nothing left to
// continue.
inline constexpr const char* kFinishedState = QT_TRANSLATE_NOOP(
    "Ruvaru2", "Опыт окончен, отчёт напечатан. F5 - заново");
// %1 the zoom refused, as "300 %".
inline constexpr const char* kZoomRefused = QT_TRANSLATE_NOOP(
    "Ruvaru2", "%1 не помещается на этом экране: окно вышло бы за его край");

// One of the program's texts in the chosen language, for a widget.
inline QString Text(const char* source) { return QString::fromStdString(core::Tr(source)); }

}  // namespace ruvaru2::ui
