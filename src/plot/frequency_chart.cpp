// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/frequency_chart.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "canvas/saved_file.h"
#include "core/checked.h"
#include "core/num_text.h"
#include "core/save_formats.h"
#include "core/translate.h"
#include "engine/report_table.h"
#include "plot/frequency_series.h"
#include "plot/texts.h"

#include <QApplication>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QBuffer>
#include <QSvgGenerator>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

namespace ruvaru2::plot {

namespace {

// One of the plot's texts in the chosen language.
QString Text(const char* source) { return QString::fromStdString(core::Tr(source)); }

QLineSeries* Series(QChart& chart, const char* name) {
    for (QAbstractSeries* s : chart.series())
        if (s->objectName() == QLatin1String(name)) return static_cast<QLineSeries*>(s);
    return nullptr;
}

QValueAxis* Axis(QChart& chart, Qt::Orientation orientation) {
    const auto axes = chart.axes(orientation);
    return axes.isEmpty() ? nullptr : static_cast<QValueAxis*>(axes.first());
}

QLineSeries* AddSeries(QChart& chart, const char* objectName, const char* name, QColor colour,
                       Qt::PenStyle style, qreal width) {
    auto* s = new QLineSeries(&chart);
    s->setObjectName(QLatin1String(objectName));
    s->setName(Text(name));
    QPen pen(colour, width, style);
    s->setPen(pen);
    chart.addSeries(s);
    return s;
}

// Whole periods on the axis, about ten labels at any zoom.
void PeriodTicks(QValueAxis* axis, qreal min, qreal max) {
    const qreal span = max - min;
    qreal step = 100;
    for (qreal nice : {1.0, 2.0, 5.0, 10.0, 20.0, 50.0})
        if (span / nice <= 12) {
            step = nice;
            break;
        }
    if (axis->tickInterval() != step) axis->setTickInterval(step);
}

// Enough significant digits to tell neighbouring ticks apart, and no more:
// a light run's 5E+14 Hz would otherwise show fifteen digits and a ".0".
void FrequencyLabels(QValueAxis* axis, qreal min, qreal max) {
    const qreal step = (max - min) / std::max(axis->tickCount() - 1, 1);
    const qreal size = std::max(std::abs(min), std::abs(max));
    int digits = 3;
    if (step > 0 && size > 0)
        digits = std::clamp(int(std::ceil(std::log10(size / step))) + 1, 2, 17);
    const QString format = QStringLiteral("%.") + QString::number(digits) + QStringLiteral("g");
    if (axis->labelFormat() != format) axis->setLabelFormat(format);
}

// Numbers with the program's decimal separator and no group separator.
QLocale ProgramLocale() {
    QLocale locale = core::DecimalSeparator() == "," ? QLocale(QLocale::Russian) : QLocale::c();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

// Room around the values, so that no point sits on the frame; a flat set of
// values (bodies at rest) gets a band around it.
std::pair<double, double> Padded(double lo, double hi) {
    if (!(lo <= hi)) return {-1, 1};  // no finite value at all
    double pad = (hi - lo) * 0.05;
    if (!(pad > 0)) pad = std::max(std::abs(hi) * 1e-3, 1e-3);
    const double bottom = lo - pad, top = hi + pad;
    if (std::isfinite(bottom) && std::isfinite(top) && std::isfinite(top - bottom))
        return {bottom, top};
    // Near the largest doubles there is no room outside the values: the
    // frame on them, a band just inside one flat value, or, when even their
    // span overflows, the middle half. Never an infinite or empty range,
    // which the axis turns into NaN.
    if (lo < hi && std::isfinite(hi - lo)) return {lo, hi};
    if (lo == hi) return lo > 0 ? std::pair{lo * (1 - 1e-3), hi} : std::pair{lo, hi * (1 - 1e-3)};
    return {lo / 2, hi / 2};
}

// Rounding a range out to nice numbers moves each end by less than its
// width; where that could pass the largest double the range stays as it is.
bool RoomForNiceNumbers(double bottom, double top) {
    const double width = top - bottom;
    return std::isfinite(width) && std::isfinite(top + width) && std::isfinite(bottom - width);
}

}  // namespace

void NameFrequencyChart(QChart& chart) {
    chart.setTitle(Text(kPlotTitle));
    const struct {
        const char* series;
        const char* name;
    } names[] = {{"sent", kSentName}, {"exact", kExactName}, {"relativistic", kRelativisticName}, {"formula", kFormulaName},
                 {"observed", kObservedName}};
    for (const auto& n : names)
        if (QLineSeries* series = Series(chart, n.series)) series->setName(Text(n.name));
    for (QAbstractAxis* axis : chart.axes(Qt::Horizontal)) axis->setTitleText(Text(kPeriodAxis));
    for (QAbstractAxis* axis : chart.axes(Qt::Vertical)) axis->setTitleText(Text(kFrequencyAxis));
}

QChart* MakeFrequencyChart() {
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    // The axes write numbers as every field of the program does.
    chart->setLocalizeNumbers(true);
    chart->setLocale(ProgramLocale());

    // Drawn in this order, the observed frequency last: the exact curve
    // often lies on it, and the measurement is what the class looks at.
    AddSeries(*chart, "sent", kSentName, QColor(0x70, 0x70, 0x70), Qt::SolidLine, 1);
    AddSeries(*chart, "exact", kExactName, QColor(0x20, 0x90, 0x40), Qt::DashLine, 2);
    AddSeries(*chart, "relativistic", kRelativisticName, QColor(0x90, 0x40, 0xa0), Qt::DashDotLine, 2);
    AddSeries(*chart, "formula", kFormulaName, QColor(0xc0, 0x30, 0x30), Qt::SolidLine, 1.5);
    QLineSeries* observed =
        AddSeries(*chart, "observed", kObservedName, QColor(0x1f, 0x4e, 0xb4), Qt::SolidLine, 2);
    observed->setPointsVisible(true);

    auto* periods = new QValueAxis(chart);
    periods->setTickType(QValueAxis::TicksDynamic);
    periods->setTickAnchor(0);
    periods->setTickInterval(1);
    // Localised labels know only the f, e and g conversions.
    periods->setLabelFormat(QStringLiteral("%.0f"));
    auto* frequency = new QValueAxis(chart);
    chart->addAxis(periods, Qt::AlignBottom);
    chart->addAxis(frequency, Qt::AlignLeft);
    for (QAbstractSeries* s : chart->series()) {
        s->attachAxis(periods);
        s->attachAxis(frequency);
    }
    QObject::connect(periods, &QValueAxis::rangeChanged, periods,
                     [periods](qreal min, qreal max) { PeriodTicks(periods, min, max); });
    QObject::connect(frequency, &QValueAxis::rangeChanged, frequency,
                     [frequency](qreal min, qreal max) { FrequencyLabels(frequency, min, max); });
    NameFrequencyChart(*chart);
    return chart;
}

void ShowFrequencies(QChart& chart, const engine::LastReport& report) {
    const FrequencySeries data = SeriesOf(report);
    Series(chart, "observed")->replace(data.observed);
    Series(chart, "formula")->replace(data.formula);
    Series(chart, "exact")->replace(data.exact);
    // Only light has a relativistic answer worth a line and a legend entry.
    QLineSeries* relativistic = Series(chart, "relativistic");
    relativistic->replace(data.relativistic);
    relativistic->setVisible(!data.relativistic.isEmpty());
    for (QLegendMarker* marker : chart.legend()->markers(relativistic))
        marker->setVisible(!data.relativistic.isEmpty());
    Series(chart, "sent")->replace(data.sent);

    double lo = std::numeric_limits<double>::infinity();
    double hi = -lo;
    for (const QList<QPointF>* points :
         {&data.observed, &data.formula, &data.exact, &data.relativistic, &data.sent})
        for (const QPointF& p : *points)
            if (std::isfinite(p.y())) {
                lo = std::min(lo, p.y());
                hi = std::max(hi, p.y());
            }
    const auto [yMin, yMax] = Padded(lo, hi);
    chart.zoomReset();
    QValueAxis* periods = Axis(chart, Qt::Horizontal);
    const qreal first = data.firstPeriod - 0.5, last = data.lastPeriod + 0.5;
    // The interval first: 99 periods at the old interval of 1 would lay out
    // a hundred labels only to drop them.
    PeriodTicks(periods, first, last);
    periods->setRange(first, last);
    QValueAxis* frequency = Axis(chart, Qt::Vertical);
    // The labels' format first, as for the periods: the labels are made
    // when the range changes, and a saved plot is drawn before any later
    // layout would make them again.
    FrequencyLabels(frequency, yMin, yMax);
    frequency->setRange(yMin, yMax);
    if (RoomForNiceNumbers(yMin, yMax)) frequency->applyNiceNumbers();
}

void SaveChart(QChart& chart, QSize size, const std::string& path) {
    const QRectF target(QPointF(0, 0), QSizeF(size));
    QGraphicsScene* scene = chart.scene();
    Q_ASSERT(scene);
    // Laid out for the labels it now has: the layout would otherwise wait
    // for the event loop, and the axes keep the widths of their old labels.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (chart.layout()) chart.layout()->activate();
    const QRectF source = chart.sceneBoundingRect();
    // Encoded in memory, then written as every other file of the program:
    // under the name byte for byte, and complete or not at all.
    QByteArray bytes;
    if (core::HasExtension(path, ".svg")) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(target);
        svg.setTitle(Text(kPlotTitle));
        QPainter painter(&svg);
        scene->render(&painter, target, source);
        if (!painter.end()) bytes.clear();
    } else {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        scene->render(&painter, target, source);
        painter.end();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG")) bytes.clear();
    }
    if (bytes.isEmpty()) throw core::Failure("the plot could not be encoded");
    canvas::SaveFile(path, std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

void SavePlot(const engine::LastReport& report, const std::string& path, QSize size,
              const QRectF& shown) {
    // Qt Charts draws with Qt Widgets, which abort without a QApplication.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        throw core::Failure("the plot needs a QApplication");
    QGraphicsScene scene;
    // Drawn once and thrown away: an index of the items would cost more to
    // build and tear down than it saves.
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    QChart* chart = MakeFrequencyChart();
    scene.addItem(chart);  // the scene owns it from here
    if (shown.isEmpty()) {
        // The report first: laid out once at its size, the chart makes its
        // labels once, not for the empty axes and then for the report's.
        ShowFrequencies(*chart, report);
        chart->resize(QSizeF(size));
    } else {
        // As the window draws it: laid out for the whole report, then
        // zoomed. Qt Charts draws some zooms differently in another order
        // (a curve wholly outside the zoom keeps a path from the fit).
        chart->resize(QSizeF(size));
        ShowFrequencies(*chart, report);
        Axis(*chart, Qt::Horizontal)->setRange(shown.left(), shown.right());
        Axis(*chart, Qt::Vertical)->setRange(shown.top(), shown.bottom());
    }
    SaveChart(*chart, size, path);
}

}  // namespace ruvaru2::plot
