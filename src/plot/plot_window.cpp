// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/plot_window.h"

#include <cmath>
#include <limits>

#include "core/checked.h"
#include "core/num_text.h"
#include "core/echo.h"
#include "core/save_formats.h"
#include "core/texts.h"
#include "core/toolkit.h"
#include "core/translate.h"
#include "engine/texts.h"
#include "engine/report_table.h"
#include "plot/frequency_chart.h"
#include "plot/texts.h"

#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QMouseEvent>
#include <QEvent>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

namespace ruvaru2::plot {

namespace {

// One of the plot's texts in the chosen language.
QString Text(const char* source) { return QString::fromStdString(core::Tr(source)); }

// A notch of the wheel zooms by this much about the point under the mouse.
constexpr qreal kWheelZoom = 1.25;

// Wheel, double click and dragged rectangle all act on the chart itself, so the zoom lives in the
// axes' ranges, where ShownRanges reads it back.
class ZoomingView : public QChartView {
public:
    explicit ZoomingView(QChart* chart, QWidget* parent) : QChartView(chart, parent) {
        setRubberBand(QChartView::RectangleRubberBand);
        setRenderHint(QPainter::Antialiasing);
    }

protected:
    void wheelEvent(QWheelEvent* event) override {
        // Qt reports 120 for one standard notch; a finer wheel sends less at a time, so 60 counts
        // as half a notch.
        const qreal notches = event->angleDelta().y() / 120.0;
        if (notches == 0) return;
        // A power, so that notches add up and undo each other: one forward gives 1.25, one back
        // 0.8, and together they give 1.
        const qreal factor = std::pow(kWheelZoom, notches);
        const QRectF area = chart()->plotArea();
        // The mouse comes in viewport coordinates and the plot area is in the chart's own, hence
        // the two mappings.
        const QPointF c = chart()->mapFromScene(mapToScene(event->position().toPoint()));
        if (!area.contains(c)) return;
        // The point keeps its relative place. With left 100, width 500, the mouse at 300 and
        // factor 1.25, the new left is 140 and the width 400: 160/400 equals 200/500. A factor
        // below 1 gives a rectangle larger than the area, which zooms out.
        chart()->zoomIn(QRectF(c.x() - (c.x() - area.left()) / factor,
                               c.y() - (c.y() - area.top()) / factor, area.width() / factor,
                               area.height() / factor));
        event->accept();
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override {
        // ShowFrequencies clears the zoom before it sets new ranges, so this returns to the fit of
        // the report now drawn.
        chart()->zoomReset();
        event->accept();
    }
};

// With the program's decimal separator, as the fields show numbers.
QString Number(double x) {
    // QString::number writes a point in any locale, which the replacement relies on. Twelve digits
    // hide binary rounding: 0.1 + 0.2 shows as 0.3.
    QString text = QString::number(x, 'g', 12);
    return text.replace(QLatin1Char('.'), QString::fromStdString(core::DecimalSeparator()));
}

// The series' own point nearest to the mouse along the period axis.
void ShowNearest(QLineSeries* series, const QPointF& at) {
    const QList<QPointF> points = series->points();
    if (points.isEmpty()) return;
    // This line has points only at its two ends, both at the same height, so the period is taken
    // from the mouse and not from the nearer end.
    const bool sent = series->objectName() == QLatin1String("sent");
    QPointF best = points.first();
    for (const QPointF& p : points)
        if (std::abs(p.x() - at.x()) < std::abs(best.x() - at.x())) best = p;
    const QString period = sent ? Number(at.x()) : QString::number(qRound(best.x()));
    QToolTip::showText(QCursor::pos(), series->name() + QStringLiteral("\ni = ") + period +
                                           QStringLiteral("\n") + Number(best.y()) +
                                           QStringLiteral(" ") + Text(core::kHertz));
}

}  // namespace

FrequencyPlotWindow::FrequencyPlotWindow(QWidget* parent) : QWidget(parent) {
    QChart* chart = MakeFrequencyChart();
    view_ = new ZoomingView(chart, this);  // the view owns the chart
    for (QAbstractSeries* s : chart->series()) {
        // The cast holds because MakeFrequencyChart adds nothing but line series. Connecting once
        // is enough: a new report replaces their points, not the series.
        auto* series = static_cast<QLineSeries*>(s);
        connect(series, &QLineSeries::hovered, this,
                [this, series](const QPointF& at, bool entered) {
                    // Curves that lie on each other enter and leave in any
                    // order: only leaving the one whose value shows hides it.
                    if (entered) {
                        tipSeries_ = series;
                        ShowNearest(series, at);
                    } else if (tipSeries_ == series) {
                        tipSeries_ = nullptr;
                        QToolTip::hideText();
                    }
                });
    }
    auto* save = save_ = new QPushButton(this);
    save->setObjectName(QStringLiteral("savePlot"));
    save->setEnabled(false);
    // The command is looked up at the click, so SetSave can change it without connecting again.
    connect(save, &QPushButton::clicked, this, [this] {
        if (saveCommand_) saveCommand_();
    });
    // Needs save_ already set, since it writes the button's text.
    NameAll();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_);
    layout->addLayout(buttons);
    resize(820, 560);
    Update(engine::LastReport{});
}

FrequencyPlotWindow::~FrequencyPlotWindow() = default;

void FrequencyPlotWindow::NameAll() {
    setWindowTitle(Text(kPlotTitle));
    save_->setText(Text(kSaveButton));
}

void FrequencyPlotWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        NameAll();
        // Only words change here; the points and the zoom stay.
        NameFrequencyChart(*chart());
    }
    QWidget::changeEvent(event);
}

QChart* FrequencyPlotWindow::chart() const { return view_->chart(); }

void FrequencyPlotWindow::Update(const engine::LastReport& report) {
    // Returning here also keeps the user's zoom, which a redraw would drop. The serial alone
    // decides: changed rows under the same serial are not drawn.
    if (report.serial == shownSerial_) return;
    shownSerial_ = report.serial;
    ShowFrequencies(*chart(), report);
}

void FrequencyPlotWindow::ShowRaised() {
    show();
    // A minimized window still counts as visible, so show() alone would not restore it.
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
}

void FrequencyPlotWindow::SetSave(std::function<void()> save) {
    saveCommand_ = std::move(save);
    // Tests the member, as the argument has been moved from. An empty function greys the button
    // again.
    save_->setEnabled(bool(saveCommand_));
}

// The viewport, not the view, whose size would include its frame.
QSize FrequencyPlotWindow::ShownSize() const { return view_->viewport()->size(); }

QRectF FrequencyPlotWindow::ShownRanges() const {
    const auto* periods = static_cast<const QValueAxis*>(chart()->axes(Qt::Horizontal).first());
    const auto* hertz = static_cast<const QValueAxis*>(chart()->axes(Qt::Vertical).first());
    // The rectangle's top holds the lowest frequency and its bottom the highest, the order in
    // which SavePlot hands them back to the axis.
    return QRectF(QPointF(periods->min(), hertz->min()), QPointF(periods->max(), hertz->max()));
}

}  // namespace ruvaru2::plot
