// The desktop program: the three windows on Qt Widgets.

#include "core/num_text.h"
#include "ui/desktop.h"
#include "ui/translations.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char* argv[]) {
    using namespace ruvaru2;
    QApplication app(argc, argv);
    // One look everywhere: the dense input areas are laid out in pixels for it.
    QApplication::setStyle(QStringLiteral("Fusion"));
    // The program decides when it ends: as soon as it has no window open.
    QApplication::setQuitOnLastWindowClosed(false);
    // The boxes speak Russian like the rest of the window.
    ui::InstallTranslations(app);
    // Before the program: its default texts carry the separator.
    core::SetDecimalSeparator(QLocale::system().decimalPoint().toStdString());

    ui::Desktop desktop;
    desktop.Start();
    return app.exec();
}
