// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/translate.h"

// The frequency plot's texts, together for review. Each is shown through
// core::Tr; its message boxes have the program's title, engine::kTitle2.
namespace ruvaru2::plot {

// Russian source texts of the frequency plot: title, axes, curve names, save button, save dialog
// and failure message. QT_TRANSLATE_NOOP only marks a literal for extraction and yields it
// unchanged, so the translation is looked up when the text is shown. The literal is also the
// lookup key, so rewording one here leaves its existing translations unmatched.
inline constexpr const char* kPlotTitle = QT_TRANSLATE_NOOP("Ruvaru2", "Частоты по периодам");
inline constexpr const char* kPeriodAxis = QT_TRANSLATE_NOOP("Ruvaru2", "Период i");
inline constexpr const char* kFrequencyAxis = QT_TRANSLATE_NOOP("Ruvaru2", "Частота, Гц");
inline constexpr const char* kObservedName = QT_TRANSLATE_NOOP("Ruvaru2", "наблюдаемая v(i)");
inline constexpr const char* kFormulaName = QT_TRANSLATE_NOOP("Ruvaru2", "по формуле v1(i)");
inline constexpr const char* kExactName = QT_TRANSLATE_NOOP("Ruvaru2", "точная v_exact");
inline constexpr const char* kRelativisticName = QT_TRANSLATE_NOOP("Ruvaru2", "релятивистская v_rel");
inline constexpr const char* kSentName = QT_TRANSLATE_NOOP("Ruvaru2", "передатчик v0");
inline constexpr const char* kSaveButton = QT_TRANSLATE_NOOP("Ruvaru2", "Сохранить…");
inline constexpr const char* kSaveDialogTitle = QT_TRANSLATE_NOOP("Ruvaru2", "Сохранить график");
inline constexpr const char* kDefaultFileName = QT_TRANSLATE_NOOP("Ruvaru2", "частоты.png");
// Qt splits the filters at the double semicolon and takes each pattern from its parentheses, so a
// translation has to keep both.
inline constexpr const char* kSaveFilter =
    QT_TRANSLATE_NOOP("Ruvaru2", "PNG (*.png);;SVG (*.svg)");
inline constexpr const char* kPlotSaveFailed =
    QT_TRANSLATE_NOOP("Ruvaru2", "Не удалось сохранить график");

}  // namespace ruvaru2::plot
