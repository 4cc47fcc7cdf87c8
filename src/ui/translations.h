#pragma once

class QCoreApplication;

namespace ruvaru2::ui {

// Installs Qt's own Russian texts (the buttons of the message boxes: "Да",
// "Нет", "OK"), embedded in the program, whatever the machine's language.
void InstallTranslations(QCoreApplication& app);

}  // namespace ruvaru2::ui
