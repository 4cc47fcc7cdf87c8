// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/view/placement.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace ruvaru2::ui {

namespace {

constexpr int kGap = 8;

std::vector<QRect> Others(const QWidget& placed) {
    std::vector<QRect> taken;
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != &placed && other->isVisible() && !other->isMinimized())
            taken.push_back(other->frameGeometry());
    return taken;
}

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
    for (int x : xs)
        for (int y : ys)
            if (y >= home.top() && FitsBeside(main, placed, {x, y}, size)) return {x, y};

    // No free place: below whatever stands beside the main window, then
    // pulled onto the screen.
    QPoint at(home.right() + 1 + kGap, home.top());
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
        at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - size.width())));
        at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - size.height())));
    }
    return at;
}

namespace {

// The window with the frame the window manager gives it, or will give it
// as it gave the main window.
QSize Framed(const QWidget& main, const QWidget& window) {
    const QSize frame = window.frameGeometry().size() - window.size();
    if (frame.height() > 0) return window.frameGeometry().size();
    return window.size() + (main.frameGeometry().size() - main.size());
}

QRect Global(const QWidget& w) { return {w.mapToGlobal(QPoint(0, 0)), w.size()}; }

// Sizes the window so that its frame is at most `most`, as far as its
// minimum allows.
void ShrinkTo(QWidget& window, const QSize& framed, const QSize& most) {
    const QSize decoration = framed - window.size();
    const QSize want = (most - decoration).boundedTo(window.size()).expandedTo(window.minimumSize());
    if (want != window.size()) window.resize(want);
}

QPoint Clamped(QPoint at, const QSize& size, const QRect& room) {
    at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - size.width())));
    at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - size.height())));
    return at;
}

}  // namespace

void PlaceSideWindow(QWidget& main, const QWidget& drawing, QWidget& window) {
    const QRect room = Room(main);
    QSize size = Framed(main, window);
    if (!room.isNull() && !room.contains(QRect(room.topLeft(), size))) {
        ShrinkTo(window, size, room.size());
        size = Framed(main, window);
    }
    QPoint beside = PlaceBeside(main, window, size);
    if (FitsBeside(main, window, beside, size)) {
        window.move(beside);
        return;
    }
    // A window manager may have centred the main window: at the screen's
    // left there can be room beside it.
    const QPoint home = main.frameGeometry().topLeft();
    if (!room.isNull() && home.x() > room.left()) {
        main.move(room.left(), home.y());
        beside = PlaceBeside(main, window, size);
        if (FitsBeside(main, window, beside, size)) {
            window.move(beside);
            return;
        }
        main.move(home);
    }
    // Over the drawing: at its left, or at its right when another window of
    // the program stands at its left already.
    const QRect over = Global(drawing);
    ShrinkTo(window, size, over.size());
    size = Framed(main, window);
    QPoint at = over.topLeft();
    for (const QRect& r : Others(window))
        if (r != main.frameGeometry() && r.intersects(QRect(at, size)))
            at = QPoint(over.right() + 1 - size.width(), over.top());
    window.move(room.isNull() ? at : Clamped(at, size, room));
}

bool KeepsClear(const QWidget& main, const QWidget& drawing, const QWidget& window) {
    const QRect mine = window.frameGeometry();
    const QRect room = Room(main);
    if (!room.isNull() && !room.contains(mine)) return false;
    const QRect covered = mine & main.frameGeometry();
    return covered.isEmpty() || Global(drawing).contains(covered);
}

void KeepOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    QSize size = Framed(window, window);
    if (size.width() > room.width() || size.height() > room.height()) {
        ShrinkTo(window, size, room.size());
        size = Framed(window, window);
    }
    const QPoint at = Clamped(window.frameGeometry().topLeft(), size, room);
    if (at != window.frameGeometry().topLeft()) window.move(at);
}

}  // namespace ruvaru2::ui
