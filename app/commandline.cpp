#include "app/private/commandline.h"

#include "app/qorversion.h"
#include "tools/chartfile.h"
#include "io/oneline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include <optional>
#include <utility>

namespace {

constexpr int SizeMax = 20000;

// A parameter's value: whole, in decimal digits, within the buttons' range.
std::optional<int> parameterValue(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,3}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    const int value = text.toInt();
    if (value < curve::ParamMin || value > curve::ParamMax)
        return std::nullopt;
    return value;
}

std::optional<QSize> sizeValue(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,5})x([0-9]{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    if (size.width() < 1 || size.height() < 1 || size.width() > SizeMax || size.height() > SizeMax)
        return std::nullopt;
    return size;
}

// "-x" or "--name", as the user would have typed it.
QString dashed(const QString &name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// Qt's own options, which QApplication reads from the same command line (the window needs them).
constexpr const char *QtValueOptions[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                          "display", "qwindowgeometry", "geometry", "qwindowtitle", "title",
                                          "qwindowicon", "icon", "style", "stylesheet", "session", "name",
                                          "qmljsdebugger"};
constexpr const char *QtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

// They are left out of --help, which names a few; --help-all lists them.
void addQtOptions(QCommandLineParser &parser)
{
    for (const char *name : QtValueOptions) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : QtFlagOptions) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

QString qtOptionsHelp()
{
    //: --help-all: the heading of the list of Qt's own options
    QString text = u'\n' + QCoreApplication::translate("CommandLine", "Qt's own options (see the Qt documentation):") + u'\n';
    QString line = QStringLiteral(" ");
    const auto add = [&](const QString &word) {
        if (line.size() + 1 + word.size() > 79) {
            text += line + u'\n';
            line = QStringLiteral(" ");
        }
        line += u' ' + word;
    };
    for (const char *name : QtValueOptions)
        add(QStringLiteral("-%1 <value>").arg(QLatin1String(name)));
    for (const char *name : QtFlagOptions)
        add(QStringLiteral("-%1").arg(QLatin1String(name)));
    return text + line + u'\n';
}

QString parseError(const QCommandLineParser &parser, const QStringList &arguments)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        //: %1 is the option as typed, e.g. "--colour"
        return QCoreApplication::translate("CommandLine", "unknown option \"%1\" (see \"qor --help\" for the options)").arg(escaped(dashed(unknown.first())));
    // The only other mistake the parser finds: an option that takes a value came last, with none.
    const QString last = arguments.isEmpty() ? QString() : arguments.last();
    //: %1 is the option as typed, e.g. "--p0"
    return QCoreApplication::translate("CommandLine", "%1 needs a value (see \"qor --help\")").arg(escaped(last));
}

// The bytes of an option's value as they were given: the argument itself or what follows its
// "=". Qt decodes arguments as UTF-8, putting U+FFFD for bytes that are none; such a name
// would be written as another file's.
QByteArray givenBytes(int argc, char **argv, const QString &value)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        const qsizetype equals = argument.indexOf('=');
        for (const QByteArray &bytes : {argument, equals < 0 ? QByteArray() : argument.mid(equals + 1)})
            if (QString::fromLocal8Bit(bytes) == value && (!bytes.isEmpty() || value.isEmpty()))
                return bytes;
    }
    return QFile::encodeName(value);
}

CommandLine mistake(const QString &line)
{
    CommandLine command;
    command.mode = CommandLine::Mode::Mistake;
    command.text = line;
    return command;
}

}  // namespace

CommandLine readCommandLine(int argc, char **argv)
{
    CommandLine command;
    if (argc <= 1)
        return command;

    QCoreApplication::setApplicationName(QStringLiteral("qor"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QOR_VERSION));
    QCommandLineParser parser;
    // Qt's options are single-dash words (-platform, -style); ours work with one dash or two.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        //: --help's description of the program
        QCoreApplication::translate("CommandLine", "Plots a heating curve and lets you tune its two parameters, P0 and P2.") + u'\n'
        //: --help: Qt's options are not listed, but work; keep the option names as they are
        + QCoreApplication::translate("CommandLine", "Qt's own options, such as -platform, -display, -style and -reverse, work as in every Qt program."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    //: the value name in --help: "--p0 <n>"
    const QString n = QCoreApplication::translate("CommandLine", "n");
    const QCommandLineOption p0(QStringLiteral("p0"),
                                //: --help: the option --p0; keep "<n>" as the value name above
                                QCoreApplication::translate("CommandLine", "Start with P0 set to <n>, a whole number from 0 to 50 (default: 20)."), n);
    const QCommandLineOption p2(QStringLiteral("p2"),
                                //: --help: the option --p2; keep "<n>" as the value name above
                                QCoreApplication::translate("CommandLine", "Start with P2 set to <n>, a whole number from 0 to 50 (default: 10)."), n);
    const QCommandLineOption table(QStringLiteral("table"),
                                   //: --help: the option --table
                                   QCoreApplication::translate("CommandLine", "Write the curve's 61 samples to standard output as the copy key "
                                      "does (tab-separated), and show no window."));
    const QCommandLineOption exportFile(
        QStringLiteral("export"),
        //: --help: the option --export; "<file>" as the value name below
        QCoreApplication::translate("CommandLine", "Write the chart as the window shows it at the start to <file>, and show no window: PNG, "
           "SVG or PDF by the file's extension, or the table as .tsv or .csv. \"-\" writes a PNG "
           "to standard output."),
        //: the value name in --help: "--export <file>"
        QCoreApplication::translate("CommandLine", "file"));
    const QCommandLineOption size(QStringLiteral("size"),
                                  //: --help: the option --size
                                  QCoreApplication::translate("CommandLine", "The exported chart's size in pixels, each from 1 to 20000 "
                                     "(default: as in the window)."),
                                  //: the value name in --help: "--size <WxH>", width x height
                                  QCoreApplication::translate("CommandLine", "WxH"));
    for (const QCommandLineOption &option : {p0, p2, table, exportFile, size})
        parser.addOption(option);
    addQtOptions(parser);

    const QStringList arguments = QCoreApplication::arguments();
    if (!parser.parse(arguments))
        return mistake(parseError(parser, arguments));
    const bool helpAll = parser.isSet(QStringLiteral("help-all"));
    if (parser.isSet(help) || helpAll) {
        command.mode = CommandLine::Mode::Help;
        command.text = parser.helpText() + (helpAll ? qtOptionsHelp() : QString());
        return command;
    }
    if (parser.isSet(version)) {
        command.mode = CommandLine::Mode::Version;
        return command;
    }
    if (!parser.positionalArguments().isEmpty())
        //: %1 is a word on the command line that is no option, e.g. "foo"
        return mistake(QCoreApplication::translate("CommandLine", "unexpected argument \"%1\" (see \"qor --help\")")
                           .arg(escaped(parser.positionalArguments().first())));
    for (const auto &[option, value] : {std::pair{&p0, &command.p0}, std::pair{&p2, &command.p2}}) {
        if (!parser.isSet(*option))
            continue;
        const QString text = parser.value(*option);
        const std::optional<int> parsed = parameterValue(text);
        if (!parsed)
            //: %1 is the option ("--p0"), %2 the value given
            return mistake(QCoreApplication::translate("CommandLine", "%1 takes a whole number from 0 to 50, not \"%2\"")
                               .arg(dashed(option->names().first()), escaped(text)));
        *value = *parsed;
    }
    if (parser.isSet(table) && parser.isSet(exportFile))
        //: an error: both options were given; keep the option names
        return mistake(QCoreApplication::translate("CommandLine", "--table and --export can't be used together"));
    if (parser.isSet(size) && !parser.isSet(exportFile))
        //: an error: --size was given without --export; keep the option names
        return mistake(QCoreApplication::translate("CommandLine", "--size works only with --export"));
    if (parser.isSet(size)) {
        const std::optional<QSize> parsed = sizeValue(parser.value(size));
        if (!parsed)
            //: %1 is the value given
            return mistake(QCoreApplication::translate("CommandLine", "--size takes a width and a height in pixels, each from 1 to 20000, such as 800x600, not \"%1\"")
                               .arg(escaped(parser.value(size))));
        command.exportSize = *parsed;
    }
    if (parser.isSet(exportFile)) {
        command.exportFile = parser.value(exportFile);
        const QByteArray given = givenBytes(argc, argv, command.exportFile);
        if (given != QFile::encodeName(command.exportFile))
            //: %1 is the file name given, in quotes, bytes that are no text written as \xff
            return mistake(QCoreApplication::translate("CommandLine", "--export takes a file name in UTF-8, not %1")
                               .arg(quotedBytes(given)));
        if (!chartFileType(command.exportFile))
            //: %1 is the file name given
            return mistake(QCoreApplication::translate("CommandLine", "cannot tell the type of \"%1\": its name must end in .png, .svg, .pdf, .tsv or .csv")
                               .arg(escaped(command.exportFile)));
        command.mode = CommandLine::Mode::Export;
    }
    if (parser.isSet(table))
        command.mode = CommandLine::Mode::Table;
    return command;
}
