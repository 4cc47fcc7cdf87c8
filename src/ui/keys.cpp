/*
 * Ties keyboard shortcuts to closing a window or clicking a button, and appends a button's keys to
 * its tooltip.
 */
#include "ui/keys.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace ruvaru2::ui {

void AddCloseKeys(QWidget& window, std::function<void()> close) {
    const QKeySequence keys[] = {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)};
    for (const QKeySequence& key : keys) {
        auto* shortcut = new QShortcut(key, &window);
        shortcut->setContext(Qt::WindowShortcut);
        // Each connection keeps its own copy of close, so whatever close refers to must outlive
        // the window.
        QObject::connect(shortcut, &QShortcut::activated, &window, close);
    }
}

void AddProgramKey(QAbstractButton& button, const QKeySequence& key) {
    auto* shortcut = new QShortcut(key, &button);
    // Application-wide: F1 opens the guide from the calculator too.
    shortcut->setContext(Qt::ApplicationShortcut);
    // click() does nothing on a disabled button, so neither does its key.
    QObject::connect(shortcut, &QShortcut::activated, &button, &QAbstractButton::click);
    AddKeysToTooltip(button, key.toString(QKeySequence::NativeText));
}

void AddKeysToTooltip(QAbstractButton& button, const QString& keys) {
    // Calls add up: "Guide" without a tip becomes "Guide (F1)", then with F2 "Guide (F1) (F2)".
    const QString tip = button.toolTip().isEmpty() ? button.text() : button.toolTip();
    button.setToolTip(QStringLiteral("%1 (%2)").arg(tip, keys));
}

}  // namespace ruvaru2::ui
