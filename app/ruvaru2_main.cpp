// The desktop program: the main window on Qt Widgets.

#include "core/num_text.h"
#include "core/panel_sizes.h"
#include "shell/program.h"
#include "ui/form1_window.h"
#include "canvas/kept_image.h"
#include "ui/qt_toolkit.h"

#include <QApplication>
#include <QLocale>

using namespace ruvaru2;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // One look everywhere: the dense input area is laid out in pixels for it.
    QApplication::setStyle(QStringLiteral("Fusion"));
    // The program ends when its last window closes, which the program decides:
    // a window it counts as open may have no Qt window yet.
    QApplication::setQuitOnLastWindowClosed(false);
    // Before the program: its default texts carry the separator.
    core::SetDecimalSeparator(QLocale::system().decimalPoint().toStdString());

    canvas::KeptImage picture1(core::kPicture1Width, core::kPicture1Height);
    canvas::KeptImage picMain(core::kPicMainWidth, core::kPicMainHeight);
    ui::QtDialogs dialogs;
    ui::QtEventPump pump;
    ui::QtWindowHost windows;
    shell::Program program(shell::Toolkit{picture1, picMain, dialogs, pump, windows});

    ui::Form1Window window(program, picture1, picMain);
    dialogs.SetParent(&window);
    pump.Attach(program, window);
    windows.Attach(program, window);

    program.StartUp();
    window.SyncFromControls();
    window.show();
    return app.exec();
}
