// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace ruvaru2::shell {

// The About window's user guide, laid out as guide.txt lays it out, built
// anew at every load of the window.
std::string GuideText();

// The About window's two informational labels.
std::string GuideTitleLine();   // Label2
std::string GuideAboutLines();  // Label1

}  // namespace ruvaru2::shell
