#pragma once

namespace ruvaru2::engine {

// The program's own words, copied character for character.
inline constexpr const char* kTitle1 = "Ruvaru1";
inline constexpr const char* kTitle2 = "Ruvaru2";
inline constexpr const char* kBadInput = "Введите правильно данные";
inline constexpr const char* kSolveFailed = "Ошибка решения";
inline constexpr const char* kSetUpFailed = "Ошибка рассчета";
inline constexpr const char* kReportFailed = "Ошибка в отчете ";
inline constexpr const char* kTooShortPeriod =
    "Расчетный период не должен быть меньше времени распространения сигнала";
inline constexpr const char* kContinueQuestion = "ПРОДОЛЖИТЬ ЭКСПЕРИМЕНТ";
inline constexpr const char* kTooManyNestedRuns =
    "Слишком много запусков эксперимента один внутри другого. Сначала нажмите \"Остановить\"";

}  // namespace ruvaru2::engine
