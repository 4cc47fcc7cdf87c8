// SPDX-License-Identifier: GPL-3.0-or-later
#include "headless/command_line.h"

#include "core/licence.h"

#include <charconv>
#include <cmath>

#include <string>

#include <QCommandLineParser>
#include <QLocale>
#include <QRegularExpression>

#ifndef RUVARU2_VERSION
#error "RUVARU2_VERSION must name the program's version"
#endif

namespace ruvaru2::headless {

std::string_view VersionText() {
    // Static because the function returns a view: the characters must outlive the call. The
    // version macro has to be a string literal, since it is joined to its neighbours at compile
    // time.
    static const std::string text = std::string("ruvaru2-run " RUVARU2_VERSION "\n") + core::kLicenceNotice;
    return text;
}

bool IsKnownLocale(std::string_view name) {
    const QString text = QString::fromLatin1(name.data(), qsizetype(name.size()));
    // These two must be accepted before the pattern, which wants a language of two or three
    // letters and would refuse both.
    if (text == QLatin1String("C") || text == QLatin1String("POSIX")) return true;
    // Captures language, script and territory; the codeset and "@" tails are matched but not
    // captured. "sr_Latn_RS" gives "sr", "Latn" and "RS", while "en-US" leaves the script out.
    // Case counts: "ru_ru" does not match.
    static const QRegularExpression form(QStringLiteral(
        "^([a-zA-Z]{2,3})(?:[_-]([A-Z][a-z]{3}))?(?:[_-]([A-Z]{2}|[0-9]{3}))?"
        "(?:\\.[A-Za-z0-9-]+)?(?:@[A-Za-z0-9]+)?$"));
    const auto match = form.match(text);
    if (!match.hasMatch()) return false;
    // The pattern checks the shape alone, so each code is then looked up in Qt's tables, where an
    // unknown one comes back as the Any value.
    const QLocale::Language language = QLocale::codeToLanguage(match.captured(1));
    if (language == QLocale::AnyLanguage || language == QLocale::C) return false;
    // An absent script must skip the lookup: an empty code also yields AnyScript, and "ru_RU"
    // would be refused.
    if (match.hasCaptured(2) && QLocale::codeToScript(match.captured(2)) == QLocale::AnyScript)
        return false;
    if (match.hasCaptured(3) &&
        QLocale::codeToTerritory(match.captured(3)) == QLocale::AnyTerritory)
        return false;
    return true;
}

namespace {

// The arguments go through the parser byte for byte, one Latin-1 character a
// byte, so a script's name that is not UTF-8 still opens the file it names.
QString FromBytes(const std::string& s) {
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}
// Undoes FromBytes: the bytes D0 BF become the characters U+00D0 U+00BF there and the same two
// bytes here.
std::string ToBytes(const QString& s) { return s.toLatin1().toStdString(); }
std::string Quoted(const QString& s) { return "\"" + ToBytes(s) + "\""; }

}  // namespace

// Checks run in a fixed order and the first failure wins: it writes its reason to error and
// returns nullopt. On success error is left untouched.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error) {
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    const QCommandLineOption locale(QStringLiteral("locale"), QString(), QStringLiteral("NAME"));
    const QCommandLineOption lang(QStringLiteral("lang"), QString(), QStringLiteral("LANG"));
    const QCommandLineOption pace(QStringLiteral("pace"), QString(), QStringLiteral("S"));
    const QCommandLineOption maxSteps(QStringLiteral("max-steps"), QString(), QStringLiteral("N"));
    const QCommandLineOption traceDrawing(QStringLiteral("trace-drawing"), QString());
    const QCommandLineOption text(QStringLiteral("text"), QString());
    QCommandLineParser parser;
    parser.addOptions({help, version, locale, lang, pace, maxSteps, traceDrawing, text});

    // The parser takes the first entry for the program's name and skips it, so without this one
    // the first real argument would be lost.
    QStringList arguments{QStringLiteral("ruvaru2-run")};
    for (const std::string& a : args) arguments << FromBytes(a);
    // parse() reports failure to the caller, whereas process() would print the message and end the
    // program itself. It also refuses an option that lacks its value, so the constLast() calls
    // below have a value to take.
    if (!parser.parse(arguments)) {
        error = ToBytes(parser.errorText());
        return std::nullopt;
    }

    CommandLine line;
    line.help = parser.isSet(help);
    line.version = parser.isSet(version);
    // Stored unchecked and before the early return, so that help can use it; options.lang is set
    // further down, after the check.
    if (parser.isSet(lang)) line.lang = ToBytes(parser.values(lang).constLast());
    if (line.help || line.version) return line;

    // An option given twice takes its last value, as most programs do.
    if (parser.isSet(locale)) {
        const QString name = parser.values(locale).constLast();
        if (!IsKnownLocale(ToBytes(name))) {
            error = "unknown locale " + Quoted(name) +
                    "; --locale takes a language code with an optional territory"
                    " (ru_RU, en_US, de, ar_EG, ...) or C";
            return std::nullopt;
        }
        line.options.locale = ToBytes(name);
    }
    if (parser.isSet(lang)) {
        const QString name = parser.values(lang).constLast();
        if (name != QLatin1String("ru") && name != QLatin1String("en")) {
            error = "--lang takes ru or en, not " + Quoted(name);
            return std::nullopt;
        }
        line.options.lang = ToBytes(name);
    }
    if (parser.isSet(pace)) {
        const std::string v = ToBytes(parser.values(pace).constLast());
        double s = 0;
        const auto r = std::from_chars(v.data(), v.data() + v.size(), s);
        // from_chars ignores the locale and stops at the first character it can't use, so the end
        // pointer must reach the end of the text: "1,5" stops at the comma and is refused. It does
        // accept "inf" and "nan", hence the isfinite test.
        if (r.ec != std::errc() || r.ptr != v.data() + v.size() || !std::isfinite(s) || s <= 0) {
            error = "--pace needs a number of seconds above 0, not \"" + v + "\"";
            return std::nullopt;
        }
        line.options.pace = s;
    }
    if (parser.isSet(maxSteps)) {
        const std::string v = ToBytes(parser.values(maxSteps).constLast());
        std::int64_t n = 0;
        const auto r = std::from_chars(v.data(), v.data() + v.size(), n);
        // The same full-length test: "1e6" stops after the 1 and is refused, and a number beyond
        // 64 bits sets r.ec.
        if (r.ec != std::errc() || r.ptr != v.data() + v.size() || n < 1) {
            error = "--max-steps needs a whole number of at least 1, not \"" + v + "\"";
            return std::nullopt;
        }
        line.options.maxSteps = n;
    }
    line.options.traceDrawing = parser.isSet(traceDrawing);
    line.options.text = parser.isSet(text);
    if (line.options.traceDrawing && line.options.text) {
        error = "--trace-drawing and --text exclude each other";
        return std::nullopt;
    }
    const QStringList scripts = parser.positionalArguments();
    if (scripts.size() > 1) {
        error = "only one SCRIPT may be given";
        return std::nullopt;
    }
    // With no script named, line.script keeps its default "-", standard input.
    if (!scripts.isEmpty()) line.script = ToBytes(scripts.front());
    return line;
}

}  // namespace ruvaru2::headless
