// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/run/pace_actions.h"

#include "core/num_text.h"
#include "engine/run_steps.h"
#include "ui/run/pacer.h"
#include "ui/texts.h"

#include <QAction>
#include <QActionGroup>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QWidget>

namespace ruvaru2::ui {

namespace {

constexpr const char* kPaceKey = "view/pace";

// P, and the same key on a Russian layout: Qt names a letter key by its
// capital's code point.
constexpr int kKeyZe = 0x0417;  // "З"

bool IsPauseKey(const QKeyEvent& key) {
    const auto mods = key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    return mods == Qt::NoModifier && (key.key() == Qt::Key_P || key.key() == kKeyZe);
}

}  // namespace

PaceActions::PaceActions(Pacer& pacer) : pacer_(pacer) {
    choices_ = new QActionGroup(this);
    for (double seconds : Pacer::kChoices) {
        QAction* a = choices_->addAction(Name(seconds));
        a->setCheckable(true);
        a->setData(seconds);
        connect(a, &QAction::triggered, this, [this, seconds] { Choose(seconds); });
    }
    slower_ = new QAction(Text(kSlowerEntry), this);
    slower_->setShortcut(QKeySequence(Qt::Key_F2));
    connect(slower_, &QAction::triggered, this, [this] {
        pacer_.Slower();
        Changed();
    });
    faster_ = new QAction(Text(kFasterEntry), this);
    faster_->setShortcut(QKeySequence(Qt::Key_F3));
    connect(faster_, &QAction::triggered, this, [this] {
        pacer_.Faster();
        Changed();
    });
    pause_ = new QAction(Text(kPauseEntry), this);
    pause_->setCheckable(true);
    pause_->setShortcuts({QKeySequence(Qt::Key_P), QKeySequence(kKeyZe)});
    connect(pause_, &QAction::triggered, this, [this] { TogglePause(); });
    for (QAction* a : {slower_, faster_, pause_}) a->setShortcutContext(Qt::WindowShortcut);
    Changed();
}

PaceActions::~PaceActions() = default;

QString PaceActions::Name(double seconds) {
    if (seconds == 0) return Text(kUnpacedEntry);
    return Text(kPacedEntry).arg(QString::fromStdString(core::NumText(seconds)));
}

void PaceActions::AttachTo(QWidget& mainWindow, QWidget& drawing) {
    drawing_ = &drawing;
    mainWindow.addActions({slower_, faster_, pause_});
    for (QLineEdit* edit : mainWindow.findChildren<QLineEdit*>()) edit->installEventFilter(this);
    Changed();
}

void PaceActions::FillMenu(QMenu& menu) {
    SyncPause();
    menu.addAction(pause_);
    FillPaceMenu(*menu.addMenu(Text(kPaceMenu)));
}

void PaceActions::FillPaceMenu(QMenu& pace) {
    pace.addActions(choices_->actions());
    pace.addSeparator();
    pace.addAction(slower_);
    pace.addAction(faster_);
}

void PaceActions::NameActions() {
    for (QAction* a : choices_->actions()) a->setText(Name(a->data().toDouble()));
    slower_->setText(Text(kSlowerEntry));
    faster_->setText(Text(kFasterEntry));
    pause_->setText(Text(kPauseEntry));
    if (drawing_) drawing_->setToolTip(Text(kPaceTip).arg(Name(pacer_.SecondsPerPeriod())));
}

double PaceActions::SecondsPerPeriod() const { return pacer_.SecondsPerPeriod(); }

void PaceActions::Choose(double seconds) {
    pacer_.SetSecondsPerPeriod(seconds);
    Changed();
}

void PaceActions::TogglePause() {
    SyncPause();
    if (pacer_.Paused()) {
        pacer_.SetPaused(false);
    } else if (engine::RunsGoing() > 0) {
        pausedRun_ = engine::RunsStarted();
        pacer_.SetPaused(true);
    }
    pause_->setChecked(pacer_.Paused());
}

void PaceActions::SyncPause() {
    // The run the pause held has ended, or another has started inside it.
    if (pacer_.Paused() && (engine::RunsGoing() == 0 || engine::RunsStarted() != pausedRun_))
        pacer_.SetPaused(false);
    pause_->setChecked(pacer_.Paused());
    // Greyed only while there is nothing to pause: a menu opened between
    // runs must not leave the key dead for the next one.
    pause_->setEnabled(engine::RunsGoing() > 0 || pacer_.Paused());
}

void PaceActions::Changed() {
    const double seconds = pacer_.SecondsPerPeriod();
    for (QAction* a : choices_->actions()) a->setChecked(a->data().toDouble() == seconds);
    slower_->setEnabled(seconds != Pacer::kChoices.front());
    faster_->setEnabled(seconds != Pacer::kChoices.back());
    if (drawing_)
        drawing_->setToolTip(Text(kPaceTip).arg(Name(seconds)));
    if (remember_) QSettings().setValue(kPaceKey, seconds);
    emit paceChanged(seconds);
}

void PaceActions::Restore() {
    const QVariant stored = QSettings().value(kPaceKey);
    bool ok = false;
    const double seconds = stored.isValid() ? stored.toDouble(&ok) : Pacer::kDefault;
    // Anything else than one of the choices gives the default.
    pacer_.SetSecondsPerPeriod(ok ? seconds : Pacer::kDefault);
    // Written back only when it differs: each write syncs the file to disk,
    // which would hold up every start.
    const QString kept = QVariant(pacer_.SecondsPerPeriod()).toString();
    remember_ = !(stored.isValid() && stored.toString() == kept);
    Changed();
    remember_ = true;
}

bool PaceActions::eventFilter(QObject* watched, QEvent* event) {
    // Left unclaimed by the field, the key reaches the pause's shortcut.
    if (event->type() == QEvent::ShortcutOverride && engine::RunsGoing() > 0 &&
        IsPauseKey(*static_cast<QKeyEvent*>(event))) {
        SyncPause();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace ruvaru2::ui
