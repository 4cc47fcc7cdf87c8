#include "headless/command_line.h"

#include <charconv>

namespace ruvaru2::headless {

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error) {
    CommandLine line;
    bool haveScript = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--locale") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = "--locale needs a name";
                return std::nullopt;
            }
            line.options.locale = *v;
        } else if (a == "--max-steps") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            std::int64_t n = 0;
            const auto r = std::from_chars(v->data(), v->data() + v->size(), n);
            if (r.ec != std::errc() || r.ptr != v->data() + v->size() || n < 1) {
                error = "--max-steps needs a whole number of at least 1, not \"" + *v + "\"";
                return std::nullopt;
            }
            line.options.maxSteps = n;
        } else if (a == "--trace-drawing") {
            line.options.traceDrawing = true;
        } else if (a == "--text") {
            line.options.text = true;
        } else if (a.size() > 1 && a[0] == '-') {
            error = "unknown option " + a;
            return std::nullopt;
        } else if (haveScript) {
            error = "only one SCRIPT may be given";
            return std::nullopt;
        } else {
            line.script = a;
            haveScript = true;
        }
    }
    if (line.options.traceDrawing && line.options.text) {
        error = "--trace-drawing and --text exclude each other";
        return std::nullopt;
    }
    return line;
}

}  // namespace ruvaru2::headless
