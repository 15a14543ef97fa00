/*
 * Decides from the command line whether the program should start. The options are declared on a
 * QCommandLineParser, the arguments are parsed, and then mistakes, help and version are handled in
 * that order. Each of these prints its text and returns an exit code for the caller, so nothing
 * here ends the process.
 */
#include "platform/qt/command_line.h"

#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>

#include "kiriwame_version.h"

namespace kw {

namespace {

// The options that Qt's application objects and its X11 platform take out of the command line
// themselves (Qt 6), hidden from --help.
struct ToolkitOption {
  const char* name;
  // Whether the next argument belongs to the option.
  bool takesValue;
};
constexpr ToolkitOption kToolkitOptions[] = {
    {"platform", true},      {"platformpluginpath", true},
    {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", true}, {"qwindowgeometry", true},
    {"qwindowicon", true},   {"qwindowtitle", true},
    {"geometry", true},      {"icon", true},
    {"title", true},         {"reverse", false},
    {"session", true},       {"testability", false},
    {"style", true},         {"stylesheet", true},
    {"widgetcount", false},  {"qdevel", false},
    {"qdebug", false},       {"display", true},
    {"name", true},          {"visual", true},
    {"nograb", false},       {"dograb", false},
};

void AddToolkitOptions(QCommandLineParser& parser) {
  for (const ToolkitOption& toolkitOption : kToolkitOptions) {
    QCommandLineOption option(QString::fromLatin1(toolkitOption.name));
    // The value name is what makes the parser expect a value; without it the "xcb" of "-platform
    // xcb" would count as an unexpected argument.
    if (toolkitOption.takesValue) option.setValueName(QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

QStringList Arguments(int argc, char** argv) {
  QStringList arguments;
  // The program's own path at index 0 is kept, because the parser takes the first entry as the
  // program name and skips it.
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

// What is wrong with the command line, or nothing.
QString Mistake(const QCommandLineParser& parser, bool parsed) {
  // The parser's own error, such as an unknown option, comes first; positional arguments parse
  // without error and so need the separate check below.
  if (!parsed) return parser.errorText();
  if (!parser.positionalArguments().isEmpty()) {
    return QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first());
  }
  return {};
}

void Print(std::FILE* stream, const QString& text) {
  // Converts to the locale's encoding, the counterpart of how the arguments were read.
  std::fputs(text.toLocal8Bit().constData(), stream);
}

QString UsageLine(const ProgramUsage& usage) {
  return QStringLiteral("Usage: %1 [options]\n").arg(QString::fromUtf8(usage.name));
}

}  // namespace

std::optional<int> ReadCommandLine(const ProgramUsage& usage, int argc, char** argv) {
  QCommandLineParser parser;
  // "-platform xcb" is one option with a value, as Qt itself reads it, not six letters.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(QString::fromUtf8(usage.description));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Show this help and exit."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Show the version and exit."));
  parser.addOption(help);
  parser.addOption(version);
  // Without these declarations, a toolkit option is reported as unknown.
  if (usage.toolkitOptions) AddToolkitOptions(parser);

  // parse only reports failure, whereas QCommandLineParser::process would print and exit by
  // itself.
  const bool parsed = parser.parse(Arguments(argc, argv));
  const QString name = QString::fromUtf8(usage.name);
  // Checked before help and version, so "--help extra" still ends with 2.
  if (const QString mistake = Mistake(parser, parsed); !mistake.isEmpty()) {
    // All three texts are passed in one arg call, so a "%1" typed by the user inside the mistake
    // is not itself replaced.
    Print(stderr, QStringLiteral("%1: %2\n%3Try '%1 --help' for more information.\n")
                      .arg(name, mistake, UsageLine(usage)));
    return 2;
  }
  if (parser.isSet(help)) {
    // Qt's help text names no program before an application object exists: its first line is
    // replaced.
    Print(stdout, UsageLine(usage) + parser.helpText().section(QLatin1Char('\n'), 1));
    return 0;
  }
  if (parser.isSet(version)) {
    Print(stdout, QStringLiteral("%1 %2\n").arg(name, QString::fromLatin1(kVersion)));
    return 0;
  }
  return std::nullopt;
}

}  // namespace kw
