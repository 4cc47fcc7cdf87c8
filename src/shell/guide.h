#pragma once

#include <string>

namespace ruvaru2::shell {

// The About window's user guide: its pieces joined in order with the line
// breaks between them, built anew at every load of the window.
std::string GuideText();

// The About window's two informational labels.
std::string GuideTitleLine();   // Label2
std::string GuideAboutLines();  // Label1

}  // namespace ruvaru2::shell
