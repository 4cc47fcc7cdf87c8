// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/forms.h"
#include "core/save_formats.h"
#include "core/translate.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QWidget>

class QAction;
class QCloseEvent;
class QMenu;
class QPaintEvent;
class QScrollBar;

namespace Ui {
class Form1;
}

namespace ruvaru2::shell {
class Program;
}

namespace ruvaru2::canvas {
class KeptImage;
class TextPanel;
}  // namespace ruvaru2::canvas

namespace ruvaru2::core {
class Dialogs;
}

namespace ruvaru2::labreport {
struct LabReport;
}

namespace ruvaru2::video {
class Recorder;
}

namespace ruvaru2::ui {

using canvas::KeptImage;
using canvas::TextPanel;
class ExperimentFiles;
class FormView;
class InputUndo;
class ReportViews;
class PaceActions;

// The main window: a view of the program's Form1 controls. Edits and clicks
// go to the program; after every handler the widgets are set from the
// controls again, which stay the one source of truth.
class Form1Window : public QWidget {
    Q_OBJECT

public:
    // afterClick runs after every handler a widget of this window started.
    // sharpPicture1, if given, is Picture1 drawn at the screen's pixel ratio,
    // shown instead of the picture itself.
    Form1Window(shell::Program& program, KeptImage& picture1, TextPanel& picMain,
                std::function<void()> afterClick, KeptImage* sharpPicture1 = nullptr);
    ~Form1Window() override;

    // Texts, check and option states, Label14, the scroll bar (its range
    // following the printed report) and picMain's place, from the controls.
    // A field's text is set only when it differs, so the cursor of a field
    // being edited stays where it is.
    void SyncFromControls();
    // Schedules repaints of what changed on both canvases; false when nothing did.
    bool UpdateCanvases();
    // Notes what changed on both canvases for the next UpdateCanvases,
    // scheduling nothing; false when nothing did.
    bool CollectCanvasChanges();

    // The drawing and the report shown at a zoom; sharp is the drawing at
    // the resolution it needs, if any.
    void SetZoom(double zoom, KeptImage* sharp);
    double zoom() const { return zoom_; }

    // The main window's field whose text is at `text`, focused and selected.
    bool PointAtField(const char* text);

    // Where the copy and save commands below show their failures.
    void SetDialogs(core::Dialogs* dialogs) { dialogs_ = dialogs; }
    // What the drawing's "Язык / Language" entries do.
    void SetLanguageChoice(std::function<void(core::Language)> choose) {
        chooseLanguage_ = std::move(choose);
    }
    // The plot and the tone the report's menu offers.
    void SetReportViews(ReportViews* views) { reportViews_ = views; }
    // The experiment file entries the drawing's menu offers.
    void SetExperimentFiles(ExperimentFiles* files) { experimentFiles_ = files; }
    // The pause and the pace the drawing's menu offers.
    void SetPaceActions(PaceActions* pace) { pace_ = pace; }
    // The inputs' undo and redo, in the drawing's menu and on their keys
    // anywhere in the window.
    void SetInputUndo(InputUndo* undo);
    QWidget& Drawing();
    // The animation of the runs to come.
    // pace: seconds of video per conditional period when recording starts.
    void SetRecorder(video::Recorder* recorder, std::function<double()> pace) {
        recorder_ = recorder;
        recordingPace_ = std::move(pace);
    }
    // "О программе", for whichever menu offers it (the drawing's for now).
    QAction* aboutAction() const { return about_; }
    // The context menus of the report panel and of the drawing, an entry a line.
    void ReportMenu(QMenu& menu);
    void PictureMenu(QMenu& menu);
    // The two languages, the one in use checked.
    void LanguageMenu(QMenu& menu);
    // The commands of both menus and of the buttons, for the menu bar; each
    // one action, whichever way it is reached. ButtonAction clicks the
    // button (nullptr for a button without one).
    QAction* ButtonAction(const char* button) const;
    QAction* CopyReportAction() const { return copyReport_; }
    QAction* SaveReportAction() const { return saveReport_; }
    QAction* LabReportAction() const { return labReport_; }
    QAction* PrintAction() const { return print_; }
    QAction* ClearReportAction() const { return clearReport_; }
    QAction* CopyPictureAction() const { return copyPicture_; }
    QAction* SavePictureAction() const { return savePicture_; }
    QAction* AboutAction() const { return about_; }  // "О программе"
    // Checked while recording; its text says what a trigger does.
    QAction* RecordAction() const { return record_; }
    // Greyed or not, checked or not, as the program is now.
    void UpdateActions();
    // The file being recorded to, empty when none.
    QString RecordingFile() const;
    // Their entries; the Save ones ask for the file first.
    void CopyReport();   // "Копировать отчёт", Ctrl+C: the whole report, whole lines
    void SaveReport();   // "Сохранить отчёт…": .csv as the table, else as printed
    void SaveReportTo(const QString& file);
    void CopyPicture();  // "Копировать рисунок"
    void SavePicture();  // "Сохранить рисунок…": PNG or BMP by the extension
    void SavePictureTo(const QString& file);
    void SaveLabReport();  // "Отчёт в PDF…"
    void SaveLabReportTo(const QString& file);
    void PrintLabReport();  // "Печать…", Ctrl+P
    void RecordAnimation();  // "Записать анимацию…": the next run is recorded
    void RecordAnimationTo(const QString& file);
    void StopRecording();    // "Остановить запись", and the run's end: writes the file

protected:
    void closeEvent(QCloseEvent* event) override;
    // A language switch: the form's captions and the window's own texts anew.
    void changeEvent(QEvent* event) override;
    // The mouse wheel over the report panel scrolls it.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    FormView& view() { return *view_; }

private:
    void ConnectScrollBar();
    // picMain's place and size in picBox, from both bars.
    void PlacePanel();
    // The horizontal bar shows when printed lines reach past the view.
    void FitHorizontalRange();
    // The width of the report the view shows, left of the vertical bar.
    int ShownReportWidth() const;
    // Window pixels back to pixels at 100 %.
    int Unzoomed(int pixels) const;
    // A new report: its first line at the top of the view.
    void ScrollToNewReport();
    void ScrollToGraphTable();
    void ConnectMenusAndKeys();
    void NameActions();
    void Retranslate();
    void ShowFailure(const std::string& text);
    // Writes the file by write(path) when its name is of a format the kind
    // writes; a refused name and a failed write each show a box, the latter
    // with the system's reason.
    void SaveChecked(const QString& file, core::SavedKind kind, const char* failed,
                     const std::function<void(const std::string&)>& write);
    void FitScrollRange();

    shell::Program& program_;
    KeptImage& picture1_;
    core::Dialogs* dialogs_ = nullptr;
    ReportViews* reportViews_ = nullptr;
    ExperimentFiles* experimentFiles_ = nullptr;
    PaceActions* pace_ = nullptr;
    InputUndo* undo_ = nullptr;
    QScrollBar* hsbScroll_ = nullptr;
    int reportShown_ = 0;  // the serial of the report last scrolled to
    double zoom_ = 1;
    std::function<void(core::Language)> chooseLanguage_;
    QAction* copyReport_ = nullptr;
    QAction* print_ = nullptr;
    QAction* saveReport_ = nullptr;
    QAction* labReport_ = nullptr;
    QAction* clearReport_ = nullptr;
    QAction* copyPicture_ = nullptr;
    QAction* savePicture_ = nullptr;
    QAction* record_ = nullptr;
    std::vector<QAction*> buttonActions_;
    QAction* about_ = nullptr;
    video::Recorder* recorder_ = nullptr;
    std::string recordingPath_;
    std::function<double()> recordingPace_;
    TextPanel& picMain_;
    std::unique_ptr<Ui::Form1> ui_;
    FormView* view_ = nullptr;
};

}  // namespace ruvaru2::ui
