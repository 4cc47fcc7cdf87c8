// SPDX-License-Identifier: GPL-3.0-or-later
// How the windows meet a user at a desk and at a projector: a refused input
// points at its field, and every window zooms with sharp canvases.
#include <gtest/gtest.h>

#include <cmath>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QLabel>
#include <QAbstractButton>
#include <QStyle>
#include <QTest>

#include "shell/program.h"
#include "widget_fixture.h"

namespace ruvaru2::ui {
namespace {

using core::FormId;
using fixture::Click;
using fixture::TestDesktop;
using fixture::Type;

// After "Введите правильно данные" the field that could not be read has the
// focus, all of its text selected; the message is as it always was.
struct RefusedCase {
    const char* name;
    FormId form;
    const char* field;
    const char* text;
    const char* option;  // clicked first, if any
    FormId commandForm;
    const char* command;
    const char* message;
};

const RefusedCase kRefused[] = {
    {"setUpPeriod", FormId::Form1, "Text18", "five", nullptr, FormId::Form1, "Command13",
     "[Ruvaru2] Введите правильно данные"},
    {"continueNC0", FormId::Form1, "Text10", "2O", nullptr, FormId::Form1, "Command3",
     "[Ruvaru2] Введите правильно данные"},
    // Read as a number, but too large once scaled to metres.
    {"startKilometres", FormId::Form1, "Text2", "1E306", "Option5", FormId::Form1, "Command1",
     "[Ruvaru1] Введите правильно данные"},
    {"calculatorSignalSpeed", FormId::Form3, "Text7", "fast", nullptr, FormId::Form3,
     "Command2", "[Ruvaru1] Введите правильно данные"},
};

TEST(RefusedInput, PointsAtItsField) {
    for (const RefusedCase& c : kRefused) {
        SCOPED_TRACE(c.name);
        TestDesktop d;
        if (c.form == FormId::Form3) Click(d.Find<QPushButton>("Command9"));
        if (c.option) Click(d.Find<QRadioButton>(c.option));
        auto* field = d.Find<QLineEdit>(c.form, c.field);
        Type(field, QString::fromUtf8(c.text));
        // Another field has the focus when the command starts.
        d.Find<QLineEdit>(FormId::Form1, "Text21")->setFocus();
        Click(d.Find<QPushButton>(c.commandForm, c.command));
        ASSERT_EQ(d.dialogs.messages.size(), 1u);
        EXPECT_EQ(d.dialogs.messages[0], c.message);
        // The focus within its window, which the window manager makes active.
        EXPECT_EQ(field->window()->focusWidget(), field);
        EXPECT_EQ(field->selectedText(), QString::fromUtf8(c.text));
    }
}

// --- Zoom -------------------------------------------------------------------

// The grid's own grey: lines only, no text.
int GridPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == qRgb(200, 200, 200);
    return n;
}

QImage Grabbed(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The keys step every window of the program by 25 % between 100 % and 300 %.
TEST(Zoom, KeysStepEveryWindowTogether) {
    TestDesktop d;
    Click(d.Find<QPushButton>("Command9"));
    QWidget& main = d.desktop->Window(FormId::Form1);
    QWidget& calculator = d.desktop->Window(FormId::Form3);
    const QSize calculator100 = calculator.size();
    const struct {
        QKeySequence key;
        int times;
        double zoom;
    } steps[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), 1, 1.25},
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), 1, 1.5},
        {QKeySequence(Qt::CTRL | Qt::Key_Minus), 1, 1.25},
        {QKeySequence(Qt::CTRL | Qt::Key_0), 1, 1},
        {QKeySequence(Qt::CTRL | Qt::Key_Minus), 1, 1},
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), 9, 3},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.key.toString().toStdString());
        for (int i = 0; i < s.times; ++i) {
            // Shortcuts act in the active window only.
            main.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
            QTest::keySequence(&main, s.key);
        }
        EXPECT_EQ(d.desktop->Zoom(), s.zoom);
        EXPECT_EQ(d.window->size(), QSize(std::lround(792 * s.zoom), std::lround(559 * s.zoom)));
        EXPECT_EQ(calculator.size(), QSize(std::lround(calculator100.width() * s.zoom),
                                           std::lround(calculator100.height() * s.zoom)));
        // Rounded down, so that no caption outgrows its place.
        EXPECT_EQ(d.window->font().pixelSize(), std::floor(10 * s.zoom));
        auto* start = d.Find<QPushButton>("Command1");
        EXPECT_EQ(start->font().pixelSize(), std::floor(10 * s.zoom));
        EXPECT_EQ(d.Find<QWidget>("Picture1")->size(),
                  QSize(std::lround((6 + 779) * s.zoom) - std::lround(6 * s.zoom),
                        std::lround((1 + 342) * s.zoom) - std::lround(1 * s.zoom)));
    }
}

// At every step of the zoom each caption of the main form fits its widget
// whole: a label's text, a button's, a check box's or an option's with its
// indicator, which grows with it. A caption cut at its left shows another letter ("√Xsys").
TEST(Zoom, EveryCaptionFitsItsWidgetAtEveryStep) {
    TestDesktop d;
    auto* check = d.Find<QCheckBox>("Check1");
    auto* option = d.Find<QRadioButton>("Option1");
    const auto indicator = [](QWidget* w, QStyle::PixelMetric metric) {
        return w->style()->pixelMetric(metric, nullptr, w);
    };
    const int check100 = indicator(check, QStyle::PM_IndicatorWidth);
    const int option100 = indicator(option, QStyle::PM_ExclusiveIndicatorWidth);
    for (double zoom = 1; zoom <= 3; zoom += 0.25) {
        SCOPED_TRACE(zoom);
        d.desktop->SetZoom(zoom);
        // The indicators grow with the captions.
        EXPECT_EQ(indicator(check, QStyle::PM_IndicatorWidth), std::floor(check100 * zoom));
        EXPECT_EQ(indicator(option, QStyle::PM_ExclusiveIndicatorWidth), std::floor(option100 * zoom));
        for (QWidget* w : d.window->findChildren<QWidget*>()) {
            const bool caption = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w);
            if (!caption || !w->isVisible() || w->objectName().startsWith(QLatin1String("qt_")))
                continue;
            QString text;
            if (auto* label = qobject_cast<QLabel*>(w)) text = label->text();
            if (auto* button = qobject_cast<QAbstractButton*>(w)) text = button->text();
            if (text.isEmpty() || text.contains(u'\n')) continue;
            int needed = w->fontMetrics().horizontalAdvance(text);
            QStyle* style = w->style();
            if (qobject_cast<QCheckBox*>(w))
                needed += style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
                          style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
            else if (qobject_cast<QRadioButton*>(w))
                needed += style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w) +
                          style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w);
            else if (qobject_cast<QPushButton*>(w))
                needed += 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
            EXPECT_LE(needed, w->width()) << w->objectName().toStdString() << " \""
                                          << text.toStdString() << "\"";
        }
    }
}

// At 200 % the drawing is drawn at twice the resolution, lines still one
// pixel thin, not the picture enlarged; drawn before or after the zoom, it
// is the same; the saved picture stays 779 x 342.
TEST(Zoom, TheDrawingIsDrawnAtTheZoomedResolution) {
    TestDesktop before;
    Click(before.Find<QPushButton>("Command13"));
    const QImage base = before.desktop->picture1().image().convertToFormat(QImage::Format_RGB32);
    before.desktop->SetZoom(2);
    QWidget* picture = before.Find<QWidget>("Picture1");
    ASSERT_EQ(picture->size(), QSize(1558, 684));
    const QImage zoomedAfter = Grabbed(picture);

    TestDesktop after;
    after.desktop->SetZoom(2);
    Click(after.Find<QPushButton>("Command13"));
    const QImage zoomedBefore = Grabbed(after.Find<QWidget>("Picture1"));
    EXPECT_EQ(zoomedAfter, zoomedBefore);

    const QImage enlarged = base.scaled(base.size() * 2);
    EXPECT_NE(zoomedAfter, enlarged);
    // Lines twice as long and as thin: about twice the grid's pixels, where
    // an enlarged picture has four times as many.
    const double ratio = double(GridPixels(zoomedAfter)) / GridPixels(base);
    EXPECT_GT(ratio, 1.5);
    EXPECT_LT(ratio, 3.0);

    const QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zoomed.png"));
    before.window->SavePictureTo(file);
    EXPECT_EQ(QImage(file).size(), QSize(779, 342));
}

// The report panel grows with the window: its text sharp, the scroll bars'
// values still the panel's own pixels.
TEST(Zoom, TheReportPanelScrollsInItsOwnPixels) {
    TestDesktop d;
    Click(d.Find<QCheckBox>("Check1"));
    Click(d.Find<QPushButton>("Command13"));
    Click(d.Find<QPushButton>("Command1"));
    auto* bar = d.Find<QScrollBar>("vsbScroll");
    const int value = bar->value();
    const int maximum = bar->maximum();
    d.desktop->SetZoom(2);
    EXPECT_EQ(bar->value(), value);
    EXPECT_EQ(bar->maximum(), maximum);
    EXPECT_EQ(d.Find<QWidget>("picMain")->y(), -2 * value);
    EXPECT_EQ(d.Find<QWidget>("picBox")->size(), QSize(730, 426));
}

// The About window can be sized, its text taking the room.
TEST(Zoom, AboutCanBeResizedAndZooms) {
    TestDesktop d;
    Click(d.Find<QPushButton>("Command8"));
    QWidget& about = d.desktop->Window(FormId::Form2);
    auto* text = d.Find<QWidget>(FormId::Form2, "Text1");
    const QSize text100 = text->size();
    about.resize(about.width() + 200, about.height() + 100);
    QCoreApplication::processEvents();
    EXPECT_EQ(text->size(), text100 + QSize(200, 100));
    auto* close = d.Find<QWidget>(FormId::Form2, "Command1");
    EXPECT_EQ(close->geometry().right(), about.width() - 5);
    d.desktop->SetZoom(1.5);
    EXPECT_GE(about.minimumWidth(), std::lround(423 * 1.5));
}

// A window first opened at a zoom is the one opened before and zoomed then,
// zoomed once.
TEST(Zoom, AWindowFirstOpenedZoomedIsAsOneZoomedOpen) {
    // No place remembered from another test: a remembered size is restored.
    const QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QCoreApplication::setOrganizationName(QStringLiteral("ruvaru2-zoom-open-test"));
    const struct {
        const char* button;
        FormId form;
        bool samePicture;
    } windows[] = {
        // The About window's text is wrapped anew, a line or two otherwise.
        {"Command8", FormId::Form2, false},
        {"Command9", FormId::Form3, true},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.button);
        TestDesktop openFirst;
        Click(openFirst.Find<QPushButton>(w.button));
        openFirst.desktop->SetZoom(1.5);
        TestDesktop zoomFirst;
        zoomFirst.desktop->SetZoom(1.5);
        Click(zoomFirst.Find<QPushButton>(w.button));
        QWidget& a = openFirst.desktop->Window(w.form);
        QWidget& b = zoomFirst.desktop->Window(w.form);
        ASSERT_TRUE(b.isVisible());
        EXPECT_EQ(a.size(), b.size());
        EXPECT_EQ(a.minimumSize(), b.minimumSize());
        if (w.samePicture) { EXPECT_EQ(Grabbed(&a), Grabbed(&b)); }
    }
    QCoreApplication::setOrganizationName(QString());
}

// Remembered for the next start, but never larger than fits the screen;
// F11 fills the screen and comes back.
TEST(Zoom, RememberedWithinTheScreenAndFullScreen) {
    const QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QCoreApplication::setOrganizationName(QStringLiteral("ruvaru2-zoom-test"));
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    double fit = 0;
    {
        TestDesktop d;
        fit = Desktop::FittingZoom(screen, d.desktop->Chrome());
        d.desktop->UseSettings();
        EXPECT_EQ(d.desktop->Zoom(), std::min(1.0, fit));
        d.desktop->SetZoom(3);
    }
    {
        TestDesktop d;
        d.desktop->UseSettings();
        EXPECT_EQ(d.desktop->Zoom(), std::min(3.0, fit));
        QWidget& main = d.desktop->Window(FormId::Form1);
        EXPECT_LE(main.width(), screen.width());
        EXPECT_LE(main.height(), screen.height());
        const double normal = d.desktop->Zoom();
        d.desktop->ToggleFullScreen();
        EXPECT_TRUE(main.isFullScreen());
        d.desktop->ToggleFullScreen();
        EXPECT_FALSE(main.isFullScreen());
        EXPECT_EQ(d.desktop->Zoom(), normal);
    }
    QCoreApplication::setOrganizationName(QString());
}

// A whole run drawn at 100 % and then zoomed is what a run drawn at 200 %
// shows: the copy is drawn again from what the drawing kept.
TEST(Zoom, AWholeRunZoomedAfterIsAsDrawnAtTheZoom) {
    TestDesktop after;
    Click(after.Find<QPushButton>("Command13"));
    Click(after.Find<QPushButton>("Command1"));
    after.desktop->SetZoom(2);
    TestDesktop before;
    before.desktop->SetZoom(2);
    Click(before.Find<QPushButton>("Command13"));
    Click(before.Find<QPushButton>("Command1"));
    EXPECT_EQ(Grabbed(after.Find<QWidget>("Picture1")), Grabbed(before.Find<QWidget>("Picture1")));
}

}  // namespace
}  // namespace ruvaru2::ui
