// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/view/drawing_overlay.h"

#include "canvas/kept_image.h"
#include "core/forms.h"
#include "core/num_text.h"
#include "core/window_fields.h"
#include "engine/run_steps.h"
#include "engine/state.h"
#include "shell/program.h"
#include "ui/view/canvas_view.h"
#include "ui/texts.h"

#include <cmath>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace ruvaru2::ui {

namespace {

using Scale = engine::ExperimentScale;

// Widget pixels around a handle within which the mouse takes it.
constexpr double kMarkerReach = 10;
// Arrow tips get a smaller reach than markers; HandleUnder scales both by the zoom.
constexpr double kTipReach = 8;
// How long the receiver's marker flashes at an arrival.
constexpr int kFlashMs = 400;

const QColor kReceiverBlue(0, 0, 250);
const QColor kSourceRed(250, 0, 0);
const QColor kFlash(255, 190, 0);

using core::InputControl;

// One row for each Handle, found by its number. body picks the receiver (0) or the source (1) in
// the two-element arrays of TypedBodies, and velocity tells an arrow's tip from a marker.
struct HandleRow {
    int body;
    bool velocity;
    const char* names[2];  // the quantities its two fields hold
    const char* what;
};

// The order is also that of HandlePoints: a body's marker at 2 * body, its tip right after it.
// Shown, Repaint and paintEvent index by that, so the rows, the enum and the points must change
// together.
constexpr HandleRow kHandles[kHandleCount] = {
    {0, false, {"X1n", "Y1n"}, kReceiverMarker},
    {0, true, {"VX1", "VY1"}, kReceiverVelocity},
    {1, false, {"X2n", "Y2n"}, kSourceMarker},
    {1, true, {"VX2", "VY2"}, kSourceVelocity},
};
// FieldNamed is given what InputControl returns, so a misspelt quantity stops the build here
// instead of failing during a drag.
static_assert([] {
    for (const HandleRow& row : kHandles)
        for (const char* name : row.names)
            if (!InputControl(name)) return false;
    return true;
}(), "every quantity a handle sets is an input of the main window");

const HandleRow& RowOf(Handle h) { return kHandles[int(h)]; }

// The texts stay empty here: FieldsFor fills them from a moved handle, NameForScreenReader from
// the fields as they stand.
HandleFields FieldsOf(const HandleRow& row) {
    return {{row.names[0], row.names[1]},
            {InputControl(row.names[0]), InputControl(row.names[1])},
            {}};
}

// Null when the form has no control of that name or the control holds no text, so callers test the
// result.
core::TextField* FieldNamed(core::Form1& form, std::string_view name) {
    auto controls = form.Controls();
    const core::Control* c = core::FindControl(controls, name);
    return c ? c->text : nullptr;
}

// The coarsest power of ten not above what one picture pixel spans.
double Resolution(double perPixel) { return std::pow(10.0, std::floor(std::log10(perPixel))); }

// v rounded to a whole number of steps, as text; a step below 1 divides by
// its power of ten, which lands on the nearest double of the decimal.
std::string Rounded(double v, double step, bool powerOfTen) {
    double r;
    if (powerOfTen && step < 1) {
        // With v = 0.29 and step 0.1, k is 10 and the result 3 / 10 = 0.3, while 3 * 0.1 would
        // give 0.30000000000000004 and show in the field.
        const double k = std::round(1 / step);
        r = std::round(v * k) / k;
    } else {
        // With v = 37 and step 25 this gives 1 * 25 = 25.
        r = std::round(v / step) * step;
    }
    // A negative zero compares equal to 0, so the assignment drops its sign; -0.04 at step 0.1
    // would otherwise keep it.
    if (r == 0) r = 0;  // never "-0"
    return core::NumText(r);
}

// A zero scale or an overflow makes infinities or NaN, which cannot be placed on the widget; Sync
// hides the handles then.
bool Finite(const HandlePoints& p) {
    for (const QPointF& q : p)
        if (!std::isfinite(q.x()) || !std::isfinite(q.y())) return false;
    return true;
}

// What a body's marker, label and arrow cover, in widget pixels at a zoom;
// the label is a word to the right below the marker.
QRect BodyArea(QPointF marker, QPointF tip, double z) {
    // The tip may lie left of or above the marker, hence normalized. The margins must hold all
    // that paintEvent draws around a body, or traces stay behind: at zoom 1 the flash ring reaches
    // 13 + 2 = 15 pixels, within the 20 given.
    return QRectF(marker, tip).normalized().adjusted(-20 * z, -20 * z, 110 * z, 30 * z)
        .toAlignedRect();
}

}  // namespace

// All or nothing: one field that PeekNumber cannot read, or a scale that is not positive, gives no
// bodies, and then the handles are hidden and a move writes nothing.
std::optional<TypedBodies> ReadTypedBodies(const core::Form1& form) {
    const core::MainInputs in = core::InputsOf(form);
    const auto n = [](const std::string& text) { return core::PeekNumber(text); };
    // The assignments below pick by position: 0 to 3 the receiver, 4 to 7 the source, 8 and 9
    // VXsys and VYsys, 10 the scale.
    const std::optional<double> values[] = {n(in.X1n), n(in.Y1n), n(in.VX1),   n(in.VY1),
                                            n(in.X2n), n(in.Y2n), n(in.VX2),   n(in.VY2),
                                            n(in.VXsys), n(in.VYsys), n(in.ML)};
    for (const auto& v : values)
        if (!v) return std::nullopt;
    TypedBodies b;
    b.x = {*values[0], *values[4]};
    b.y = {*values[1], *values[5]};
    b.vx = {*values[2], *values[6]};
    b.vy = {*values[3], *values[7]};
    b.vxsys = *values[8];
    b.vysys = *values[9];
    b.ml = *values[10];
    // TypedPoints divides by ml and FieldsFor takes the logarithm of a value derived from it.
    // Written as a negation, the test turns away NaN too.
    if (!(b.ml > 0)) return std::nullopt;
    return b;
}

// The time an arrow's length stands for. The fallback of 1 keeps arrows from shrinking to nothing
// and FieldsFor from dividing by zero while T00 is not set.
double ArrowSeconds(const engine::ExperimentState& s) { return s.T00 > 0 ? s.T00 : 1; }

// From the fields' units to squares of the picture. With X1n = 100, VX1 = 10, VXsys = 5, ML = 50
// and 2 seconds, the marker is at x = 2 and the tip at (100 + 15 * 2) / 50 = 2.6. FieldsFor is the
// inverse and must be kept in step.
HandlePoints TypedPoints(const TypedBodies& b, double seconds) {
    HandlePoints p;
    for (int i = 0; i < 2; ++i) {
        const double tipX = b.x[i] + (b.vx[i] + b.vxsys) * seconds;
        const double tipY = b.y[i] + (b.vy[i] + b.vysys) * seconds;
        p[2 * i] = QPointF(b.x[i] / b.ml, b.y[i] / b.ml);
        p[2 * i + 1] = QPointF(tipX / b.ml, tipY / b.ml);
    }
    return p;
}

// Unlike TypedPoints, this takes the state's velocities as they stand and adds no VXsys or VYsys.
// ML is not checked here; Sync passes the result through Finite.
HandlePoints RunningPoints(const engine::ExperimentState& s, double seconds) {
    const double ml = s.ML;
    return {QPointF(s.X1 / ml, s.Y1 / ml),
            QPointF((s.X1 + s.VX1 * seconds) / ml, (s.Y1 + s.VY1 * seconds) / ml),
            QPointF(s.X2 / ml, s.Y2 / ml),
            QPointF((s.X2 + s.VX2 * seconds) / ml, (s.Y2 + s.VY2 * seconds) / ml)};
}

// Undoes TypedPoints for one handle: a tip at x = 2.6 with ML = 50 is 130, and (130 - 100) / 2 - 5
// gives back VX1 = 10. The body's own position comes from the typed fields, so b must be read
// before they are overwritten.
HandleFields FieldsFor(const TypedBodies& b, double seconds, Handle h, QPointF at, bool snap) {
    const HandleRow& row = RowOf(h);
    HandleFields f = FieldsOf(row);
    const double perPixel = b.ml / kPixelsPerSquare;
    const int i = row.body;
    double v[2] = {at.x() * b.ml, at.y() * b.ml};
    // Snapping rounds to whole squares. Otherwise the step is a power of ten no coarser than a
    // pixel: if a pixel spans 2.5, the step is 1.
    double step = snap ? b.ml : Resolution(perPixel);
    if (row.velocity) {
        v[0] = (v[0] - b.x[i]) / seconds - b.vxsys;
        v[1] = (v[1] - b.y[i]) / seconds - b.vysys;
        // One square over the arrow's time: ML = 50 and 2 seconds make steps of 25. The typed
        // velocity is what gets rounded, after VXsys is taken off, so a snapped tip need not lie
        // on a grid line.
        step = snap ? b.ml / seconds : Resolution(perPixel / seconds);
    }
    // Only the unsnapped step is a power of ten. Dividing for a snapped step of 0.3 would use k =
    // 3 and round to thirds.
    for (int k = 0; k < 2; ++k) f.texts[k] = Rounded(v[k], step, !snap);
    return f;
}

DrawingOverlay::DrawingOverlay(shell::Program& program, CanvasView& drawing,
                               const canvas::KeptImage& picture, std::function<void()> afterChange)
    : QWidget(&drawing),
      program_(program),
      drawing_(drawing),
      picture_(picture),
      afterChange_(std::move(afterChange)) {
    setObjectName(QStringLiteral("drawingOverlay"));
    setGeometry(drawing.rect());
    // Moves without a button are needed too, for the cursor over a handle.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Focus given to the drawing lands here, where the keys are handled; the focus handlers pass
    // their events back to the drawing.
    drawing.setFocusProxy(this);
    drawing.installEventFilter(this);
    flash_.setSingleShot(true);
    flash_.setInterval(kFlashMs);
    // A single-shot timer is no longer active when it fires, so this repaint draws the receiver
    // without its flash.
    connect(&flash_, &QTimer::timeout, this, [this] {
        update(BodyArea(HandleAt(Handle::Receiver), HandleAt(Handle::ReceiverVelocity),
                        drawing_.zoom()));
    });
    NameForScreenReader();
}

bool DrawingOverlay::Running() const { return engine::RunsGoing() > 0; }

// Canvas coordinates are in squares with y growing upwards, the widget's in pixels with y growing
// downwards; the scale's left top corner becomes (0, 0).
QPointF DrawingOverlay::ToWidget(QPointF c) const {
    const double z = drawing_.zoom() * kPixelsPerSquare;
    return QPointF((c.x() - Scale::left) * z, (Scale::top - c.y()) * z);
}

QPointF DrawingOverlay::ToCanvas(QPointF w) const {
    const double z = drawing_.zoom() * kPixelsPerSquare;
    return QPointF(w.x() / z + Scale::left, Scale::top - w.y() / z);
}

// Takes the handles' places from the state during a run and from the typed fields at rest, then
// repaints only what differs. It has to run after either changes, since points_ is refreshed
// nowhere else.
void DrawingOverlay::Sync() {
    // Taken before anything below changes: it is what the screen shows now, and Repaint needs it
    // to erase the old places.
    const HandlePoints before = Shown();
    const engine::ExperimentState& s = program_.state;
    const bool running = Running();
    const double seconds = ArrowSeconds(s);
    HandlePoints now{};
    bool shown = false;
    if (running) {
        now = RunningPoints(s, seconds);
        shown = Finite(now);
        // A higher period tracked is the last one arrived.
        if (running_ && s.PeriodNo > lastPeriod_) flash_.start();
        // Stored even when it falls, so a later run that counts from a lower number flashes again.
        // running_ still holds the previous call's answer above, so the first call of a run only
        // records the number.
        lastPeriod_ = s.PeriodNo;
    } else if (const auto typed = ReadTypedBodies(program_.form1)) {
        now = TypedPoints(*typed, seconds);
        shown = Finite(now);
    }
    // An arrival's flash ends with its run: at rest the marker is the typed
    // position, which nothing reached.
    const bool flashed = flash_.isActive();
    // The flash was noted first: once stopped it looks inactive, and the early return below would
    // leave its ring on the screen.
    if (!running) flash_.stop();
    const canvas::KeptImage::Scale experiment{Scale::left, Scale::top, Scale::right, Scale::bottom};
    // The handles are placed by the experiment's scale, so over a picture with any other scale
    // they would point at the wrong places.
    shown = shown && picture_.UserScale() == experiment;
    if ((running || !shown) && (moving_ || picked_)) {
        // A run takes the bodies out of the user's hands.
        moving_.reset();
        picked_.reset();
        QToolTip::hideText();
        NameForScreenReader();
    }
    // points_ is still the old one here, so the last comparison catches a move dropped just above.
    const bool changed = shown != shown_ || running != running_ || (shown && now != points_) ||
                         before != Shown();
    const bool wasShown = shown_;
    running_ = running;
    if (!changed && !flash_.isActive() && !flashed) return;
    points_ = now;
    shown_ = shown;
    // With nothing drawn before, the old points say nothing about the screen, so the whole overlay
    // is painted.
    if (!wasShown) {
        update();
        return;
    }
    Repaint(before);
}

// The known points with a move in progress laid over them. points_ itself is left alone, so
// resetting moving_ is enough to cancel a move.
HandlePoints DrawingOverlay::Shown() const {
    HandlePoints p = points_;
    if (!moving_) return p;
    const int i = int(*moving_);
    // A body moved takes its arrow along: its velocity stays.
    if (!RowOf(*moving_).velocity) p[i + 1] += movedTo_ - p[i];
    // Set after the tip, whose shift is measured from the marker's old place. A marker going from
    // x = 2 to 4 takes its tip from 2.6 to 4.6.
    p[i] = movedTo_;
    return p;
}

// Both the old and the new area of each body, as a moved marker takes its arrow and label along.
void DrawingOverlay::Repaint(const HandlePoints& before) {
    const HandlePoints now = Shown();
    const double z = drawing_.zoom();
    for (int body = 0; body < 2; ++body) {
        update(BodyArea(ToWidget(before[2 * body]), ToWidget(before[2 * body + 1]), z));
        update(BodyArea(ToWidget(now[2 * body]), ToWidget(now[2 * body + 1]), z));
    }
}

void DrawingOverlay::paintEvent(QPaintEvent*) {
    if (!shown_) return;
    const HandlePoints p = Shown();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double z = drawing_.zoom();
    QFont font = painter.font();
    font.setPixelSize(std::max(8, int(std::lround(11 * z))));
    font.setBold(true);
    painter.setFont(font);

    const auto arrow = [&](QPointF from, QPointF to, const QColor& colour) {
        painter.setPen(QPen(colour, 2 * z, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(from, to);
        const QPointF d = to - from;
        const double length = std::hypot(d.x(), d.y());
        // Short arrows get no head, which also keeps a zero length out of the division below.
        if (length > 6 * z) {
            // u runs along the arrow and n across it; the head is 8 long and 3.6 to each side at
            // zoom 1.
            const QPointF u = d / length, n(-u.y(), u.x());
            const double head = 8 * z;
            QPainterPath tipShape;
            tipShape.moveTo(to);
            tipShape.lineTo(to - u * head + n * head * 0.45);
            tipShape.lineTo(to - u * head - n * head * 0.45);
            tipShape.closeSubpath();
            painter.fillPath(tipShape, colour);
        }
        // The tip's handle.
        painter.setPen(QPen(colour, 1.5 * z));
        painter.setBrush(Qt::white);
        painter.drawEllipse(to, 3.5 * z, 3.5 * z);
    };
    const auto label = [&](QPointF at, const QString& text, const QColor& colour) {
        // The metrics' box is relative to the start of the baseline, the same point drawText
        // takes, so moving it by corner puts it behind the text.
        const QRectF box = QFontMetricsF(font).boundingRect(text).adjusted(-2 * z, 0, 2 * z, 0);
        // Below and right of the marker: the scene's own labels are above it.
        const QPointF corner = at + QPointF(9 * z, 19 * z);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 190));
        painter.drawRoundedRect(box.translated(corner), 3 * z, 3 * z);
        painter.setPen(colour);
        painter.drawText(corner, text);
    };

    const QPointF receiver = ToWidget(p[0]), source = ToWidget(p[2]);
    arrow(receiver, ToWidget(p[1]), kReceiverBlue);
    arrow(source, ToWidget(p[3]), kSourceRed);

    if (flash_.isActive()) {
        painter.setPen(QPen(kFlash, 4 * z));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(receiver, 13 * z, 13 * z);
    }
    // The receiver a ring, the source a diamond: told apart without colour too.
    painter.setPen(QPen(kReceiverBlue, 2.5 * z));
    painter.setBrush(flash_.isActive() ? kFlash : QColor(Qt::white));
    painter.drawEllipse(receiver, 6 * z, 6 * z);
    painter.setBrush(kReceiverBlue);
    painter.drawEllipse(receiver, 2 * z, 2 * z);
    QPolygonF diamond;
    for (QPointF d : {QPointF(0, -7), QPointF(7, 0), QPointF(0, 7), QPointF(-7, 0)})
        diamond << source + d * z;
    painter.setPen(QPen(Qt::white, 1.5 * z));
    painter.setBrush(kSourceRed);
    painter.drawPolygon(diamond);
    label(receiver, Text(kReceiverMarker), kReceiverBlue);
    label(source, Text(kSourceMarker), kSourceRed);

    // A popup takes the focus but leaves picked_ set, so the focus is tested as well.
    if (picked_ && hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1.5 * z, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(ToWidget(p[int(*picked_)]), 11 * z, 11 * z);
    }
}

std::optional<Handle> DrawingOverlay::HandleUnder(QPointF w) const {
    if (!shown_) return std::nullopt;
    const double z = drawing_.zoom();
    std::optional<Handle> best;
    double nearest = 0;
    // The tips first: a short arrow's tip lies on its marker's edge.
    for (Handle h : {Handle::ReceiverVelocity, Handle::SourceVelocity, Handle::Receiver,
                     Handle::Source}) {
        const QPointF d = HandleAt(h) - w;
        const double distance = std::hypot(d.x(), d.y());
        const double reach = (RowOf(h).velocity ? kTipReach : kMarkerReach) * z;
        // A later handle must be nearer by more than 2 pixels at zoom 1 to win. With a tip 5 away,
        // a marker 4 away loses and one 2 away is taken.
        if (distance <= reach && (!best || distance < nearest - 2 * z)) {
            best = h;
            nearest = distance;
        }
    }
    return best;
}

// What the fields would hold if the handle were let go at movedTo_, which the caller must have
// set. Empty when the fields cannot be read; Apply tests for that.
HandleFields DrawingOverlay::Moved(Handle h, bool snap) const {
    const auto typed = ReadTypedBodies(program_.form1);
    if (!typed) return {};
    return FieldsFor(*typed, ArrowSeconds(program_.state), h, movedTo_, snap);
}

QString DrawingOverlay::Describe(Handle h, const HandleFields& f) const {
    const bool km = core::Kilometres(program_.form1);
    const HandleRow& row = RowOf(h);
    // One unit serves both numbers, as a handle's two fields are of the same kind. The lookup is
    // used unchecked, so the first name of each row in kHandles must be in kForm1Fields.
    const char* unit = core::UnitWord(core::FindQuantity(core::kForm1Fields, row.names[0])->unit, km);
    QString text = Text(row.what) + QStringLiteral(": ");
    for (int k = 0; k < 2; ++k) {
        if (k) text += QStringLiteral(", ");
        text += QString::fromLatin1(f.names[k]) + QStringLiteral(" = ") +
                QString::fromStdString(f.texts[k]) + QLatin1Char(' ') + Text(unit);
    }
    return text;
}

void DrawingOverlay::NameForScreenReader() {
    QString name = Text(kDrawingName);
    if (picked_) {
        const HandleRow& row = RowOf(*picked_);
        HandleFields f;
        // During a move the name gives the values it would write; otherwise the fields' own text,
        // unrounded.
        if (moving_ == picked_) {
            f = Moved(*picked_, false);
        } else {
            f = FieldsOf(row);
            for (int k = 0; k < 2; ++k)
                if (auto* field = FieldNamed(program_.form1, f.fields[k])) f.texts[k] = field->text;
        }
        name += QStringLiteral(", ") + Describe(*picked_, f);
    }
    if (accessibleName() != name) setAccessibleName(name);
}

void DrawingOverlay::ShowCursorFor(QPointF w) {
    if (moving_) return setCursor(Qt::ClosedHandCursor);
    if (!HandleUnder(w)) return unsetCursor();
    setCursor(Running() ? Qt::ForbiddenCursor : Qt::OpenHandCursor);
}

void DrawingOverlay::mousePressEvent(QMouseEvent* event) {
    const std::optional<Handle> h =
        event->button() == Qt::LeftButton ? HandleUnder(event->position()) : std::nullopt;
    // Ignored presses go on to the parent widget.
    if (!h) return event->ignore();
    setFocus(Qt::MouseFocusReason);
    if (Running()) {
        setCursor(Qt::ForbiddenCursor);
        QToolTip::showText(event->globalPosition().toPoint(), Text(kDragRefused), this);
        return;
    }
    moving_ = h;
    picked_ = h;
    // Starting from the known place lets the release tell a plain click from a move.
    movedTo_ = points_[int(*h)];
    // Keeps the handle from jumping to the pointer: pressed 3 pixels right of its centre, it stays
    // 3 pixels left of the pointer all the way.
    grab_ = HandleAt(*h) - event->position();
    setCursor(Qt::ClosedHandCursor);
    NameForScreenReader();
    update();
}

void DrawingOverlay::mouseMoveEvent(QMouseEvent* event) {
    // A move by keys sets moving_ too, so without the button held the pointer must not drag it.
    if (!moving_ || !(event->buttons() & Qt::LeftButton)) return ShowCursorFor(event->position());
    if (Running()) {
        moving_.reset();
        return ShowCursorFor(event->position());
    }
    const HandlePoints before = Shown();
    movedTo_ = ToCanvas(event->position() + grab_);
    Repaint(before);
    // Snapping changes only the numbers shown and later written; the handle itself stays with the
    // pointer until Sync places it by the fields.
    const bool snap = event->modifiers() & Qt::ShiftModifier;
    QToolTip::showText(event->globalPosition().toPoint() + QPoint(12, 16),
                       Describe(*moving_, Moved(*moving_, snap)), this);
}

void DrawingOverlay::mouseReleaseEvent(QMouseEvent* event) {
    if (!moving_ || event->button() != Qt::LeftButton) return event->ignore();
    const Handle h = *moving_;
    // A click without movement must not write, or it would replace the typed text with rounded
    // numbers.
    const bool moved = movedTo_ != points_[int(h)];
    QToolTip::hideText();
    if (moved) Apply(h, event->modifiers() & Qt::ShiftModifier);
    // Apply can return early or not be called at all, so the move is ended here too, before Sync
    // rereads the fields.
    moving_.reset();
    Sync();
    update();
    ShowCursorFor(event->position());
}

void DrawingOverlay::Apply(Handle h, bool snap) {
    if (Running()) return;
    // Both texts are worked out before either field is written, because Moved reads those same
    // fields.
    const HandleFields f = Moved(h, snap);
    if (!f.fields[0]) return;
    for (int k = 0; k < 2; ++k)
        if (auto* field = FieldNamed(program_.form1, f.fields[k])) field->text = f.texts[k];
    // Ended before the calls below, so that a Sync reached from them does not lay the old move
    // over the new values.
    moving_.reset();
    program_.Click(core::FormId::Form1, "Command13");  // "Задать T00, с"
    if (afterChange_) afterChange_();
    NameForScreenReader();
}

void DrawingOverlay::keyPressEvent(QKeyEvent* event) {
    if (!picked_ || Running()) return QWidget::keyPressEvent(event);
    const Handle h = *picked_;
    // In squares of the picture. Shift makes the step finer here, whereas with the mouse it snaps
    // to whole squares.
    const double step = event->modifiers() & Qt::ShiftModifier ? 0.1 : 1;
    QPointF by;
    switch (event->key()) {
        case Qt::Key_Left: by = QPointF(-step, 0); break;
        case Qt::Key_Right: by = QPointF(step, 0); break;
        case Qt::Key_Up: by = QPointF(0, step); break;
        case Qt::Key_Down: by = QPointF(0, -step); break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (moving_) {
                QToolTip::hideText();
                Apply(h, false);
                Sync();
                update();
            }
            return;
        default: return QWidget::keyPressEvent(event);
    }
    // The first arrow key starts a move from the known place and later ones add to it. The fields
    // stay untouched until Enter, and leaving the handle drops the move.
    if (!moving_) {
        moving_ = h;
        movedTo_ = points_[int(h)];
    }
    const HandlePoints before = Shown();
    movedTo_ += by;
    Repaint(before);
    NameForScreenReader();
    QToolTip::showText(mapToGlobal(HandleAt(h).toPoint() + QPoint(12, 16)),
                       Describe(h, Moved(h, false)), this);
}

bool DrawingOverlay::focusNextPrevChild(bool next) {
    // Tab goes through the handles, then on to the window's next control.
    if (shown_ && !Running()) {
        // With nothing picked, the start is just outside the row: Tab goes from -1 to the first
        // handle, Shift+Tab from kHandleCount to the last. From the first handle, Shift+Tab gives
        // -1 and leaves the drawing.
        const int at = picked_ ? int(*picked_) : (next ? -1 : kHandleCount);
        const int to = at + (next ? 1 : -1);
        if (moving_) {
            moving_.reset();
            update();
        }
        if (to >= 0 && to < kHandleCount) {
            picked_ = Handle(to);
            NameForScreenReader();
            update();
            // True tells Qt the step was handled, so the focus stays on the overlay.
            return true;
        }
    }
    picked_.reset();
    NameForScreenReader();
    update();
    return QWidget::focusNextPrevChild(next);
}

void DrawingOverlay::focusInEvent(QFocusEvent* event) {
    // Tabbed into, the drawing picks its first handle, or its last going back.
    if (shown_ && !Running() && event->reason() == Qt::TabFocusReason) picked_ = Handle::Receiver;
    if (shown_ && !Running() && event->reason() == Qt::BacktabFocusReason)
        picked_ = Handle::SourceVelocity;
    NameForScreenReader();
    update();
    // The window marks the drawing that has the keyboard.
    QCoreApplication::sendEvent(&drawing_, event);
    QWidget::focusInEvent(event);
}

void DrawingOverlay::focusOutEvent(QFocusEvent* event) {
    // A move not applied is forgotten, as a field's edit left with Escape.
    if (moving_ && !(QApplication::mouseButtons() & Qt::LeftButton)) moving_.reset();
    // A popup gives the focus back, so the handle picked is kept for its return.
    if (event->reason() != Qt::PopupFocusReason) picked_.reset();
    NameForScreenReader();
    update();
    QCoreApplication::sendEvent(&drawing_, event);
    QWidget::focusOutEvent(event);
}

void DrawingOverlay::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // The name is put together from translated words and stored, so it has to be built again;
        // the labels are translated at each paint.
        NameForScreenReader();
        update();
    }
    QWidget::changeEvent(event);
}

bool DrawingOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &drawing_ && event->type() == QEvent::Resize) {
        // No layout holds the overlay, so it follows the drawing's size here. The event is not
        // consumed, and the drawing still gets it.
        setGeometry(drawing_.rect());
        update();
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace ruvaru2::ui
