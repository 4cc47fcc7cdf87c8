// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/translate.h"

namespace ruvaru2::engine {

// The program's own words, copied character for character. Each is shown
// through core::Tr.
inline constexpr const char* kTitle1 = QT_TRANSLATE_NOOP("Ruvaru2", "Ruvaru1");
// The program's name: the title of its message boxes and the lab report's signature.
inline constexpr const char* kTitle2 = QT_TRANSLATE_NOOP("Ruvaru2", "Ruvaru2");
// QT_TRANSLATE_NOOP marks the literal for Qt's translation tools and leaves its value unchanged,
// so the Russian text is also the key of the run-time lookup. Changing one character, a space
// included, loses the match with an existing translation. The graph code shows this text when
// reading its speeds or the experimental point's numbers fails.
inline constexpr const char* kBadInput = QT_TRANSLATE_NOOP("Ruvaru2", "Введите правильно данные");
// The graph code shows this one when the sweep over the speeds throws. The inputs have been read
// by then, so it tells a failed calculation from bad input.
inline constexpr const char* kSolveFailed = QT_TRANSLATE_NOOP("Ruvaru2", "Ошибка решения");
inline constexpr const char* kSetUpFailed = QT_TRANSLATE_NOOP("Ruvaru2", "Ошибка рассчета");
// The trailing space is part of the text and so of the translation key.
inline constexpr const char* kReportFailed = QT_TRANSLATE_NOOP("Ruvaru2", "Ошибка в отчете ");
inline constexpr const char* kTooShortPeriod = QT_TRANSLATE_NOOP(
    "Ruvaru2", "Расчетный период не должен быть меньше времени распространения сигнала");
inline constexpr const char* kContinueQuestion =
    QT_TRANSLATE_NOOP("Ruvaru2", "ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ");
inline constexpr const char* kTooManyNestedRuns = QT_TRANSLATE_NOOP(
    "Ruvaru2",
    "Слишком много запусков эксперимента один внутри другого. Сначала нажмите \"Остановить\"");

// The start's legend on the report panel. Lines that carry a number are
// their fixed words here, the number put in front by the code.
inline constexpr const char* kBodiesLegend = QT_TRANSLATE_NOOP(
    "Ruvaru2", "        1- приемник  2- источник  i - нимер условного периода");
// Adjacent literals join into one string, so the whole block is a single translation key. In the
// symbols the digit 1 stands for the receiver and 2 for the source, as in kBodiesLegend; T marks
// times and X coordinates. The last line ends in CR LF too, so text appended to it starts on a
// fresh line.
inline constexpr const char* kTimesLegend = QT_TRANSLATE_NOOP(
    "Ruvaru2",
    " Tn2(i)- время начала передачи сигнала i-го периода\r\n"
    " Tk1(i)- время конца приема сигнала i-го периода\r\n"
    " Tn1(i)- время при приеме сигнала i-го периода, когда источник \r\n"
    "                     начал передачу сигнала следующего периода\r\n"
    " Xn2(i)- коорд. источника в начале передачи сигнала i-го периода\r\n"
    " Xn1(i)- коорд. приемника в начале передачи сигнала i+1-го периода\r\n"
    " Xk2(i)- коорд. источника в тот момент времени, когда сигнал от \r\n"
    "                           начала i-го периода достиг приемника\r\n"
    " Xk1(i)- координата приемника в конце приема сигнала i-го периода\r\n");
inline constexpr const char* kQV1Meaning =
    QT_TRANSLATE_NOOP("Ruvaru2", " - угол между скоростью приемника и осью X");
inline constexpr const char* kQn1Legend = QT_TRANSLATE_NOOP(
    "Ruvaru2", " Qn1(i) - угол между лучом зрения с источника и скоростью приемника ");
inline constexpr const char* kQV2Meaning =
    QT_TRANSLATE_NOOP("Ruvaru2", " - угол между скоростью источника и осью X");
inline constexpr const char* kQn2Legend = QT_TRANSLATE_NOOP(
    "Ruvaru2", " Qn2(i) - угол между лучом зрения с источника и скоростью источника ");
inline constexpr const char* kT00Meaning =
    QT_TRANSLATE_NOOP("Ruvaru2", "    - условный период колебаний");
inline constexpr const char* kV0Meaning =
    QT_TRANSLATE_NOOP("Ruvaru2", "     - частота передатчика ");
// How many transmitter periods make up one conditional period, the unit that the index i counts in
// the legends.
inline constexpr const char* kNv0Meaning =
    QT_TRANSLATE_NOOP("Ruvaru2", "  - периодов передатчика в условном периоде ");

// A period's block of the report and the summary table's heading.
inline constexpr const char* kPeriodHeading =
    QT_TRANSLATE_NOOP("Ruvaru2", "             обрабатываем сигналы условного периода № ");
inline constexpr const char* kPlacesHeading = QT_TRANSLATE_NOOP(
    "Ruvaru2", " координаты и время источника и приемника для начала и конца");
inline constexpr const char* kRayAngle = QT_TRANSLATE_NOOP(
    "Ruvaru2", " угол луча зрения в начале приема условного периода = ");
// Ends in an open parenthesis: the period's number and the closing parenthesis have to follow, as
// in "Qn1(3)".
inline constexpr const char* kReceiverDeviation =
    QT_TRANSLATE_NOOP("Ruvaru2", " отклонение скорости приемника Qn1(");
inline constexpr const char* kSourceDeviation =
    QT_TRANSLATE_NOOP("Ruvaru2", " отклонение скорости источника  Qn2(");
inline constexpr const char* kObservedHeading = QT_TRANSLATE_NOOP(
    "Ruvaru2", " наблюдаемый условный период на приемнике и реальная частота ");
inline constexpr const char* kComputedHeading =
    QT_TRANSLATE_NOOP("Ruvaru2", " расчетная реальная частота принимаемого сигнала  ");
inline constexpr const char* kStartFrequency =
    QT_TRANSLATE_NOOP("Ruvaru2", " частота в начале условного периода v1n(");
inline constexpr const char* kEndFrequency =
    QT_TRANSLATE_NOOP("Ruvaru2", " частота в конце условного периода   v1k(");
// Four columns in this order: period number, angle, observed frequency, calculated frequency. The
// runs of spaces place the headings, so the order and widths of the rows have to agree with them.
inline constexpr const char* kSummaryHeading = QT_TRANSLATE_NOOP(
    "Ruvaru2", "№ периода      угол       наблюдаемая частота     расчетная частота ");

}  // namespace ruvaru2::engine
