// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "plot/plot_window.h"
#include "ui/run/tone_player.h"

#include <QPointer>
#include <QWidget>

class QAction;

namespace ruvaru2::core {
class Dialogs;
}

namespace ruvaru2::engine {
struct LastReport;
}

namespace ruvaru2::ui {

// What follows the last report beside the main window: the frequency plot
// window "Частоты по периодам" (a top-level window of its own, made at its
// first showing) and the received tone.
class ReportViews {
public:
    ReportViews(const engine::LastReport& report, core::Dialogs& dialogs,
                ToneSinkFactory sinks = media::NewToneSink);
    ~ReportViews();
    ReportViews(const ReportViews&) = delete;
    ReportViews& operator=(const ReportViews&) = delete;

    // F8 anywhere in the main window shows the plot; the plot is first
    // placed beside it.
    void AttachTo(QWidget& mainWindow);
    // After every handler and pump: redraws the plot when the report is
    // new, and costs a comparison when it is not.
    void Update();

    void ShowPlot();    // "График частот", F8: opens or raises the plot
    void ToggleTone();  // "Слушать": plays the tone, or stops it
    // What "Слушать" runs: on the desktop the program's command, which plays
    // through Speakers(); alone, the player directly.
    void SetPlayTone(std::function<void()> play) { playTone_ = std::move(play); }
    shell::Speakers& Speakers() { return tone_; }
    // What the plot window's "Сохранить…" saves through: on the desktop the
    // program's SavePlot. Without one the button is greyed.
    using SavePlotCommand = std::function<void(const std::string&, const shell::PlotView&)>;
    void SetSavePlot(SavePlotCommand save) { savePlot_ = std::move(save); }
    // "Сохранить…": asks for the file, then SavePlotTo.
    void SavePlot();
    // Saves what the plot window shows, at its size; a refusal or a failure
    // goes to the program's dialogs.
    void SavePlotTo(const QString& file);
    // The two menu entries; the tone's is checked while it plays.
    QAction* PlotAction() const { return plotAction_.get(); }
    // The entries' words in the language chosen now.
    void NameActions();
    QAction* ToneAction() const;

    // Where the plot is shown instead of a window of its own: host takes the
    // plot as its widget and shows it, at each "График частот".
    void SetPlotHost(std::function<void(QWidget&)> host) { plotHost_ = std::move(host); }

    // The plot window once made.
    plot::FrequencyPlotWindow* plotWindow() const { return plot_.get(); }

private:
    const engine::LastReport& report_;
    core::Dialogs& dialogs_;
    TonePlayer tone_;
    std::function<void()> playTone_;
    SavePlotCommand savePlot_;
    std::function<void(QWidget&)> plotHost_;
    // Either may go first.
    QPointer<QWidget> mainWindow_;
    std::unique_ptr<plot::FrequencyPlotWindow> plot_;
    std::unique_ptr<QAction> plotAction_;
    std::unique_ptr<QAction> toneAction_;
};

}  // namespace ruvaru2::ui
