// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/main_window.h"

#include "plot/texts.h"
#include "ui/texts.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

namespace ruvaru2::ui {

namespace {

// Read from across a classroom.
constexpr int kStatePixels = 20;
constexpr int kNoticeMilliseconds = 6000;

// Hidden only after it has joined the window, so a later show() opens it in its place on the
// right.
QDockWidget* NewDock(QMainWindow& window, const char* name) {
    auto* dock = new QDockWidget(&window);
    dock->setObjectName(QLatin1String(name));
    dock->setAllowedAreas(Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
    window.addDockWidget(Qt::RightDockWidgetArea, dock);
    dock->hide();
    return dock;
}

}  // namespace

MainWindow::MainWindow(QWidget& form) {
    setObjectName(QStringLiteral("Form1Main"));
    // The window takes ownership of the form here; the destructor has to give it back before Qt
    // deletes the window's children.
    setCentralWidget(&form);
    runBar_ = addToolBar(QString());
    runBar_->setObjectName(QStringLiteral("runBar"));
    runBar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    runBar_->setMovable(false);
    state_ = new QLabel(this);
    state_->setObjectName(QStringLiteral("runState"));
    QFont large = state_->font();
    large.setPixelSize(kStatePixels);
    large.setBold(true);
    state_->setFont(large);
    // Its line's height whether or not it says anything, so that the window
    // keeps its size when the state comes and goes.
    state_->setMinimumHeight(QFontMetrics(large).height() + 4);
    statusBar()->addWidget(state_, 1);
    plotDock_ = NewDock(*this, "plotDock");
    tableDock_ = NewDock(*this, "tableDock");
    // The first call creates the bar, so NameDocks can already find and name its extension button.
    menuBar();
    NameDocks();
    setWindowTitle(form.windowTitle());
    setWindowIcon(form.windowIcon());
}

MainWindow::~MainWindow() {
    // The form is the desktop's: it outlives the window's own teardown.
    if (QWidget* form = takeCentralWidget()) form->setParent(nullptr);
}

// Called again after a language switch, so it only sets names and titles and can be repeated.
void MainWindow::NameDocks() {
    // The buttons Qt adds for entries that do not fit.
    for (const char* more : {"qt_toolbar_ext_button", "qt_menubar_ext_button"})
        for (QWidget* button : findChildren<QWidget*>(QLatin1String(more)))
            button->setAccessibleName(Text(kMoreEntries));
    plotDock_->setWindowTitle(Text(plot::kPlotTitle));
    tableDock_->setWindowTitle(Text(kTableDockTitle));
    runBar_->setWindowTitle(Text(kRunBarTitle));
}

void MainWindow::SetMenus(std::vector<MenuOfBar> menus) {
    menus_ = std::move(menus);
    BuildMenus();
}

// Rebuilds the bar from menus_. One menu is pushed for each element, so barMenus_[i] belongs to
// menus_[i], which Menu relies on.
void MainWindow::BuildMenus() {
    menuBar()->clear();
    // Clearing the bar removes the entries but does not delete their menus. Deletion waits for the
    // event loop, as the rebuild may have been set off from one of them.
    for (QMenu* old : barMenus_) old->deleteLater();
    barMenus_.clear();
    for (const MenuOfBar& m : menus_) {
        QMenu* menu = menuBar()->addMenu(Text(m.title));
        barMenus_.push_back(menu);
        if (m.fill) {
            // Copied, since the lambda outlives this loop and a later SetMenus replaces the vector
            // that m refers to.
            const auto fill = m.fill;
            connect(menu, &QMenu::aboutToShow, menu, [menu, fill] {
                menu->clear();
                fill(*menu);
            });
            // A menu has either a filler or entries: whatever the loop below adds to a filled menu
            // is cleared at its first opening.
            fill(*menu);
        }
        for (const MenuEntry& e : m.entries) {
            // An action wins over a filler. A filler without a submenu title ends up as a
            // separator.
            if (e.action) {
                menu->addAction(e.action);
            } else if (e.fill && e.submenu) {
                QMenu* sub = menu->addMenu(Text(e.submenu));
                const auto fill = e.fill;
                connect(sub, &QMenu::aboutToShow, sub, [sub, fill] {
                    sub->clear();
                    fill(*sub);
                });
                // Filled once now too, so that the keys of its entries work
                // before it was ever opened.
                fill(*sub);
            } else {
                menu->addSeparator();
            }
        }
    }
}

// Compares pointers, not letters: pass the same constant that was given to SetMenus. The result is
// good until the next rebuild, which deletes the menus; an unknown title gives null.
QMenu* MainWindow::Menu(const char* title) const {
    for (std::size_t i = 0; i < menus_.size(); ++i)
        if (menus_[i].title == title) return barMenus_[i];
    return nullptr;
}

void MainWindow::ShowState(const QString& words) {
    if (state_->text() != words) state_->setText(words);
}

QString MainWindow::State() const { return state_->text(); }

// The state label is an ordinary status bar widget, so the notice covers it and the state returns
// after the six seconds.
void MainWindow::Notice(const QString& words) { statusBar()->showMessage(words, kNoticeMilliseconds); }

QSize MainWindow::Chrome() const {
    int bars = menuBar()->sizeHint().height() + statusBar()->sizeHint().height();
    // isHidden rather than isVisible: before the window is shown nothing is visible, yet a bar
    // that was not hidden will need its room.
    if (!runBar_->isHidden()) bars += runBar_->sizeHint().height();
    return FrameSize() + QSize(0, bars);
}

QSize MainWindow::FrameSize() const {
    // Before the window has a frame both rectangles are equal, the difference is 0 by 0 and the
    // guess is used. An outer height of 630 around 600 gives a measured 30.
    const QSize frame = frameGeometry().size() - geometry().size();
    // Room for a window manager's frame and title until one is measured.
    return frame.height() > 0 ? frame : QSize(16, 40);
}

// close_ runs first and has no say in the outcome: the event is accepted whatever it did.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (close_) close_();
    event->accept();
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        BuildMenus();
        NameDocks();
    }
    QMainWindow::changeEvent(event);
}

}  // namespace ruvaru2::ui
