// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QRectF>
#include <QSize>
#include <QWidget>

QT_BEGIN_NAMESPACE
class QChart;
class QChartView;
class QEvent;
class QPushButton;
QT_END_NAMESPACE

namespace ruvaru2::engine {
struct LastReport;
}

namespace ruvaru2::plot {

// The window "Частоты по периодам": the last report's frequencies against
// the period number. A top-level window of its own, not a child of the main
// window. The wheel and a dragged rectangle zoom, a double click resets, the
// value under the mouse shows as a tooltip.
class FrequencyPlotWindow : public QWidget {
    Q_OBJECT

public:
    explicit FrequencyPlotWindow(QWidget* parent = nullptr);
    ~FrequencyPlotWindow() override;

    // Redraws from the report when it is a new one; the desktop calls this
    // after every handler and pump, so an unchanged serial costs nothing.
    void Update(const engine::LastReport& report);
    // Shows the window, or raises it when it is open.
    void ShowRaised();
    // What "Сохранить…" runs; the desktop asks for the file and saves
    // through the program. A window alone has the button greyed.
    void SetSave(std::function<void()> save);
    // The size of the drawn chart and the part of its axes shown, as a save
    // writes it: periods across, hertz up.
    QSize ShownSize() const;
    QRectF ShownRanges() const;

    QChart* chart() const;
    QChartView* view() const { return view_; }

protected:
    // A language switch: the window's and the chart's words anew.
    void changeEvent(QEvent* event) override;

private:
    void NameAll();

    QChartView* view_ = nullptr;
    QPushButton* save_ = nullptr;
    int shownSerial_ = -1;
    // The series whose value the tooltip shows.
    const QObject* tipSeries_ = nullptr;
    std::function<void()> saveCommand_;
};

}  // namespace ruvaru2::plot
