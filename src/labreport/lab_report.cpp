// SPDX-License-Identifier: GPL-3.0-or-later
#include "labreport/lab_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>

#include "canvas/saved_file.h"
#include "core/checked.h"
#include "core/forms.h"
#include "core/window_fields.h"
#include "core/num_text.h"
#include "core/translate.h"
#include "engine/report_table.h"
#include "engine/state.h"
#include "labreport/texts.h"
#include "plot/frequency_chart.h"

#include <QBuffer>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QLocale>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QValueAxis>

namespace ruvaru2::labreport {

namespace {

using core::Tr;

// The page inside its margins, in millimetres: A4 less 15 mm all round.
constexpr double kPageWidth = 180;
constexpr double kPageHeight = 267;
// Painter takes its scale from the device's printable width, so a device with other margins would
// stretch or shrink every millimetre given here.
constexpr double kMargin = 15;

constexpr double kRowHeight = 4.6;
constexpr double kTableTop = 12;       // below the heading
constexpr double kHeaderHeight = 9.5;  // two lines: the name and the unit
constexpr double kFooterHeight = 8;
constexpr double kSummaryHeight = 44;

// The columns of the table of periods and their widths in millimetres.
struct Column {
    const char* name;
    const char* unit;
    double width;
};
// The widths add up to kPageWidth: 10 + 25 + 24 + 30 + 30 + 30 + 31 = 180. The order must match
// the one in which RowTexts builds its cells, because PaintRow pairs the two by index.
constexpr Column kColumns[] = {
    {"i", "", 10},          {"Tk1", kSecond, 25},     {"dT", kSecond, 24},
    {"v", kHertz, 30},      {"v1", kHertz, 30},       {"v_exact", kHertz, 30},
    {"v - v_exact", kHertz, 31},
};
// For light the relativistic answer comes beside the classical one.
constexpr Column kLightColumns[] = {
    {"i", "", 8},           {"Tk1", kSecond, 22},     {"dT", kSecond, 21},
    {"v", kHertz, 26},      {"v1", kHertz, 26},       {"v_exact", kHertz, 26},
    {"v_rel", kHertz, 26},  {"v - v_exact", kHertz, 25},
};

// The signal speed comes from the report, so without one the answer is false.
bool Light(const LabReport& lab) { return lab.report && engine::SignalIsLight(lab.report->Vs); }

std::span<const Column> ColumnsOf(const LabReport& lab) {
    if (Light(lab)) return kLightColumns;
    return kColumns;
}

QString Q(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
QString Q(const char* s) { return QString::fromUtf8(s); }

// The family the canvases print with, from the program's own resources, so
// a report looks the same on every machine.
QString Family() {
    // The lambda runs once, on the first call, so the font is registered a single time however
    // many fonts are made. If the resource cannot be loaded, the list of families is empty and the
    // plain name is used instead.
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/ruvaru2/fonts/DejaVuSans.ttf"));
        const QStringList names = QFontDatabase::applicationFontFamilies(id);
        return names.isEmpty() ? QStringLiteral("DejaVu Sans") : names.first();
    }();
    return family;
}

QFont Font(double points, bool bold = false) {
    QFont font(Family());
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// x rounded to n significant digits, written as the program writes numbers.
std::string Significant(double x, int n) {
    // Infinities and NaN have no digits to round and go straight to NumText.
    if (!std::isfinite(x)) return core::NumText(x);
    char buffer[64];
    // Scientific notation puts one digit before the point and n - 1 after it, so the format itself
    // does the rounding: with n = 3, 1234.5 is written as 1.23e+03 and reads back as 1230.
    // snprintf and strtod follow the same C locale, so they agree on the decimal separator.
    std::snprintf(buffer, sizeof buffer, "%.*e", n - 1, x);
    return core::NumText(std::strtod(buffer, nullptr));
}

// Times to the microsecond, rounded: 13,047 rather than the 13,046999 that
// cutting the binary value gives.
std::string TimeText(double t) {
    // Near 1e12 neighbouring doubles are about 0.0001 apart, so there are no microseconds left to
    // round.
    if (!std::isfinite(t) || std::abs(t) >= 1e12) return core::NumText(t);
    return core::NumText(std::round(t * 1e6) / 1e6);
}

// Must hold before PaintPlot or PaintSummary is called, since both dereference lab.report without
// a test.
bool Reported(const LabReport& lab) { return lab.report && lab.report->serial > 0; }

int RowCount(const LabReport& lab) { return Reported(lab) ? int(lab.report->rows.size()) : 0; }

int RowsPerPage() {
    // (267 - 12 - 9.5 - 8) / 4.6 is 51.6, cut down to 51 whole rows.
    return int((kPageHeight - kTableTop - kHeaderHeight - kFooterHeight) / kRowHeight);
}

// How the table and the summary fall onto the pages after the first.
struct TableLayout {
    int tablePages = 0;
    bool summaryOwnPage = false;
};

TableLayout LayOut(const LabReport& lab) {
    TableLayout t;
    if (!Reported(lab)) return t;
    const int rows = RowCount(lab);
    const int perPage = RowsPerPage();
    // Division rounded up: with 51 rows a page, 102 rows take 2 pages and 103 take 3. A report
    // without rows still gets one page, with the table header on it.
    t.tablePages = std::max(1, (rows + perPage - 1) / perPage);
    // A full last page counts as 51 rows, not 0: 102 - 1 * 51 = 51.
    const int lastRows = rows - (t.tablePages - 1) * perPage;
    const double used = kTableTop + kHeaderHeight + lastRows * kRowHeight;
    // The 6 is the gap PaintLabReport leaves between the table and the summary; change both
    // together. With 40 rows on the last page the sum is 12 + 9.5 + 184 + 6 + 44 = 255.5, within
    // the limit of 259; with 41 it is 260.1 and the summary moves to its own page.
    t.summaryOwnPage = used + 6 + kSummaryHeight > kPageHeight - kFooterHeight;
    return t;
}

// Draws in millimetres measured from the top left corner of the printable area and converts to
// device units at the last moment. The total number of pages has to be known at construction,
// because each footer prints it while later pages are still unpainted.
class Painter {
public:
    Painter(QPagedPaintDevice& device, int pages)
        : device_(device), painter_(&device), pages_(pages) {
        // One scale serves both axes. At 300 dots per inch 180 mm is about 2126 units, which gives
        // 11.8 units to a millimetre.
        perMm_ = device.width() / kPageWidth;
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.setRenderHint(QPainter::TextAntialiasing);
        // The drawing keeps its clean colours: Flate, not JPEG.
        painter_.setRenderHint(QPainter::LosslessImageRendering);
    }

    QPainter& painter() { return painter_; }
    double Mm(double v) const { return v * perMm_; }
    QRectF Rect(double x, double y, double w, double h) const {
        return QRectF(Mm(x), Mm(y), Mm(w), Mm(h));
    }

    void Text(double x, double y, double w, double h, const QString& text, const QFont& font,
              int flags = Qt::AlignLeft | Qt::AlignVCenter) {
        painter_.setFont(font);
        painter_.setPen(Qt::black);
        painter_.drawText(Rect(x, y, w, h), flags | Qt::TextSingleLine, text);
    }

    // A paragraph that wraps; returns its height in millimetres.
    double Paragraph(double x, double y, double w, const QString& text, const QFont& font) {
        painter_.setFont(font);
        painter_.setPen(Qt::black);
        // The area is open down to the page bottom, so only the width forces a wrap; the box the
        // text really took comes back in used.
        const QRectF area = Rect(x, y, w, kPageHeight - y);
        QRectF used;
        painter_.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text, &used);
        return used.height() / perMm_;
    }

    void Heading(double y, const QString& text) { Text(0, y, kPageWidth, 7, text, Font(12, true)); }

    void Rule(double y, double x0 = 0, double x1 = kPageWidth, double width = 0.25) {
        painter_.setPen(QPen(QColor(80, 80, 80), Mm(width)));
        painter_.drawLine(QPointF(Mm(x0), Mm(y)), QPointF(Mm(x1), Mm(y)));
    }

    void Footer() {
        // The page number is counted here and not in NewPage, so each page needs exactly one
        // Footer call, made before the next page begins.
        ++page_;
        const QString text = Q(Tr(kPage)) + QString::number(page_) + Q(Tr(kOf)) +
                             QString::number(pages_);
        Text(0, kPageHeight - 5, kPageWidth, 5, text, Font(8), Qt::AlignRight | Qt::AlignVCenter);
        Text(0, kPageHeight - 5, kPageWidth, 5, QStringLiteral("Ruvaru2"), Font(8));
    }

    void NewPage() { device_.newPage(); }

private:
    QPagedPaintDevice& device_;
    QPainter painter_;
    double perMm_ = 1;
    int pages_ = 1;
    int page_ = 0;
};

double PaintConditions(Painter& p, double y, const LabReport& lab) {
    p.Heading(y, Q(Tr(kConditions)));
    y += 8;
    // Two columns of groups, filled left then right.
    const double columnWidth = kPageWidth / 2;
    double left = y, right = y;
    for (std::size_t g = 0; g < lab.conditions.size(); ++g) {
        const ConditionGroup& group = lab.conditions[g];
        // The next group goes to the shorter column, the left one on a tie. The four groups of
        // ConditionsOf show it: the first two take 5 + 4 * 4.5 + 2 = 25 mm each, left and right;
        // the third ties and goes left, to 50; the fourth, with six rows, goes right, to 25 + 34 =
        // 59.
        const bool onLeft = left <= right;
        // A reference, so that advancing it moves the chosen column's own position.
        double& at = onLeft ? left : right;
        const double x = onLeft ? 0 : columnWidth;
        p.Text(x, at, columnWidth, 5, Q(group.heading), Font(9, true));
        at += 5;
        for (const Condition& c : group.rows) {
            p.Text(x + 3, at, 28, 4.5, Q(c.name), Font(9));
            p.Text(x + 31, at, columnWidth - 34, 4.5,
                   Q(c.value) + (c.unit.empty() ? QString() : QStringLiteral(" ") + Q(c.unit)),
                   Font(9));
            at += 4.5;
        }
        at += 2;
    }
    // The taller column decides where the next section may start.
    return std::max(left, right);
}

double PaintDrawing(Painter& p, double y, const LabReport& lab) {
    p.Heading(y, Q(Tr(kDrawing)));
    y += 8;
    // Leaves the heading alone on the page, and keeps the division by the image's width below from
    // meeting a zero.
    if (lab.drawing.isNull()) return y;
    // Full page width with the proportions kept: an image of 1000 by 500 becomes 180 by 90 mm.
    const double height = kPageWidth * lab.drawing.height() / lab.drawing.width();
    const QRectF target = p.Rect(0, y, kPageWidth, height);
    p.painter().drawImage(target, lab.drawing);
    p.painter().setPen(QPen(QColor(160, 160, 160), p.Mm(0.2)));
    p.painter().drawRect(target);
    return y + height + 4;
}

double PaintPlot(Painter& p, double y, const LabReport& lab) {
    p.Heading(y, Q(Tr(kPlot)));
    y += 8;
    // At most 100 mm, less when the sections above leave less room before the footer: from y = 180
    // it gets 267 - 8 - 180 = 79 mm.
    const double height = std::min(100.0, kPageHeight - kFooterHeight - y);
    QGraphicsScene scene;
    QChart* chart = plot::MakeFrequencyChart();
    scene.addItem(chart);  // the scene owns it
    // The fonts first: set after the size, they would leave the legend to a
    // layout that runs only in an event loop.
    chart->setTitle(QString());
    chart->setFont(Font(9));
    chart->legend()->setFont(Font(9));
    for (QAbstractAxis* axis : chart->axes()) {
        axis->setLabelsFont(Font(8));
        axis->setTitleFont(Font(9));
    }
    // Laid out at a screen-like size, then drawn as vectors onto the page.
    chart->resize(QSizeF(800, 800 * height / kPageWidth));
    plot::ShowFrequencies(*chart, *lab.report);
    // render keeps proportions by default, and the chart was sized in those of the target, so it
    // fills the rectangle: a height of 90 mm pairs 180 by 90 with 800 by 400.
    scene.render(&p.painter(), p.Rect(0, y, kPageWidth, height), chart->sceneBoundingRect());
    return y + height;
}

void PaintTableHeader(Painter& p, double y, std::span<const Column> columns) {
    double x = 0;
    for (const Column& c : columns) {
        // Cells are right-aligned and end 1.5 mm before the column does, which keeps neighbouring
        // numbers apart; PaintRow uses the same inset so that they line up with the header.
        p.Text(x, y, c.width - 1.5, 4.5, Q(c.name), Font(8, true), Qt::AlignRight | Qt::AlignVCenter);
        p.Text(x, y + 4.5, c.width - 1.5, 4.5, c.unit[0] ? Q(Tr(c.unit)) : QString(), Font(7.5),
               Qt::AlignRight | Qt::AlignVCenter);
        x += c.width;
    }
    p.Rule(y + kHeaderHeight - 0.2);
}

// A period whose end never reached the receiver (a stop while its signal
// was on the way) has no time or frequency of its own: it says so instead
// of showing the negative numbers the report's text prints.
std::vector<QString> RowTexts(const engine::ReportRow& r, bool light) {
    // Stands for any value the row does not have.
    const QString none = QStringLiteral("—");
    const auto frequency = [&](const std::optional<double>& v) { return v ? Q(FrequencyText(*v)) : none; };
    std::vector<QString> texts{QString::number(r.i)};
    if (r.received) {
        texts.insert(texts.end(), {Q(TimeText(r.Tk1)), Q(TimeText(r.dT)), Q(FrequencyText(r.v))});
    } else {
        // The words take the place of v, and Tk1 and dT get dashes, so the row keeps its number of
        // cells.
        texts.insert(texts.end(), {none, none, Q(Tr(kNotReceived))});
    }
    texts.push_back(Q(FrequencyText(r.v1)));
    texts.push_back(frequency(r.v_exact));
    // light must be the same answer ColumnsOf used: this extra cell has a column only in
    // kLightColumns.
    if (light) texts.push_back(frequency(r.v_rel));
    // The difference needs both a received period and an exact frequency.
    texts.push_back(r.received && r.v_exact ? Q(DifferenceText(r.v - *r.v_exact)) : none);
    return texts;
}

void PaintRow(Painter& p, double y, const engine::ReportRow& r, bool shaded, std::span<const Column> columns,
              bool light) {
    // The shading goes first, or it would cover the text.
    if (shaded)
        p.painter().fillRect(p.Rect(0, y, kPageWidth, kRowHeight), QColor(242, 244, 248));
    double x = 0;
    const std::vector<QString> texts = RowTexts(r, light);
    // Indexes columns by cell, so there must be at least as many columns as texts.
    for (std::size_t k = 0; k < texts.size(); ++k) {
        p.Text(x, y, columns[k].width - 1.5, kRowHeight, texts[k], Font(8),
               Qt::AlignRight | Qt::AlignVCenter);
        x += columns[k].width;
    }
}

void PaintSummary(Painter& p, double y, const LabReport& lab) {
    const engine::LastReport& report = *lab.report;
    p.Heading(y, Q(Tr(kSummary)));
    y += 8;
    double observed = 0, formula = 0, exact = 0, worst = 0, relativistic = 0;
    // Separate counts, because a received period may still lack v_exact or v_rel; each mean is
    // divided by the number of values that went into it.
    int received = 0, exacts = 0, relativistics = 0;
    // The negated comparison below also drops a period whose dT is NaN.
    for (const engine::ReportRow& r : report.rows) {
        // A period stopped before its end has no frequency to average.
        if (!r.received || !(r.dT > 0)) continue;
        ++received;
        observed += r.v;
        formula += r.v1;
        if (r.v_exact) {
            ++exacts;
            exact += *r.v_exact;
            worst = std::max(worst, std::abs(r.v - *r.v_exact));
        }
        if (r.v_rel) {
            ++relativistics;
            relativistic += *r.v_rel;
        }
    }
    const QFont font = Font(9.5);
    // Captures y by reference: each call moves the summary down a line, and lines left out leave
    // no gap.
    auto line = [&](const char* label, const std::string& value) {
        p.Text(0, y, kPageWidth, 5, Q(Tr(label)) + Q(value), font);
        y += 5;
    };
    const std::string hz = " " + Tr(kHertz);
    line(kPeriods, std::to_string(received));
    // No means without a received period, which would divide by zero; the ratio needs a nonzero v0
    // as well.
    if (received > 0) {
        line(kMeanObserved, FrequencyText(observed / received) + hz);
        line(kMeanFormula, FrequencyText(formula / received) + hz);
        if (report.v0 != 0) line(kRatio, Significant(observed / received / report.v0, 9));
    }
    if (exacts > 0) {
        line(kMeanExact, FrequencyText(exact / exacts) + hz);
        line(kWorst, DifferenceText(worst) + hz);
    } else {
        line(kMeanExact, Tr(kNoExact));
    }
    const bool light = Light(lab);
    if (light && relativistics > 0) line(kMeanRelativistic, FrequencyText(relativistic / relativistics) + hz);
    y += 2;
    p.Paragraph(0, y, kPageWidth, Q(Tr(light ? kLightNote : kExactNote)), Font(8.5));
}

}  // namespace

// Nine significant digits: 1000.123456 becomes 1000.12346.
std::string FrequencyText(double v) { return Significant(v, 9); }

// Three significant digits: 0.00123456 becomes 0.00123.
std::string DifferenceText(double dv) { return Significant(dv, 3); }

std::vector<ConditionGroup> ConditionsOf(const core::Form1& form, const engine::ExperimentState& s,
                                         const engine::LastReport& report) {
    const bool km = core::Kilometres(form);
    // Option1 wins over Option3, and with neither set the third name is used. The suffixes below
    // apply to Option1 alone, and both can be added, giving " *G /G" after the name.
    std::string formula = Tr(form.Option1.value ? kEinstein : form.Option3.value ? kLorentz : kAuthor);
    if (form.Option1.value && form.Check2.value == 1) formula += " *G";
    if (form.Option1.value && form.Check3.value == 1) formula += " /G";
    const bool reported = report.serial > 0;
    // The fields may have been edited since the report was made; these three stay with the values
    // its rows belong to.
    const double T00 = reported ? report.T00 : s.T00;
    const double Nv0 = reported ? report.Nv0 : s.Nv0;
    const double v0 = reported ? report.v0 : s.v0;
    // A field as typed, named by its quantity, in the unit its row gives.
    const auto field = [&](std::string_view quantity, std::string name = {}) -> Condition {
        // The result is dereferenced untested, so every quantity named below must have a row in
        // kForm1Fields.
        const core::FieldRow& row = *core::FindQuantity(core::kForm1Fields, quantity);
        return {name.empty() ? std::string(quantity) : name, core::FieldText(form, row.control),
                Tr(core::UnitWord(row.unit, km))};
    };
    // The order matters on paper: PaintConditions places the groups in turn by column height.
    return {
        {Tr(kReceiver), {field("X1n"), field("Y1n"), field("VX1"), field("VY1")}},
        {Tr(kSource), {field("X2n"), field("Y2n"), field("VX2"), field("VY2")}},
        {Tr(kSystem),
         {field("VXsys"), field("VYsys"), field("Vs"), {"v0", core::NumText(v0), Tr(kHertz)}}},
        {Tr(kCounting),
         {{"T00", core::NumText(T00), Tr(kSecond)},
          {"Nv0", core::NumText(Nv0), ""},
          field("Step", Tr(kStepName)),
          {"NC0", field("NC0").value, Tr(kSteps)},
          field("ML"),
          {Tr(kFormula), formula, ""}}},
    };
}

int PageCount(const LabReport& lab) {
    const TableLayout t = LayOut(lab);
    // For 103 rows: the first page, 3 table pages and no extra one, since a single row on the last
    // leaves room for the summary, so 4. Without a report it is 1.
    return 1 + t.tablePages + (t.summaryOwnPage ? 1 : 0);
}

void PaintLabReport(QPagedPaintDevice& device, const LabReport& lab) {
    const TableLayout layout = LayOut(lab);
    // The count comes from the same LayOut as the loop below, so the total in the footers agrees
    // with the pages painted.
    Painter p(device, PageCount(lab));

    p.Text(0, 0, kPageWidth, 9, Q(Tr(kTitle)), Font(16, true));
    const QString date = QLocale(core::DecimalSeparator() == "," ? QLocale::Russian : QLocale::English)
                             .toString(lab.when, QStringLiteral("dd.MM.yyyy HH:mm"));
    p.Text(0, 9, kPageWidth, 6, Q(Tr(kDate)) + date, Font(9.5));
    p.Rule(16.5);
    double y = PaintConditions(p, 19, lab);
    y = PaintDrawing(p, y + 1, lab);
    if (Reported(lab)) {
        PaintPlot(p, y, lab);
    } else {
        p.Text(0, y, kPageWidth, 6, Q(Tr(kNoReport)), Font(9.5));
    }
    p.Footer();
    // Without a report the first page is the whole document, and its footer is already drawn.
    if (!Reported(lab)) return;

    const std::vector<engine::ReportRow>& rows = lab.report->rows;
    const int perPage = RowsPerPage();
    // Where the last table page ends, carried out of the loop to place the summary.
    double end = 0;
    for (int page = 0; page < layout.tablePages; ++page) {
        p.NewPage();
        p.Heading(0, Q(Tr(page == 0 ? kTable : kTableGoesOn)));
        PaintTableHeader(p, kTableTop, ColumnsOf(lab));
        y = kTableTop + kHeaderHeight;
        const int from = page * perPage;
        const int to = std::min(int(rows.size()), from + perPage);
        // Shading counts from the page's first row, so every page starts with an unshaded one.
        for (int k = from; k < to; ++k, y += kRowHeight)
            PaintRow(p, y, rows[k], (k - from) % 2 == 1, ColumnsOf(lab), Light(lab));
        p.Rule(y);
        end = y;
        // The last table page gets no footer here when the summary will share it; the call at the
        // end draws it. A second call would count the page twice.
        if (page + 1 < layout.tablePages || layout.summaryOwnPage) p.Footer();
    }
    if (layout.summaryOwnPage) {
        p.NewPage();
        // Cancels the gap of 6 added below, so the summary starts at the very top of its page.
        end = -6;
    }
    PaintSummary(p, end + 6, lab);
    p.Footer();
}

std::string LabReportPdf(const LabReport& lab) {
    // Declared before the writer so that it outlives it; the inner block ends the writer before
    // the bytes are read.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(300);
        // A4 less these margins gives the 180 by 267 mm the layout constants assume.
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(kMargin, kMargin, kMargin, kMargin),
                                      QPageLayout::Millimeter));
        pdf.setTitle(Q(Tr(kTitle)));
        pdf.setCreator(QStringLiteral("Ruvaru2"));
        PaintLabReport(pdf, lab);
    }
    const QByteArray& bytes = buffer.data();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

void SaveLabReport(const LabReport& lab, const std::string& path) {
    const std::string bytes = LabReportPdf(lab);
    // Thrown before SaveFile is reached, so a file already at path is left as it was.
    if (bytes.empty()) throw core::Failure("the PDF could not be made");
    canvas::SaveFile(path, bytes);
}

}  // namespace ruvaru2::labreport
