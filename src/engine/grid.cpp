// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/grid.h"

#include "engine/palette.h"

namespace ruvaru2::engine {

// Sets the scale before any drawing, because the coordinates that follow are in its squares, then
// rules and numbers a line at each whole x and y.
void DrawExperimentGrid(core::Canvas& picture) {
    using S = ExperimentScale;
    picture.SetScale(S::left, S::top, S::right, S::bottom);
    for (int x = 0; x <= 40; ++x) {
        picture.DrawLine(x, -3, x, 14, kGridGrey);
        picture.MoveTextTo(x - 0.3, -3.3);
        picture.PrintNumber(x);
    }
    for (int y = -3; y <= 14; ++y) {
        // Starting at -3, beyond the scale's left edge of -1, carries the line to the canvas
        // border.
        picture.DrawLine(-3, y, 40, y, kGridGrey);
        picture.MoveTextTo(-1, y + 0.5);
        picture.PrintNumber(y);
    }
    // The axes last, over the grid.
    picture.DrawLine(0, 0, 40, 0, core::kColourOne);
    picture.DrawLine(0, -3, 0, 14, core::kColourOne);
}

}  // namespace ruvaru2::engine
