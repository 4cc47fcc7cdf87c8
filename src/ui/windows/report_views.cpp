// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/report_views.h"

#include <algorithm>

#include "core/toolkit.h"
#include "engine/report_table.h"
#include "plot/plot_window.h"
#include "plot/texts.h"
#include "ui/view/placement.h"
#include "ui/windows/file_dialogs.h"
#include "ui/view/keys.h"
#include "ui/texts.h"

#include <QAction>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace ruvaru2::ui {

namespace {

// The narrowest plot window worth placing beside the main window.
constexpr int kNarrowestPlot = 480;

// Where the plot was when the program last ended, in the settings.
const QString kPlotPlaceKey = QStringLiteral("windows/plot");

}  // namespace

ReportViews::ReportViews(const engine::LastReport& report, core::Dialogs& dialogs,
                         ToneSinkFactory sinks)
    : report_(report),
      dialogs_(dialogs),
      tone_(dialogs, std::move(sinks)),
      playTone_([this] { tone_.Toggle(report_); }),
      plotAction_(std::make_unique<QAction>()),
      toneAction_(std::make_unique<QAction>()) {
    NameActions();
    plotAction_->setShortcut(QKeySequence(Qt::Key_F8));
    plotAction_->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(plotAction_.get(), &QAction::triggered, [this] { ShowPlot(); });
    toneAction_->setCheckable(true);
    QObject::connect(toneAction_.get(), &QAction::triggered, [this] { ToggleTone(); });
}

void ReportViews::NameActions() {
    plotAction_->setText(Text(kPlotEntry));
    toneAction_->setText(Text(kToneEntry));
}

ReportViews::~ReportViews() {
    if (plot_ && !plotHost_) QSettings().setValue(kPlotPlaceKey, plot_->saveGeometry());
    if (mainWindow_) mainWindow_->removeAction(plotAction_.get());
}

void ReportViews::AttachTo(QWidget& mainWindow) {
    mainWindow_ = &mainWindow;
    mainWindow.addAction(plotAction_.get());
}

void ReportViews::Update() {
    // Nothing to plot or to hear before a report has a period; a tone that
    // plays can always be stopped.
    const bool periods = !report_.rows.empty();
    plotAction_->setEnabled(periods || plot_);
    toneAction_->setEnabled(periods || tone_.Playing());
    if (plot_) plot_->Update(report_);
}

void ReportViews::ShowPlot() {
    const bool first = !plot_;
    if (first) {
        plot_ = std::make_unique<plot::FrequencyPlotWindow>();
        // Docked, its dock closes it; Esc is "Остановить" there.
        if (!plotHost_) AddCloseKeys(*plot_, [this] { plot_->close(); });
        if (savePlot_) plot_->SetSave([this] { SavePlot(); });
    }
    plot_->Update(report_);
    if (plotHost_) {
        plotHost_(*plot_);
        return;
    }
    const QByteArray place = QSettings().value(kPlotPlaceKey).toByteArray();
    if (first && !place.isEmpty() && plot_->restoreGeometry(place)) {
        // As the user left it.
    } else if (first && mainWindow_) {
        // Beside the main window and the windows beside it, as far as the
        // screen allows.
        QPoint at = PlaceBeside(*mainWindow_, *plot_, plot_->size());
        if (!FitsBeside(*mainWindow_, *plot_, at, plot_->size()) && mainWindow_->screen()) {
            // Narrower rather than over another window, while it stays readable.
            const QRect room = mainWindow_->screen()->availableGeometry();
            const int beside = room.right() - mainWindow_->frameGeometry().right() - 8;
            if (beside < plot_->width() && beside >= kNarrowestPlot) {
                plot_->resize(beside, plot_->height());
                at = PlaceBeside(*mainWindow_, *plot_, plot_->size());
            }
        }
        plot_->move(at);
    }
    plot_->ShowRaised();
}

void ReportViews::SavePlot() {
    if (!plot_) return;
    const QString file = AskSaveFileName(
        plot_.get(), Text(plot::kSaveDialogTitle), Text(plot::kSaveFilter).split(QStringLiteral(";;")),
        {QStringLiteral("png"), QStringLiteral("svg")}, QStringLiteral("plot"),
        Text(plot::kDefaultFileName));
    if (!file.isEmpty()) SavePlotTo(file);
}

void ReportViews::SavePlotTo(const QString& file) {
    if (!plot_ || !savePlot_) return;
    const QSize size = plot_->ShownSize();
    const QRectF shown = plot_->ShownRanges();
    const shell::PlotView view{size.width(), size.height(), shown.left(), shown.right(),
                               shown.top(),  shown.bottom()};
    SaveChecked(&dialogs_, file, core::SavedKind::Plot, plot::kPlotSaveFailed,
                [&](const std::string& path) { savePlot_(path, view); });
}

void ReportViews::ToggleTone() {
    playTone_();
    toneAction_->setChecked(tone_.Playing());
}

QAction* ReportViews::ToneAction() const {
    // The tone may have ended since the last look.
    toneAction_->setChecked(tone_.Playing());
    return toneAction_.get();
}

}  // namespace ruvaru2::ui
