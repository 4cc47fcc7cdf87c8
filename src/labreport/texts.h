// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/translate.h"

// The lab report's Russian texts, together for review; each is shown
// through core::Tr.
namespace ruvaru2::labreport {

// Holds the Russian wording of the lab report, which is also the key its translations are found
// by. QT_TRANSLATE_NOOP leaves each literal as it is and only marks it for Qt's extraction tool
// under the "Ruvaru2" context, so the translation happens later, when lab_report.cpp passes the
// constant to core::Tr while building a report. Rewording a literal therefore changes its key, and
// a translation made for the old wording no longer matches.
inline constexpr const char* kTitle = QT_TRANSLATE_NOOP("Ruvaru2", "Эффект Доплера: численный эксперимент");
// Ends in a space because the date is appended directly; a translation has to keep it.
inline constexpr const char* kDate = QT_TRANSLATE_NOOP("Ruvaru2", "Дата: ");
inline constexpr const char* kConditions = QT_TRANSLATE_NOOP("Ruvaru2", "Условия опыта");
inline constexpr const char* kReceiver = QT_TRANSLATE_NOOP("Ruvaru2", "Приемник");
inline constexpr const char* kSource = QT_TRANSLATE_NOOP("Ruvaru2", "Источник");
inline constexpr const char* kSystem = QT_TRANSLATE_NOOP("Ruvaru2", "Система и сигнал");
inline constexpr const char* kCounting = QT_TRANSLATE_NOOP("Ruvaru2", "Счет");
inline constexpr const char* kFormula = QT_TRANSLATE_NOOP("Ruvaru2", "Формула");
inline constexpr const char* kEinstein = QT_TRANSLATE_NOOP("Ruvaru2", "Эйнштейна");
inline constexpr const char* kLorentz = QT_TRANSLATE_NOOP("Ruvaru2", "Лоренца");
inline constexpr const char* kAuthor = QT_TRANSLATE_NOOP("Ruvaru2", "Duzozize");
inline constexpr const char* kDrawing = QT_TRANSLATE_NOOP("Ruvaru2", "Рисунок опыта");
inline constexpr const char* kPlot = QT_TRANSLATE_NOOP("Ruvaru2", "Частоты по периодам");
inline constexpr const char* kTable = QT_TRANSLATE_NOOP("Ruvaru2", "Периоды");
// Heads each table page after the first.
inline constexpr const char* kTableGoesOn = QT_TRANSLATE_NOOP("Ruvaru2", "Периоды (продолжение)");
inline constexpr const char* kSummary = QT_TRANSLATE_NOOP("Ruvaru2", "Итог");
inline constexpr const char* kNoReport = QT_TRANSLATE_NOOP("Ruvaru2", "Отчета еще нет: опыт не остановлен.");
// Joined with kOf around two numbers, as in "стр. 2 из 4", so the spaces belong to the texts.
inline constexpr const char* kPage = QT_TRANSLATE_NOOP("Ruvaru2", "стр. ");
inline constexpr const char* kOf = QT_TRANSLATE_NOOP("Ruvaru2", " из ");
// The summary labels end in a colon and a space, since the value follows with nothing between.
inline constexpr const char* kPeriods = QT_TRANSLATE_NOOP("Ruvaru2", "Принято условных периодов: ");
inline constexpr const char* kMeanObserved = QT_TRANSLATE_NOOP("Ruvaru2", "Средняя наблюдаемая частота v: ");
inline constexpr const char* kMeanFormula = QT_TRANSLATE_NOOP("Ruvaru2", "Средняя частота по формуле v1: ");
inline constexpr const char* kMeanExact = QT_TRANSLATE_NOOP("Ruvaru2", "Средняя точная частота v_exact: ");
inline constexpr const char* kWorst = QT_TRANSLATE_NOOP("Ruvaru2", "Наибольшее расхождение |v - v_exact|: ");
inline constexpr const char* kRatio = QT_TRANSLATE_NOOP("Ruvaru2", "Отношение v / v0 в среднем: ");
inline constexpr const char* kMeanRelativistic =
    QT_TRANSLATE_NOOP("Ruvaru2", "Средняя релятивистская частота v_rel: ");
// Printed on a single line in the v column, 26 mm wide for light, so a translation must be short.
inline constexpr const char* kNotReceived = QT_TRANSLATE_NOOP("Ruvaru2", "не принят");
inline constexpr const char* kLightNote = QT_TRANSLATE_NOOP(
    "Ruvaru2",
    "v: частота численного опыта; v_exact: точная частота по классическим прибытиям сигнала; "
    "v_rel: точная частота с замедлением времени источника и приемника по теории относительности.");
// Takes the place of the mean when no averaged period has an exact frequency.
inline constexpr const char* kNoExact = QT_TRANSLATE_NOOP("Ruvaru2", "нет");
inline constexpr const char* kExactNote = QT_TRANSLATE_NOOP(
    "Ruvaru2",
    "v_exact: точная частота для равномерного движения тел; v - v_exact показывает точность "
    "численного опыта.");

// Units carry no space of their own; the code that joins them to a value adds it.
inline constexpr const char* kSecond = QT_TRANSLATE_NOOP("Ruvaru2", "с");
inline constexpr const char* kHertz = QT_TRANSLATE_NOOP("Ruvaru2", "Гц");
inline constexpr const char* kSteps = QT_TRANSLATE_NOOP("Ruvaru2", "шагов");
inline constexpr const char* kStepName = QT_TRANSLATE_NOOP("Ruvaru2", "шаг");

}  // namespace ruvaru2::labreport
