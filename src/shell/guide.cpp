#include "shell/guide.h"

namespace ruvaru2::shell {

// TODO: the guide's text is being written.
std::string GuideText() { return {}; }
std::string GuideTitleLine() { return "Ruvaru2"; }
std::string GuideAboutLines() { return {}; }

}  // namespace ruvaru2::shell
