// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's extras for a lesson: the report and the drawing copied
// and saved from their context menus, the keys of the run buttons, and on a
// high-density screen (QT_SCALE_FACTOR=2) canvases drawn at its resolution.

#include "canvas/kept_image.h"
#include "canvas/text_panel.h"
#include "core/num_text.h"
#include "core/panel_sizes.h"
#include "engine/report_table.h"
#include "shell/program.h"
#include "ui/windows/desktop.h"
#include "ui/view/drawing_overlay.h"
#include "support/read_file.h"
#include "widget_fixture.h"
#include "ui/windows/form1_window.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace ruvaru2::ui {
namespace {

using fixture::Click;
using fixture::MenuOf;

std::string ReadFile(const QString& path) { return tests::ReadFile(path.toStdString()); }

struct MenuDesktop : fixture::TestDesktop {
    MenuDesktop() { QApplication::setActiveWindow(window); }
};

TEST(ContextMenus, RightClickOpensTheEntriesOfEachCanvas) {
    MenuDesktop d;
    const QStringList report{QStringLiteral("Копировать отчёт"), QStringLiteral("Сохранить отчёт…")};
    EXPECT_EQ(MenuOf(d.Find<QWidget>("picMain")).mid(0, 2), report);
    EXPECT_EQ(MenuOf(d.Find<QWidget>("picBox")).mid(0, 2), report);
    EXPECT_EQ(MenuOf(d.Find<QWidget>("Picture1")).mid(0, 2),
              (QStringList{QStringLiteral("Копировать рисунок"), QStringLiteral("Сохранить рисунок…")}));
}

// The report menu's entries with whether each can be chosen.
QList<std::pair<QString, bool>> EntriesOf(QWidget* widget) {
    QList<std::pair<QString, bool>> entries;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* a : menu->actions()) entries.append({a->text(), a->isEnabled()});
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20), widget->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(widget, &event);
    return entries;
}

TEST(ContextMenus, LabReportAndPrintGreyedUntilAReportThenWriteThePdf) {
    MenuDesktop d;
    const QString pdfEntry = QStringLiteral("Отчёт в PDF…"), printEntry = QStringLiteral("Печать…");
    for (const bool reported : {false, true}) {
        SCOPED_TRACE(reported);
        if (reported) d.RunStoppedInPeriod3();
        const auto entries = EntriesOf(d.Find<QWidget>("picMain"));
        EXPECT_TRUE(entries.contains(std::pair(pdfEntry, reported)));
        EXPECT_TRUE(entries.contains(std::pair(printEntry, reported)));
    }
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("лаба.pdf"));
    d.window->SaveLabReportTo(pdf);
    EXPECT_TRUE(d.dialogs.messages.empty());
    EXPECT_EQ(ReadFile(pdf).substr(0, 5), "%PDF-");
    // Another extension is refused before anything is written.
    const QString txt = dir.filePath(QStringLiteral("lab.txt"));
    d.window->SaveLabReportTo(txt);
    ASSERT_EQ(d.dialogs.messages.size(), 1u);
    EXPECT_NE(d.dialogs.messages[0].find(".pdf"), std::string::npos);
    EXPECT_FALSE(QFile::exists(txt));
}

// Printer or not, Ctrl+P opens Qt's print dialog (whose print to a file is
// all a machine without a printer has); a cancelled one says nothing.
TEST(ContextMenus, PrintingOpensQtsDialogEvenWithoutAPrinter) {
    MenuDesktop d;
    // With no report Ctrl+P has nothing to print.
    QTest::keyClick(d.window, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(d.dialogs.messages.empty());
    d.RunStoppedInPeriod3();
    QApplication::setActiveWindow(d.window);
    bool asked = false;
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            asked = true;
            dialog->reject();
        }
    });
    QTest::keyClick(d.window, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(d.dialogs.messages.empty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A machine without a printer prints to a PDF file: the dialog's file is
// the lab report's pages.
TEST(ContextMenus, PrintingToAFileWritesTheLabReport) {
    MenuDesktop d;
    d.RunStoppedInPeriod3();
    QApplication::setActiveWindow(d.window);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("печать.pdf"));
    bool asked = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        asked = true;
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename")))
            name->setText(file);
        dialog->accept();
    });
    QTest::keyClick(d.window, Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(asked);
    EXPECT_TRUE(d.dialogs.messages.empty()) << d.dialogs.messages.front();
    const std::string pdf = ReadFile(file);
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    // The first page with the conditions, the drawing and the plot, then the table.
    std::size_t pages = 0;
    for (std::size_t at = pdf.find("/Type /Page\n"); at != std::string::npos;
         at = pdf.find("/Type /Page\n", at + 1))
        ++pages;
    EXPECT_EQ(pages, 2u);
}

TEST(ContextMenus, ARecordedRunIsWrittenWhenItEnds) {
    MenuDesktop d;
    QTemporaryDir dir;
    const QString gif = dir.filePath(QStringLiteral("опыт.gif"));
    const QString record = QStringLiteral("Записать анимацию…"), stop = QStringLiteral("Остановить запись");
    EXPECT_TRUE(MenuOf(d.Find<QWidget>("Picture1")).contains(record));
    d.window->RecordAnimationTo(gif);
    EXPECT_TRUE(MenuOf(d.Find<QWidget>("Picture1")).contains(stop));
    // Before a run nothing is written.
    d.desktop->Refresh();
    EXPECT_FALSE(QFile::exists(gif));
    d.RunStoppedInPeriod3();
    EXPECT_TRUE(d.dialogs.messages.empty());
    EXPECT_EQ(ReadFile(gif).substr(0, 6), "GIF89a");
    EXPECT_TRUE(MenuOf(d.Find<QWidget>("Picture1")).contains(record));
    // Another name is refused at once, and so is a target that cannot be
    // written, before any run.
    d.window->RecordAnimationTo(dir.filePath(QStringLiteral("run.avi")));
    ASSERT_EQ(d.dialogs.messages.size(), 1u);
    EXPECT_FALSE(d.desktop->recorder().Active());
    const QString fifo = dir.filePath(QStringLiteral("fifo.mp4"));
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0644), 0);
    d.window->RecordAnimationTo(fifo);
    ASSERT_EQ(d.dialogs.messages.size(), 2u);
    EXPECT_NE(d.dialogs.messages[1].find("FIFO"), std::string::npos) << d.dialogs.messages[1];
    EXPECT_FALSE(d.desktop->recorder().Active());
    EXPECT_TRUE(std::filesystem::is_fifo(fifo.toStdString()));
}

TEST(ContextMenus, CopyReportPutsTheWholeReportAsLines) {
    MenuDesktop d;
    QApplication::clipboard()->setText(QStringLiteral("before"));
    // No report yet: the clipboard keeps what it had.
    d.window->CopyReport();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));

    d.RunStoppedInPeriod3();
    ASSERT_EQ(d.program->report.rows.size(), 2u);
    // Ctrl+C over the report panel, once a click has given it the focus.
    QWidget* box = d.Find<QWidget>("picBox");
    // Where the panel shows in its box: it has scrolled to the new report.
    QWidget* panel = d.Find<QWidget>("picMain");
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(30, 30) - panel->pos());
    ASSERT_TRUE(box->hasFocus());
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    QString expected = QString::fromStdString(d.program->report.text);
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(copied, expected);
    EXPECT_TRUE(copied.startsWith(QStringLiteral("             обрабатываем сигналы условного периода № 1\n")));
    EXPECT_TRUE(copied.contains(QStringLiteral("\n№ периода      угол")));

    // In a field Ctrl+C copies the field's own selection.
    auto* field = d.Find<QLineEdit>("Text18");
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("5"));
}

TEST(ContextMenus, SavedReportAndPictureReadBack) {
    MenuDesktop d;
    d.RunStoppedInPeriod3();
    QTemporaryDir dir;
    const QString txt = dir.filePath(QStringLiteral("отчёт.txt"));
    const QString csv = dir.filePath(QStringLiteral("report.csv"));
    d.window->SaveReportTo(txt);
    d.window->SaveReportTo(csv);
    EXPECT_EQ(ReadFile(txt), d.program->report.text);
    EXPECT_EQ(ReadFile(csv), engine::ReportCsv(d.program->report));

    const QImage& picture = d.desktop->picture1().image();
    for (const char* name : {"p.png", "p.BMP"}) {
        SCOPED_TRACE(name);
        const QString file = dir.filePath(QString::fromLatin1(name));
        d.window->SavePictureTo(file);
        const QImage back(file);
        ASSERT_EQ(back.size(), QSize(core::kPicture1Width, core::kPicture1Height));
        EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), picture);
    }
    d.window->CopyPicture();
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), picture);
    EXPECT_TRUE(d.dialogs.messages.empty());

    // A folder that is not there: a box each with the file and the reason,
    // and no file.
    const std::string no = dir.filePath(QStringLiteral("no")).toStdString();
    d.window->SaveReportTo(dir.filePath(QStringLiteral("no/r.csv")));
    d.window->SavePictureTo(dir.filePath(QStringLiteral("no/p.png")));
    EXPECT_EQ(d.dialogs.messages,
              (std::vector<std::string>{
                  "[Ruvaru2] Ошибка сохранения отчета\n" + no + "/r.csv: нет такого файла или каталога",
                  "[Ruvaru2] Ошибка сохранения изображения\n" + no +
                      "/p.png: нет такого файла или каталога"}));
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("no"))).exists());
}

// A name whose extension the menu does not write is refused with the
// formats it does write, and no file appears.
TEST(ContextMenus, SavesRefuseOtherExtensions) {
    MenuDesktop d;
    d.RunStoppedInPeriod3();
    QTemporaryDir dir;
    d.window->SavePictureTo(dir.filePath(QStringLiteral("p.gif")));
    d.window->SavePictureTo(dir.filePath(QStringLiteral("p.jpg")));
    d.window->SaveReportTo(dir.filePath(QStringLiteral("r.pdf")));
    d.window->SaveReportTo(dir.filePath(QStringLiteral("report")));
    const std::string picture =
        "[Ruvaru2] Формат файла не поддерживается.\nДопустимые расширения: .png, .bmp";
    const std::string report =
        "[Ruvaru2] Формат файла не поддерживается.\nДопустимые расширения: .txt, .csv";
    EXPECT_EQ(d.dialogs.messages, (std::vector<std::string>{picture, picture, report, report}));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// Each key clicks its button wherever the focus is in the window, and the
// button's tooltip names it.
TEST(ButtonKeys, ClickTheirButtonsAndShowInTheTooltips) {
    const struct {
        const char* button;
        const char* key;
    } kTips[] = {{"Command1", "F5"}, {"Command2", "Esc"}, {"Command3", "F6"},
                 {"Command4", "F7"}, {"Command13", "F4"}};
    MenuDesktop d;
    for (const auto& t : kTips) {
        SCOPED_TRACE(t.button);
        auto* button = d.Find<QPushButton>(t.button);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->toolTip().startsWith(button->text()));
        EXPECT_TRUE(button->toolTip().endsWith(QStringLiteral(" (%1)").arg(QLatin1String(t.key))))
            << button->toolTip().toStdString();
    }

    auto* field = d.Find<QLineEdit>("Text18");
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("5"));
    QTest::keyClick(field, Qt::Key_F4);  // "Задать T00, с"
    EXPECT_EQ(d.program->form1.Text24.text, "1");

    // F5 starts a run; Esc, pressed while it runs, stops it with a report.
    int serial = d.program->report.serial;
    QTimer escape;
    escape.setInterval(5);
    QObject::connect(&escape, &QTimer::timeout, [&] {
        if (d.program->state.PeriodNo < 2) return;
        escape.stop();
        QTest::keyClick(field, Qt::Key_Escape);
    });
    escape.start();
    QTimer::singleShot(30000, d.window, [&] { d.window->close(); });
    QTest::keyClick(field, Qt::Key_F5);
    EXPECT_TRUE(d.program->form1.open);
    EXPECT_EQ(d.program->report.serial, serial + 1);
    EXPECT_GE(d.program->state.PeriodNo, 2);

    // F7: NC0 steps and the report again; F6 goes on until Esc.
    QTest::keyClick(d.Find<QWidget>("picBox"), Qt::Key_F7);
    EXPECT_EQ(d.program->report.serial, serial + 2);
    escape.start();
    const int period = d.program->state.PeriodNo;
    QObject::connect(&escape, &QTimer::timeout, [&] {
        if (d.program->state.PeriodNo > period) QTest::keyClick(field, Qt::Key_Escape);
    });
    QTest::keyClick(field, Qt::Key_F6);
    EXPECT_EQ(d.program->report.serial, serial + 3);
    EXPECT_TRUE(d.dialogs.messages.empty());
}

// Dark pixels of a picture at two device pixels a pixel: how many there are,
// how many a pixel-doubled one-pixel picture does not have there, and how
// many lie away from any ink of the one-pixel picture.
struct Sharpness {
    int ink = 0, notEnlarged = 0, stray = 0;
};

Sharpness Compare(const QImage& once, const QImage& twice) {
    Sharpness s;
    const QImage enlarged = once.scaled(twice.size());
    const auto dark = [](const QImage& i, int x, int y) { return qGray(i.pixel(x, y)) < 160; };
    for (int y = 0; y < twice.height(); ++y)
        for (int x = 0; x < twice.width(); ++x) {
            if (!dark(twice, x, y)) continue;
            ++s.ink;
            s.notEnlarged += !dark(enlarged, x, y);
            bool near = false;
            for (int dy = -2; dy <= 2 && !near; ++dy)
                for (int dx = -2; dx <= 2 && !near; ++dx) {
                    const int ox = (x + dx) / 2, oy = (y + dy) / 2;
                    near = ox >= 0 && oy >= 0 && ox < once.width() && oy < once.height() &&
                           dark(once, ox, oy);
                }
            s.stray += !near;
        }
    return s;
}

// Registered a second time with QT_SCALE_FACTOR=2; skipped at a ratio of 1.
TEST(HighDensity, CanvasesAreDrawnAtTheScreensResolution) {
    if (qApp->devicePixelRatio() < 2) GTEST_SKIP() << "needs QT_SCALE_FACTOR=2";
    MenuDesktop d;
    d.window->show();
    d.RunStoppedInPeriod3();
    // The bodies drawn over the picture are not the picture.
    d.desktop->overlay().hide();

    QWidget* view = d.Find<QWidget>("Picture1");
    const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(2 * core::kPicture1Width, 2 * core::kPicture1Height));
    const Sharpness picture = Compare(d.desktop->picture1().image(), shown);
    EXPECT_GT(picture.ink, 2000);
    EXPECT_GT(picture.notEnlarged, picture.ink / 10);
    EXPECT_LT(picture.stray, picture.ink / 100);

    QWidget* panel = d.Find<QWidget>("picMain");
    const QRect part(0, 0, 300, 200);
    const QImage text = panel->grab(part).toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(text.size(), 2 * part.size());
    const Sharpness report = Compare(d.desktop->picMain().Rendered(part), text);
    EXPECT_GT(report.ink, 1000);
    EXPECT_GT(report.notEnlarged, report.ink / 10);
    EXPECT_LT(report.stray, report.ink / 100);

    // "Сохранить№" still writes the picture at its own size.
    QTemporaryDir dir;
    const QString here = QDir::currentPath();
    QDir::setCurrent(dir.path());
    d.program->Click(core::FormId::Form1, "Command6");
    QDir::setCurrent(here);
    const QImage saved(dir.filePath(QStringLiteral("Ruvaru1.bmp")));
    EXPECT_EQ(saved.size(), QSize(core::kPicture1Width, core::kPicture1Height));
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), d.desktop->picture1().image());
}

}  // namespace
}  // namespace ruvaru2::ui
