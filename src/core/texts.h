#pragma once

#include "core/translate.h"

namespace ruvaru2::core {

// The default captions of the windows' labels; shown through Tr when a
// window is loaded.
inline constexpr const char* kScaleCaption = QT_TRANSLATE_NOOP("Ruvaru2", "ML, м/см");
inline constexpr const char* kCalculatorNote = QT_TRANSLATE_NOOP(
    "Ruvaru2",
    "координаты источника и приемника задаются для текущего времени, но по формуле "
    "Duzozize  рассчет ведется с учетом запаздывания по координатам, т.е. с учетом "
    "времени движения сигнала от источника до приемника и получается");

}  // namespace ruvaru2::core
