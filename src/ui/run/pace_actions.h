// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include <QObject>
#include <QString>

class QAction;
class QActionGroup;
class QMenu;
class QWidget;

namespace ruvaru2::ui {

class Pacer;

// The pace and the pause as the user chooses them: the drawing's menu, the
// keys F2 (slower), F3 (faster) and P (pause), and the drawing's tooltip.
class PaceActions : public QObject {
    Q_OBJECT

public:
    explicit PaceActions(Pacer& pacer);
    ~PaceActions() override;

    // The keys act anywhere in the main window; the tooltip goes on the
    // drawing.
    void AttachTo(QWidget& mainWindow, QWidget& drawing);
    // The entries of the drawing's menu.
    void FillMenu(QMenu& menu);
    // The choices of pace, slower and faster: the menu "Темп".
    void FillPaceMenu(QMenu& menu);
    // The pace remembered in the user's settings (default-constructed
    // QSettings), and every later change remembered there too.
    void Restore();
    // Ends a pause whose run is over or has had another started inside it.
    void SyncPause();

    void Choose(double secondsPerPeriod);
    void TogglePause();
    // "0,5 с на период", "без задержки".
    static QString Name(double secondsPerPeriod);

    QAction* PauseAction() const { return pause_; }
    QAction* SlowerAction() const { return slower_; }
    QAction* FasterAction() const { return faster_; }
    double SecondsPerPeriod() const;
    // The entries' words and the drawing's tooltip in the language chosen now.
    void NameActions();

signals:
    void paceChanged(double secondsPerPeriod);

protected:
    // P in a field pauses the run instead of typing, while a run goes.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Changed();

    Pacer& pacer_;
    QWidget* drawing_ = nullptr;
    QActionGroup* choices_ = nullptr;
    QAction* slower_ = nullptr;
    QAction* faster_ = nullptr;
    QAction* pause_ = nullptr;
    // The run the pause holds: a run started later is not paused.
    std::uint64_t pausedRun_ = 0;
    bool remember_ = false;
};

}  // namespace ruvaru2::ui
