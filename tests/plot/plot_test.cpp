// SPDX-License-Identifier: GPL-3.0-or-later
// The frequency plot: its series against the report's table, the saved
// files, and the window that follows the report.
#include "plot/frequency_chart.h"
#include "plot/frequency_series.h"
#include "plot/plot_window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QToolTip>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include "core/checked.h"
#include "core/num_text.h"
#include "engine/report_table.h"
#include "engine_fixture.h"
#include "support/run_trace.h"

#include "support/read_file.h"

#include "support/scenarios.h"

namespace ruvaru2::plot {
namespace {

namespace fs = std::filesystem;

using tests::ReadFile;

// The report's CSV by column name; an empty cell is no value.
struct Csv {
    // The first line becomes rows[0], the header, and the data rows follow it. The text needs that
    // header line, as At and size both count from it.
    explicit Csv(const std::string& text) {
        std::istringstream lines(text);
        std::string line;
        while (std::getline(lines, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            std::vector<std::string> cells;
            std::istringstream in(line);
            std::string cell;
            while (std::getline(in, cell, ',')) cells.push_back(cell);
            // getline gives no cell after a trailing comma, so a row whose last value is empty
            // would come out one cell short and At would throw for that column.
            if (!line.empty() && line.back() == ',') cells.emplace_back();
            rows.push_back(cells);
        }
    }
    // Rows are counted from 0 after the header, so row 0 is rows[1]. An empty cell gives nullopt
    // quietly, since a value may be absent. An unknown column gives nullopt too, but also fails
    // the test, so that a misspelt name is not taken for an empty cell.
    std::optional<double> At(std::size_t row, const std::string& column) const {
        for (std::size_t k = 0; k < rows[0].size(); ++k)
            if (rows[0][k] == column) {
                const std::string& cell = rows.at(row + 1).at(k);
                if (cell.empty()) return std::nullopt;
                return std::stod(cell);
            }
        ADD_FAILURE() << "no column " << column;
        return std::nullopt;
    }
    std::size_t size() const { return rows.size() - 1; }
    std::vector<std::vector<std::string>> rows;
};

// The SVG's text runs in order, joined: Qt writes a name that mixes
// scripts ("Период i") as one run a script.
std::string SvgTexts(const std::string& svg) {
    std::string texts;
    // Each pass takes what lies between the '>' that ends the opening tag and the closing tag,
    // then goes on from there. "</text>" does not contain "<text", so the next search cannot find
    // the same element again.
    for (std::size_t at = svg.find("<text"); at != std::string::npos; at = svg.find("<text", at)) {
        const std::size_t open = svg.find('>', at) + 1;
        const std::size_t close = svg.find("</text>", open);
        texts += svg.substr(open, close - open);
        at = close;
    }
    return texts;
}

// Series are found by objectName, a fixed key apart from the Russian names in the legend. The cast
// is unchecked, so a series asked for here must be a QLineSeries. An unknown key fails the test
// and gives an empty list.
QList<QPointF> Points(QChart& chart, const char* name) {
    for (QAbstractSeries* s : chart.series())
        if (s->objectName() == QLatin1String(name)) return static_cast<QLineSeries*>(s)->points();
    ADD_FAILURE() << "no series " << name;
    return {};
}

// The default experiment with T00 5, stopped while period 5 is tracked: four
// blocks, the last without its end of reception.
engine::LastReport DefaultRunReport() {
    // The fixture ends with this function, so the report is returned by value. EXPECT is used
    // because gtest's fatal ASSERT can only stand in a function that returns void.
    ruvaru2::tests::EngineFixture fx;
    fx.SetUp("5");
    fx.RunUntilPeriod(5);
    EXPECT_TRUE(fx.dialogs.messages.empty());
    return fx.report;
}

class SavedPlot : public ::testing::Test {
protected:
    // The process id keeps test programs that run at the same time out of each other's files.
    // Within one process the tests use the same path in turn, each removing it at its end.
    SavedPlot() : dir_(fs::temp_directory_path() / ("ruvaru2-plot-" + std::to_string(::getpid()))) {
        fs::create_directories(dir_);
    }
    ~SavedPlot() override { fs::remove_all(dir_); }
    // Only builds the path. Nothing is created, so a test can also ask for a name in a directory
    // that does not exist.
    std::string File(const char* name) const { return (dir_ / name).string(); }
    fs::path dir_;
};

TEST(FrequencySeries, EqualTheColumnsOfTheReportTable) {
    const engine::LastReport report = DefaultRunReport();
    ASSERT_EQ(report.rows.size(), 4u);
    // The expected curves are read from the CSV text and not from the report's rows, so the plot
    // is checked against what a reader of the table gets.
    const Csv csv(engine::ReportCsv(report));
    ASSERT_EQ(csv.size(), 4u);

    QList<QPointF> observed, formula, exact;
    for (std::size_t r = 0; r < csv.size(); ++r) {
        const double i = *csv.At(r, "i");
        // Rows whose reception did not end are skipped here just as the chart must skip them: of
        // the four rows, the last one goes.
        if (*csv.At(r, "received") != 1) continue;
        observed.append({i, *csv.At(r, "v")});
        formula.append({i, *csv.At(r, "v1")});
        // An exact value may be missing from a row, in which case that curve has one point fewer
        // and the others keep theirs.
        if (const auto v = csv.At(r, "v_exact")) exact.append({i, *v});
    }
    // The stopped period was never received and is left out of every curve.
    EXPECT_EQ(observed.size(), 3);
    EXPECT_EQ(exact.size(), 3);

    // The chart is put in no view that would own it, so the test has to delete it.
    std::unique_ptr<QChart> chart(MakeFrequencyChart());
    ShowFrequencies(*chart, report);
    // The CSV's numbers read back as the same doubles, so equality is exact.
    EXPECT_EQ(Points(*chart, "observed"), observed);
    EXPECT_EQ(Points(*chart, "formula"), formula);
    EXPECT_EQ(Points(*chart, "exact"), exact);
    // The transmitter's line spans all the rows, the unfinished one included: it ends at i = 4
    // though the other curves stop at 3.
    EXPECT_EQ(Points(*chart, "sent"), (QList<QPointF>{{1, report.v0}, {4, report.v0}}));
}

TEST(FrequencySeries, AReportWithoutRowsHasOnlyTheTransmitter) {
    engine::LastReport report;
    report.v0 = 0.2;
    const FrequencySeries s = SeriesOf(report);
    EXPECT_TRUE(s.observed.isEmpty());
    EXPECT_TRUE(s.formula.isEmpty());
    EXPECT_TRUE(s.exact.isEmpty());
    // With no last row to reach, both ends of the line fall on i = 1. The series still has its two
    // points.
    EXPECT_EQ(s.sent, (QList<QPointF>{{1, 0.2}, {1, 0.2}}));
}

// Qt's warnings while a block runs: a NaN range is one ("Attempting to set
// invalid range"), a non-finite point another.
class QtWarnings {
public:
    // The constructor swaps in the collector and the destructor puts the previous handler back, so
    // messages are caught only while an object of this class lives.
    QtWarnings() { previous_ = qInstallMessageHandler(&QtWarnings::Collect); }
    ~QtWarnings() { qInstallMessageHandler(previous_); }
    // Qt takes a plain function as its handler, with no object to pass along, so the list has to
    // be static. It outlives each object, and a test must clear it before it counts.
    static std::vector<std::string>& Seen() {
        static std::vector<std::string> seen;
        return seen;
    }

private:
    // The message type is ignored: debug output is collected like a warning, and nothing is passed
    // on to the previous handler while this one is installed.
    static void Collect(QtMsgType, const QMessageLogContext&, const QString& message) {
        Seen().push_back(message.toStdString());
    }
    QtMessageHandler previous_;
};

// Reports whose numbers are not finite, or at the end of the doubles: the
// plot leaves those points out and its axes stay finite and wide, in the
// window and in a saved picture.
TEST_F(SavedPlot, NumbersThatAreNotFiniteLeaveTheirPointsOutAndTheAxesFinite) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    constexpr double kMax = std::numeric_limits<double>::max();
    const engine::LastReport base = DefaultRunReport();
    // Three of the base report's four rows are received, so 3 is the full observed curve and 2 is
    // the curve without its first point. The transmitter's line has both its points or none. The
    // largest doubles are still finite, so their points must stay.
    const struct {
        const char* what;
        double v0;
        double v;  // the observed frequency of the first row
        int sent, observed;
    } cases[] = {
        {"an infinite v0", kInf, 0.25, 0, 3},
        {"a NaN v0", std::nan(""), 0.25, 0, 3},
        {"an infinite frequency", 0.2, kInf, 2, 2},
        {"the largest double for v0", kMax, 0.25, 2, 3},
        {"the largest double everywhere", kMax, kMax, 2, 3},
        {"both ends of the doubles", kMax, -kMax, 2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LastReport report = base;
        report.v0 = c.v0;
        report.rows[0].v = c.v;
        // The exact values are ordinary numbers and are removed, so that the curve adds nothing of
        // its own to the range of the axes.
        for (auto& row : report.rows) row.v_exact.reset();
        // At the extremes the formula's curve is moved to v0 as well, so it too lies at the
        // largest double and not among ordinary values.
        if (c.v == kMax || c.v == -kMax)
            for (auto& row : report.rows) row.v1 = c.v0;
        QtWarnings warnings;
        QtWarnings::Seen().clear();
        QChart* chart = MakeFrequencyChart();
        ShowFrequencies(*chart, report);
        EXPECT_EQ(Points(*chart, "sent").size(), c.sent);
        EXPECT_EQ(Points(*chart, "observed").size(), c.observed);
        for (QAbstractAxis* axis : chart->axes()) {
            const auto* value = static_cast<QValueAxis*>(axis);
            EXPECT_TRUE(std::isfinite(value->min()) && std::isfinite(value->max()));
            EXPECT_LT(value->min(), value->max());
            // Two finite ends are not enough. From -kMax to kMax both ends are finite, but their
            // difference overflows to infinity, and positions on the axis are worked out from that
            // difference.
            EXPECT_TRUE(std::isfinite(value->max() - value->min()));
        }
        // The chart has no other owner. The checks before this line are all EXPECTs, which do not
        // leave the function, so the deletion is always reached, and the ASSERT comes after it.
        delete chart;
        // SavePlot is given the report and not the chart above, so the picture is a second drawing
        // of the same numbers.
        SavePlot(report, File("plot.png"));
        const QImage image(QString::fromStdString(File("plot.png")));
        ASSERT_EQ(image.size(), QSize(800, 500));
        // Read last, so it covers both the chart and the saved picture. Comparing with an empty
        // list makes a failure print the messages themselves.
        EXPECT_EQ(QtWarnings::Seen(), std::vector<std::string>{});
    }
}

TEST_F(SavedPlot, IsAnSvgNamingItsSeriesOrAnEightHundredByFiveHundredPng) {
    const engine::LastReport report = DefaultRunReport();
    SavePlot(report, File("plot.svg"));
    const std::string svg = ReadFile(File("plot.svg"));
    EXPECT_NE(svg.find("viewBox=\"0 0 800 500\""), std::string::npos);
    // A name in two scripts is split over several text elements, so it is looked for in the joined
    // runs and not in the raw SVG.
    const std::string texts = SvgTexts(svg);
    for (const char* name : {"наблюдаемая v(i)", "по формуле v1(i)", "точная v_exact",
                             "передатчик v0", "Частоты по периодам", "Период i", "Частота, Гц"})
        EXPECT_NE(texts.find(name), std::string::npos) << name << " in " << texts;

    SavePlot(report, File("plot.png"));
    // The format is named, so the file must really decode as PNG and its name alone is not enough.
    const QImage png(QString::fromStdString(File("plot.png")), "PNG");
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.size(), QSize(800, 500));
    // The observed series' blue line is drawn, antialiased.
    int blue = 0;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x) {
            const QColor c = png.pixelColor(x, y);
            // Grey, black and white have equal channels and never count. The margins let in pixels
            // blended with a light background: (120, 160, 255) counts, while (180, 200, 255) is
            // too pale, since 255 is not above 180 + 80.
            if (c.blue() > c.red() + 80 && c.blue() > c.green() + 40) ++blue;
        }
    EXPECT_GT(blue, 100);
}

TEST_F(SavedPlot, AFailedSaveIsAFailureAndLeavesNoFile) {
    const std::string path = File("no-such-dir/plot.png");
    // An empty report will do, since the directory in the path does not exist and the save has to
    // fail whatever is drawn.
    EXPECT_THROW(SavePlot(engine::LastReport{}, path), core::Failure);
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(SavedPlot, ByTheRunnerWithItsSavedRecords) {
    const std::string svg = File("run.svg"), png = File("run.png"), early = File("early.png");
    // The first save comes before the scenario, when there is no report yet. The scenario's text
    // is joined straight to the next command, so it must end with a line break.
    const tests::RunTrace run = tests::RunScriptText(
        "save plot " + early + "\n" + tests::Scenario("default_four_periods") + "save plot " +
        svg + "\nsave plot " + png + "\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto saved = run.Records("saved");
    ASSERT_EQ(saved.size(), 3u);
    const std::string files[] = {early, svg, png};
    // The records must follow the order of the saves in the script, each with the path it was
    // given.
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(saved[k]["canvas"].Str(), "plot");
        EXPECT_EQ(saved[k]["file"].Str(), files[k]);
    }
    // Before any report, the transmitter's line alone.
    EXPECT_EQ(QImage(QString::fromStdString(early)).size(), QSize(800, 500));
    EXPECT_EQ(QImage(QString::fromStdString(png)).size(), QSize(800, 500));
    EXPECT_NE(SvgTexts(ReadFile(svg)).find("наблюдаемая v(i)"), std::string::npos);
}

TEST(FrequencyPlotWindow, IsTopLevelAndRedrawsOnlyForANewReport) {
    FrequencyPlotWindow window;
    EXPECT_TRUE(window.isWindow());
    EXPECT_EQ(window.parent(), nullptr);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Частоты по периодам"));

    engine::LastReport report = DefaultRunReport();
    window.Update(report);
    const QList<QPointF> shown = Points(*window.chart(), "observed");
    EXPECT_EQ(shown.size(), 3);
    // The same serial is the same report: nothing is read again.
    report.rows.clear();
    // The rows are gone but the serial is unchanged, so a redraw at this point would empty the
    // curve and show up in the comparison.
    window.Update(report);
    EXPECT_EQ(Points(*window.chart(), "observed"), shown);
    // The new serial alone makes the emptied report count as new, and only now does the curve lose
    // its points.
    ++report.serial;
    window.Update(report);
    EXPECT_TRUE(Points(*window.chart(), "observed").isEmpty());
}

// What the window shows, at its size and with its zoom, is what a save of
// its view writes.
TEST_F(SavedPlot, FromTheWindowAtItsSizeWithItsZoom) {
    const engine::LastReport report = DefaultRunReport();
    FrequencyPlotWindow window;
    window.Update(report);
    window.show();
    // The view has its real size only once the window is on screen. ShownSize read earlier could
    // differ from the viewport that the picture is compared with.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    SavePlot(report, File("whole.png"), window.ShownSize(), window.ShownRanges());
    // The ranges are returned by value, so this keeps the state before the zoom to compare with.
    const QRectF whole = window.ShownRanges();
    window.chart()->zoom(2);
    const QRectF zoomed = window.ShownRanges();
    // Zooming by 2 halves the span of both axes. The tolerance allows for rounding, as the ranges
    // are computed through pixel positions.
    EXPECT_NEAR(zoomed.width(), whole.width() / 2, 1e-9);
    EXPECT_NEAR(zoomed.height(), whole.height() / 2, 1e-9);
    SavePlot(report, File("zoomed.png"), window.ShownSize(), zoomed);
    const QImage wholeImage(QString::fromStdString(File("whole.png")));
    const QImage zoomedImage(QString::fromStdString(File("zoomed.png")));
    EXPECT_EQ(wholeImage.size(), window.view()->viewport()->size());
    EXPECT_EQ(zoomedImage.size(), wholeImage.size());
    // If SavePlot ignored the ranges it was given, the two pictures would be the same, and the
    // sizes alone would not show it.
    EXPECT_NE(zoomedImage, wholeImage);
    // The whole report's ranges draw what fitting it draws.
    SavePlot(report, File("fitted.png"), window.ShownSize());
    EXPECT_EQ(QImage(QString::fromStdString(File("fitted.png"))), wholeImage);
}

TEST(FrequencyPlotWindow, WheelZoomsAndADoubleClickResets) {
    FrequencyPlotWindow window;
    window.Update(DefaultRunReport());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* periods = static_cast<QValueAxis*>(window.chart()->axes(Qt::Horizontal).first());
    const qreal min = periods->min(), max = periods->max();

    QWidget* viewport = window.view()->viewport();
    // A mouse event needs the viewport's coordinates, so the centre of the plot area goes from
    // chart to scene and from scene to view.
    const QPointF centre = window.view()->mapFromScene(
        window.chart()->mapToScene(window.chart()->plotArea().center()));
    // An angle delta of 120 is one notch of an ordinary wheel, turned away from the user.
    QWheelEvent wheel(centre, viewport->mapToGlobal(centre), {}, {0, 120}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    // One notch divides the span by 1.25, so a span of 5 periods would become 4.
    EXPECT_NEAR(periods->max() - periods->min(), (max - min) / 1.25, 1e-6);

    // The reset must bring back both ends of the axis and not only its width, so each is compared
    // with its value from before the wheel.
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, centre.toPoint());
    EXPECT_NEAR(periods->min(), min, 1e-9);
    EXPECT_NEAR(periods->max(), max, 1e-9);
}

TEST(FrequencyPlotWindow, TheTooltipNamesTheNearestPointOfTheSeriesUnderTheMouse) {
    FrequencyPlotWindow window;
    const engine::LastReport report = DefaultRunReport();
    window.Update(report);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QLineSeries* observed = nullptr;
    for (QAbstractSeries* s : window.chart()->series())
        if (s->objectName() == QLatin1String("observed")) observed = static_cast<QLineSeries*>(s);
    ASSERT_NE(observed, nullptr);
    // The signal is emitted directly, so the test does not depend on hitting a thin line with the
    // mouse. 2.2 is nearest to i = 2, which is rows[1], and the tooltip must show that row's value
    // and not the 0.25 under the mouse.
    emit observed->hovered(QPointF(2.2, 0.25), true);
    // The value with the program's decimal separator, as the fields show it.
    const QString value = QString::number(report.rows[1].v, 'g', 12)
                              .replace(QLatin1Char('.'),
                                       QString::fromStdString(core::DecimalSeparator()));
    EXPECT_EQ(QToolTip::text(),
              QStringLiteral("наблюдаемая v(i)\ni = 2\n") + value + QStringLiteral(" Гц"));
    // Leaving a curve that lies under it leaves the tooltip.
    QLineSeries* exact = nullptr;
    for (QAbstractSeries* s : window.chart()->series())
        if (s->objectName() == QLatin1String("exact")) exact = static_cast<QLineSeries*>(s);
    // The mouse enters the exact curve, then the observed one that overlaps it, and then leaves
    // the first. The tooltip belongs to the curve entered last, so this leave must not hide it.
    emit exact->hovered(QPointF(2.2, 0.25), true);
    emit observed->hovered(QPointF(2.2, 0.25), true);
    emit exact->hovered(QPointF(2.2, 0.25), false);
    // Hiding is delayed, so a check made at once would pass even if the tooltip were already on
    // its way out.
    QTest::qWait(600);  // past Qt's delay for hiding
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().startsWith(QStringLiteral("наблюдаемая")));
    // Now the curve that owns the tooltip is left, so it has to go. The wait polls for up to 2000
    // ms and ends as soon as the tooltip is hidden.
    emit observed->hovered(QPointF(2.2, 0.25), false);
    // Qt hides a tooltip after a short delay.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
}

}  // namespace
}  // namespace ruvaru2::plot
