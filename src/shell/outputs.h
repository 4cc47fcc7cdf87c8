#pragma once

#include <string>
#include <string_view>

#include "engine/report_table.h"

namespace ruvaru2::shell {

// Where the report's files go out of the program; the desktop and the
// runner each give one. Both throw core::Failure, and leave no file, when
// the file cannot be written.
class Outputs {
public:
    virtual ~Outputs() = default;
    virtual void WriteFile(const std::string& path, std::string_view bytes) = 0;
    // The frequency plot of the report, PNG or SVG by the extension.
    virtual void SavePlot(const engine::LastReport& report, const std::string& path) = 0;
    // Puts the text on the clipboard; the runner has none.
    virtual void CopyText(const std::string& text) { (void)text; }
};

}  // namespace ruvaru2::shell
