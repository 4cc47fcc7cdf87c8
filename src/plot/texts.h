#pragma once

// The frequency plot's Russian texts, together for review.
namespace ruvaru2::plot {

inline constexpr const char* kPlotTitle = "Частоты по периодам";
inline constexpr const char* kPeriodAxis = "Период i";
inline constexpr const char* kFrequencyAxis = "Частота, Гц";
inline constexpr const char* kObservedName = "наблюдаемая v(i)";
inline constexpr const char* kFormulaName = "по формуле v1(i)";
inline constexpr const char* kExactName = "точная v_exact";
inline constexpr const char* kSentName = "передатчик v0";
inline constexpr const char* kSaveButton = "Сохранить…";
inline constexpr const char* kSaveDialogTitle = "Сохранить график";
inline constexpr const char* kSaveFilter = "PNG (*.png);;SVG (*.svg)";
inline constexpr const char* kSaveFailed = "Не удалось сохранить график";
inline constexpr const char* kMessageTitle = "Ruvaru2";

}  // namespace ruvaru2::plot
