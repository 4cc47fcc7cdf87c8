// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/placement.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace ruvaru2::ui {

namespace {

// Finds a spot for a new window to the right of the main one. Candidate corners come from the
// edges of the windows already open, and the first that is free and on the screen wins; failing
// that, a fallback corner is clamped to the screen.
constexpr int kGap = 8;

std::vector<QRect> Others(const QWidget& placed) {
    std::vector<QRect> taken;
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != &placed && other->isVisible() && !other->isMinimized())
            taken.push_back(other->frameGeometry());
    return taken;
}

// A null rectangle means no screen is known, and callers then apply no screen limit.
QRect Room(const QWidget& main) {
    const QScreen* screen = main.screen();
    return screen ? screen->availableGeometry() : QRect();
}

}  // namespace

bool FitsBeside(const QWidget& main, const QWidget& placed, const QPoint& at, const QSize& size) {
    const QRect want(at, size);
    const QRect room = Room(main);
    if (!room.isNull() && !room.contains(want)) return false;
    for (const QRect& r : Others(placed))
        if (r.intersects(want)) return false;
    return true;
}

QPoint PlaceBeside(const QWidget& main, const QWidget& placed, const QSize& size) {
    // QRect::right() is the last pixel inside, hence the + 1: a frame at 100, 500 wide, has
    // right() 599, and the next column starts at 608.
    const QRect home = main.frameGeometry();
    const std::vector<QRect> taken = Others(placed);
    // Columns right of the main window and of each window beside it; in
    // each, the main window's top and the foot of each window.
    std::vector<int> xs{home.right() + 1 + kGap};
    std::vector<int> ys{home.top()};
    for (const QRect& r : taken) {
        if (r.left() > home.right()) xs.push_back(r.right() + 1 + kGap);
        ys.push_back(r.bottom() + 1 + kGap);
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    // With both lists sorted, the leftmost column is tried from top to bottom before the next one.
    for (int x : xs)
        for (int y : ys)
            if (y >= home.top() && FitsBeside(main, placed, {x, y}, size)) return {x, y};

    // No free place: below whatever stands beside the main window, then
    // pulled onto the screen.
    QPoint at(home.right() + 1 + kGap, home.top());
    // Each move may land on another window, so the scan repeats. It ends because y only grows,
    // past the foot of each window it meets.
    for (bool moved = true; moved;) {
        moved = false;
        for (const QRect& r : taken)
            if (r != home && r.contains(at + QPoint(1, 1))) {
                at.setY(r.bottom() + 1 + kGap);
                moved = true;
            }
    }
    const QRect room = Room(main);
    if (!room.isNull()) {
        // The outer max wins for a window wider than the screen, keeping its left edge visible.
        at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - size.width())));
        at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - size.height())));
    }
    return at;
}

}  // namespace ruvaru2::ui
