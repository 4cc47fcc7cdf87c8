// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop_command_line.h"

#include "core/licence.h"

#include <string>

#include <QCommandLineParser>

#ifndef RUVARU2_VERSION
#error "RUVARU2_VERSION must name the program's version"
#endif

namespace ruvaru2::ui {

// The text is built at the first call and kept for the program's life, so the returned view stays
// valid.
std::string_view DesktopVersionText() {
    static const std::string text = std::string("ruvaru2 " RUVARU2_VERSION "\n") + core::kLicenceNotice;
    return text;
}

namespace {

// QGuiApplication's and QApplication's options, so that they pass through to
// Qt instead of being refused as unknown.
constexpr const char* kQtValueOptions[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle", "display", "geometry", "title", "name", "session",
    "style", "stylesheet", "qmljsdebugger"};
// These take no value. The parser must know it: the word after -reverse is still FILE, while the
// word after -style is the style's name.
constexpr const char* kQtFlagOptions[] = {"reverse", "nograb", "dograb", "sync", "widgetcount"};

// Byte for byte through the parser, so a file name that is not UTF-8 opens.
QString FromBytes(const std::string& s) {
    // Latin-1 gives each byte the character of the same number, so byte 0xD0 becomes U+00D0 and
    // ToBytes turns it back into 0xD0.
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}
std::string ToBytes(const QString& s) { return s.toLatin1().toStdString(); }

}  // namespace

// A refusal is told only through error, which the caller must check: fields filled before it keep
// their values, so two files after --help leave both help and error set.
DesktopCommandLine ParseDesktopCommandLine(const std::vector<std::string>& argv) {
    DesktopCommandLine line;
    line.qtArguments.push_back(argv.empty() ? std::string("ruvaru2") : argv.front());

    QCommandLineParser parser;
    // Qt's options are single-dash words (-style); ours take one dash or two.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    const QCommandLineOption lang(QStringLiteral("lang"), QString(), QStringLiteral("LANG"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(lang);
    QList<QCommandLineOption> qtValues, qtFlags;
    for (const char* name : kQtValueOptions)
        qtValues.append(
            QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("V")));
    for (const char* name : kQtFlagOptions)
        qtFlags.append(QCommandLineOption(QString::fromLatin1(name), QString()));
    parser.addOptions(qtValues);
    parser.addOptions(qtFlags);

    QStringList arguments;
    for (const std::string& a : argv) arguments << FromBytes(a);
    // The parser takes the first element for the program's name, so the list must never be empty.
    if (arguments.isEmpty()) arguments << QStringLiteral("ruvaru2");
    // Unlike process(), parse() neither exits nor needs an application object. An unknown option
    // or a missing value ends here, with help still false even if --help was given.
    if (!parser.parse(arguments)) {
        line.error = ToBytes(parser.errorText());
        return line;
    }
    line.help = parser.isSet(help);
    line.version = parser.isSet(version);
    // Each value is passed on as two words, whichever way it was typed: --style=fusion becomes
    // -style and fusion. They follow the table's order, not the command line's.
    for (const QCommandLineOption& o : qtValues)
        for (const QString& value : parser.values(o)) {
            line.qtArguments.push_back("-" + ToBytes(o.names().front()));
            line.qtArguments.push_back(ToBytes(value));
        }
    for (const QCommandLineOption& o : qtFlags)
        if (parser.isSet(o)) line.qtArguments.push_back("-" + ToBytes(o.names().front()));

    if (parser.isSet(lang)) {
        // The last --lang wins: "--lang ru --lang en" gives en. The comparison is exact, so RU is
        // refused.
        line.lang = ToBytes(parser.values(lang).constLast());
        if (line.lang != "ru" && line.lang != "en") {
            line.error = "--lang takes ru or en, not \"" + line.lang + "\"";
            return line;
        }
    }

    const QStringList files = parser.positionalArguments();
    // With two files neither is taken: file stays empty beside the error.
    if (files.size() > 1)
        line.error = "only one FILE may be given";
    else if (!files.isEmpty())
        line.file = ToBytes(files.front());
    return line;
}

}  // namespace ruvaru2::ui
