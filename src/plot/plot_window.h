#pragma once

#include <functional>

#include <string>

#include <QWidget>

QT_BEGIN_NAMESPACE
class QChart;
class QChartView;
class QEvent;
class QPushButton;
QT_END_NAMESPACE

namespace ruvaru2::core {
class Dialogs;
}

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
    // Writes what the window shows, at its size, as PNG or SVG.
    void SaveTo(const std::string& path);
    // Saves under a name from the dialog, taking the filter's extension when
    // it has none; the message to show when it fails, else empty.
    QString SaveChosen(const QString& name, const QString& filter);

    QChart* chart() const;
    QChartView* view() const { return view_; }

    // Where a failed save's message goes: the program's boxes. A window on
    // its own, with none, shows its own.
    void SetDialogs(core::Dialogs* dialogs) { dialogs_ = dialogs; }

    // Where the save dialog opens and what it remembers, from the program's
    // settings; without them, the current directory.
    void SetFolderMemory(std::function<QString()> last,
                         std::function<void(const QString&)> remember) {
        lastFolder_ = std::move(last);
        rememberFolder_ = std::move(remember);
    }

protected:
    // A language switch: the window's and the chart's words anew.
    void changeEvent(QEvent* event) override;

private:
    void AskAndSave();
    void NameAll();

    QChartView* view_ = nullptr;
    QPushButton* save_ = nullptr;
    int shownSerial_ = -1;
    // The series whose value the tooltip shows.
    const QObject* tipSeries_ = nullptr;
    core::Dialogs* dialogs_ = nullptr;
    std::function<QString()> lastFolder_;
    std::function<void(const QString&)> rememberFolder_;
};

}  // namespace ruvaru2::plot
