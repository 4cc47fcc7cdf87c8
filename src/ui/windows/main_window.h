// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QMainWindow>

class QAction;
class QDockWidget;
class QLabel;
class QMenu;
class QToolBar;

namespace ruvaru2::ui {

// One entry of a menu: an action, a separator (neither given), or a
// submenu filled anew each time it opens (for choices that change: the
// pace, the language, the examples).
struct MenuEntry {
    MenuEntry(QAction* a = nullptr, const char* title = nullptr,
              std::function<void(QMenu&)> filling = {})
        : action(a), submenu(title), fill(std::move(filling)) {}

    QAction* action;
    const char* submenu;  // its title, a text of the program
    std::function<void(QMenu&)> fill;
};

// A menu of the menu bar: its title (a text of the program, with its
// mnemonic) and its entries, or what fills it anew at each opening.
struct MenuOfBar {
    MenuOfBar(const char* t, std::vector<MenuEntry> e, std::function<void(QMenu&)> filling = {})
        : title(t), entries(std::move(e)), fill(std::move(filling)) {}

    const char* title;
    std::vector<MenuEntry> entries;
    std::function<void(QMenu&)> fill;
};

// The main window around the main form: the menu bar, the run's toolbar,
// the status bar with the run's state, and the docks of the plot and the
// report's table. The form is its central widget, unchanged.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget& form);
    ~MainWindow() override;

    // The menu bar from these menus, in this order; kept, so that a
    // language switch names them again.
    void SetMenus(std::vector<MenuOfBar> menus);
    QMenu* Menu(const char* title) const;

    QToolBar& RunBar() const { return *runBar_; }
    // The run's state in large plain words ("Пауза"); empty shows nothing.
    void ShowState(const QString& words);
    QString State() const;
    // A short notice that passes (why a key did nothing).
    void Notice(const QString& words);

    // Each starts hidden, docked on the right, and takes its widget when
    // given one.
    QDockWidget& PlotDock() const { return *plotDock_; }
    QDockWidget& TableDock() const { return *tableDock_; }
    void NameDocks();

    // The room the window's frame, menu bar, toolbar and status bar take
    // around the form; the docks, which give way, are not counted.
    QSize Chrome() const;
    // The window manager's frame, or room for one before the window is shown.
    QSize FrameSize() const;

    // What the window's own close control does.
    void SetClose(std::function<void()> close) { close_ = std::move(close); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildMenus();

    std::vector<MenuOfBar> menus_;
    std::vector<QMenu*> barMenus_;
    QToolBar* runBar_ = nullptr;
    QLabel* state_ = nullptr;
    QDockWidget* plotDock_ = nullptr;
    QDockWidget* tableDock_ = nullptr;
    std::function<void()> close_;
};

}  // namespace ruvaru2::ui
