// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/panel_sizes.h"
#include "engine/grid.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

#include <QPointF>
#include <QTimer>
#include <QWidget>

namespace ruvaru2::canvas {
class KeptImage;
}

namespace ruvaru2::core {
struct Form1;
}

namespace ruvaru2::engine {
struct ExperimentState;
}

namespace ruvaru2::shell {
class Program;
}

namespace ruvaru2::ui {

class CanvasView;

// What can be picked on the drawing: a body's marker, or the tip of its
// velocity arrow. Tab goes through them in this order.
enum class Handle { Receiver, ReceiverVelocity, Source, SourceVelocity };
inline constexpr int kHandleCount = 4;

// The bodies as the fields give them, in the fields' unit (metres or
// kilometres): positions as typed, velocities relative to the moving system.
// Index 0 is the receiver, 1 the source.
struct TypedBodies {
    std::array<double, 2> x{}, y{}, vx{}, vy{};
    double vxsys = 0, vysys = 0;
    double ml = 0;  // the field's units in one square of the grid
};

// The typed bodies, or nothing when a field they need holds no number or ML
// is not above 0: there is then nowhere to draw them.
std::optional<TypedBodies> ReadTypedBodies(const core::Form1& form);

// The seconds an arrow spans: one conditional period, or 1 s before a set-up.
double ArrowSeconds(const engine::ExperimentState& s);

// Where each handle stands, in the drawing's own units (squares of the grid).
using HandlePoints = std::array<QPointF, kHandleCount>;
HandlePoints TypedPoints(const TypedBodies& b, double seconds);
// The bodies where a run has them now, the arrows their absolute velocities.
HandlePoints RunningPoints(const engine::ExperimentState& s, double seconds);

// The two fields a handle sets and the texts that put it at `at`, as a user
// would type them: rounded to a power of ten no coarser than a pixel of the
// picture shows (0.1 m at ML 5), or to whole squares of the grid when
// snapped. An arrow's field is the relative velocity.
struct HandleFields {
    const char* names[2];  // the labels: "X1n", "Y1n", ...
    const char* fields[2];  // the controls: "Text1", "Text5", ...
    std::string texts[2];
};
HandleFields FieldsFor(const TypedBodies& b, double seconds, Handle h, QPointF at, bool snap);

// Picture pixels a square of the grid, across and down (779 / 41, 342 / 18).
inline constexpr double kPixelsPerSquare =
    core::kPicture1Width / (engine::ExperimentScale::right - engine::ExperimentScale::left);

// The receiver and the source drawn over Picture1, never into it, and moved
// by the mouse, a finger (through Qt's mouse emulation) or the keyboard.
// Dropping a handle, or Enter, writes its fields and runs "Задать T00, с",
// as the user would by typing; nothing moves while a run is going on.
class DrawingOverlay : public QWidget {
    Q_OBJECT

public:
    // afterChange brings the windows up to date after the fields were written
    // and the set-up ran. The bodies show only while the picture has the
    // experiment's scale: over the formula graph they would be nowhere.
    DrawingOverlay(shell::Program& program, CanvasView& drawing,
                   const canvas::KeptImage& picture, std::function<void()> afterChange);

    // Once a refresh: the bodies where the fields or the run have them now,
    // and a flash of the receiver at each arrival. Repaints only what moved.
    void Sync();

    // The handle the keyboard has picked, if any.
    std::optional<Handle> Picked() const { return picked_; }
    // Whether the receiver's marker flashes for an arrival now.
    bool Flashing() const { return flash_.isActive(); }

    // A canvas point in this widget's pixels, and back.
    QPointF ToWidget(QPointF canvas) const;
    QPointF ToCanvas(QPointF widget) const;
    // Where a handle is shown now, in this widget's pixels.
    QPointF HandleAt(Handle h) const { return ToWidget(points_[int(h)]); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A language switch: the labels and the name anew.
    void changeEvent(QEvent* event) override;

private:
    bool Running() const;
    std::optional<Handle> HandleUnder(QPointF widget) const;
    // The fields for the handle at its moved place, and their text for the
    // tooltip and the screen reader.
    HandleFields Moved(Handle h, bool snap) const;
    QString Describe(Handle h, const HandleFields& f) const;
    // Writes the moved handle's fields and runs the set-up.
    void Apply(Handle h, bool snap);
    // The handles where they show: the one being moved at its new place.
    HandlePoints Shown() const;
    // Repaints where the bodies were and where they show now.
    void Repaint(const HandlePoints& before);
    void NameForScreenReader();
    void ShowCursorFor(QPointF widget);

    shell::Program& program_;
    CanvasView& drawing_;
    const canvas::KeptImage& picture_;
    std::function<void()> afterChange_;
    HandlePoints points_{};
    bool shown_ = false;
    bool running_ = false;
    // The handle being moved by the mouse or the keys, and where to.
    std::optional<Handle> moving_;
    QPointF movedTo_;
    QPointF grab_;  // the mouse's offset from the handle it took
    std::optional<Handle> picked_;
    int lastPeriod_ = 0;
    QTimer flash_;
};

}  // namespace ruvaru2::ui
