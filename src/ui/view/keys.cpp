// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/view/keys.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QShortcut>
#include <QStringList>
#include <QVariant>
#include <QWidget>

namespace ruvaru2::ui {

void AddCloseKeys(QWidget& window, std::function<void()> close) {
    const QKeySequence keys[] = {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)};
    for (const QKeySequence& key : keys) {
        auto* shortcut = new QShortcut(key, &window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, &window, close);
    }
}

void AddProgramKey(QAbstractButton& button, const QKeySequence& key) {
    auto* shortcut = new QShortcut(key, &button);
    // Application-wide: F1 opens the guide from the calculator too.
    shortcut->setContext(Qt::ApplicationShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &button, &QAbstractButton::click);
    AddKeysToTooltip(button, key.toString(QKeySequence::NativeText));
}

namespace {

// What a language switch needs to make the tooltip again: the keys, and
// whether the tooltip began as the form's own or as the caption.
constexpr const char* kTipKeys = "ruvaru2TipKeys";
constexpr const char* kTipIsCaption = "ruvaru2TipIsCaption";

}  // namespace

void AddKeysToTooltip(QAbstractButton& button, const QString& keys) {
    if (!button.property(kTipKeys).isValid()) button.setProperty(kTipIsCaption, button.toolTip().isEmpty());
    button.setProperty(kTipKeys, button.property(kTipKeys).toStringList() << keys);
    const QString tip = button.toolTip().isEmpty() ? button.text() : button.toolTip();
    button.setToolTip(QStringLiteral("%1 (%2)").arg(tip, keys));
}

void RetranslateKeyTips(QWidget& window) {
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        const QStringList keys = button->property(kTipKeys).toStringList();
        if (keys.isEmpty()) continue;
        // The form has just set its own tooltips again; a caption's is stale.
        QString tip = button->property(kTipIsCaption).toBool() ? button->text() : button->toolTip();
        for (const QString& k : keys) tip = QStringLiteral("%1 (%2)").arg(tip, k);
        button->setToolTip(tip);
    }
}

}  // namespace ruvaru2::ui
