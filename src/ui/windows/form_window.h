// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

#include <QCloseEvent>
#include <QEvent>
#include <QWidget>

#include "core/toolkit.h"
#include "shell/program.h"
#include "ui/windows/form_view.h"

namespace ruvaru2::ui {

// A window that is nothing but its Designer form and the view of its
// controls: the About window and the calculator. Independent of the main
// window (no parent), and shown and hidden as the program opens and closes it.
template <class UiForm>
class FormWindow : public QWidget {
public:
    FormWindow(shell::Program& program, core::FormId form, std::function<void()> afterClick)
        : program_(program), form_(form), ui_(std::make_unique<UiForm>()) {
        ui_->setupUi(this);
        // Pixels, as in the main window: the fixed layout is made for this size.
        QFont small = font();
        small.setPixelSize(10);
        setFont(small);
        setFixedSize(width(), height());
        view_ = new FormView(program, form, *this, std::move(afterClick));
    }

    FormView& view() { return *view_; }
    UiForm& ui() { return *ui_; }
    // Sets what the window shows beside its form's captions; run now and
    // again at every language switch.
    void SetOwnTexts(std::function<void()> set) {
        ownTexts_ = std::move(set);
        ownTexts_();
    }

protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::LanguageChange) {
            ui_->retranslateUi(this);
            if (ownTexts_) ownTexts_();
            // The program's own captions over the form's.
            if (program_.IsOpen(form_)) view_->SyncFromControls();
        }
        QWidget::changeEvent(event);
    }

    // The window's own close control: the program closes and unloads it.
    void closeEvent(QCloseEvent* event) override {
        if (program_.IsOpen(form_)) program_.CloseByUser(form_);
        event->accept();
    }

private:
    shell::Program& program_;
    core::FormId form_;
    std::unique_ptr<UiForm> ui_;
    FormView* view_ = nullptr;
    std::function<void()> ownTexts_;
};

}  // namespace ruvaru2::ui
