// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/canvas.h"

namespace ruvaru2::engine {

inline constexpr core::Rgb kGridGrey{200, 200, 200};
inline constexpr core::Rgb kFrontRed{255, 0, 0};
inline constexpr core::Rgb kFrontErase{250, 250, 250};
inline constexpr core::Rgb kReceiverBlue{0, 0, 250};
inline constexpr core::Rgb kSourceRed{250, 0, 0};
// Source and receiver at the same moment.
inline constexpr core::Rgb kSightLilac{255, 0, 255};
// Signal paths, period numbers and the oscillation curve.
inline constexpr core::Rgb kSignalGreen{0, 250, 0};

}  // namespace ruvaru2::engine
