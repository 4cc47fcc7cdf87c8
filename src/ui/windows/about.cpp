// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/about.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QWidget>

#include "engine/texts.h"
#include "ui/texts.h"

namespace ruvaru2::ui {

namespace {

// Builds the text anew at each call, so the box speaks the language in force when it opens. The
// translated strings are escaped before they go into the markup, and one arg() call fills all five
// places at once, so a "%1" inside a text is not replaced in turn.
void ShowAbout(QWidget& window) {
    // Rich text, so that the licences' addresses can be followed.
    const QString text =
        QStringLiteral("<p><b>%1 %2</b></p><p>%3</p><p>%4</p><p>%5</p>")
            .arg(Text(engine::kTitle2).toHtmlEscaped(), QStringLiteral(RUVARU2_VERSION),
                 Text(kAboutPurpose).toHtmlEscaped(),
                 Text(kAboutLicence).toHtmlEscaped() +
                     QStringLiteral(" <a href=\"https://www.gnu.org/licenses/gpl-3.0.html\">"
                                    "GPL-3.0-or-later</a>"),
                 Text(kAboutFontLicence).toHtmlEscaped() +
                     QStringLiteral(" <a href=\"https://dejavu-fonts.github.io/License.html\">"
                                    "Bitstream Vera</a>"));
    QMessageBox box(QMessageBox::Information, Text(kAboutTitle), text, QMessageBox::Ok, &window);
    box.setTextFormat(Qt::RichText);
    box.setTextInteractionFlags(Qt::TextBrowserInteraction);
    // Takes the place of the Information icon given above; 64 by 64 is an upper bound, as QIcon
    // does not enlarge a smaller picture.
    box.setIconPixmap(QApplication::windowIcon().pixmap(64, 64));
    // Blocks in its own event loop until the box is closed, so the box can live on the stack.
    box.exec();
}

}  // namespace

QAction* NewAboutAction(QWidget& window) {
    auto* action = new QAction(&window);
    action->setObjectName(QStringLiteral("aboutAction"));
    // On macOS Qt moves an action with this role into the application menu.
    action->setMenuRole(QAction::AboutRole);
    RenameAboutAction(*action);
    // With the window as context the connection ends when the window is destroyed, so the captured
    // reference is not used after that.
    QObject::connect(action, &QAction::triggered, &window, [&window] { ShowAbout(window); });
    return action;
}

void RenameAboutAction(QAction& action) { action.setText(Text(kAboutEntry)); }

}  // namespace ruvaru2::ui
