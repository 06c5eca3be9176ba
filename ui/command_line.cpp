// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "ui/command_line.h"

#include "core/option_values.h"
#include "platform/x11_display.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <chrono>
#include <variant>

namespace tempovane {
namespace {

// The options, as the refusals list them.
QString optionList()
{
    //: Ends several refusals. Keep the options and their values' names as they are
    return QCoreApplication::translate("CommandLine", "--until WHEN, --for DURATION, --profile NAME, --help or --version");
}

QString whenExpected()
{
    //: What --until takes. Keep the examples as they are: they are what the program reads
    return QCoreApplication::translate(
        "CommandLine", "a date, or a date and time, such as 2027-06-01, '2027-06-01 18:30' or 2027-06-01T18:30+02:00");
}

QString durationExpected()
{
    //: What --for takes. Keep the examples as they are: they are what the program reads
    return QCoreApplication::translate("CommandLine",
                                       "a duration longer than zero, such as 90s, 25m, 1h30m, 2d or 1:30:00");
}

QString profileExpected()
{
    //: What --profile takes
    return QCoreApplication::translate("CommandLine", "a name of 1 to 64 printable characters without a backslash");
}

// Qt's own options, which its application object reads after ours; their
// values are Qt's to judge.
QList<QCommandLineOption> qtOptions()
{
    QList<QCommandLineOption> options;
    // These names take a value, and the parser has to know that. Otherwise, in "-platform
    // offscreen", the word "offscreen" would count as a stray argument and be refused.
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger",
                             "qwindowgeometry", "geometry", "qwindowtitle", "title", "qwindowicon", "icon", "session",
                             "display", "name", "visual", "style", "stylesheet"})
        options << QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    for (const char* name : {"reverse", "widgetcount", "sync", "nograb", "dograb", "testability"})
        options << QCommandLineOption(QString::fromLatin1(name));
    return options;
}

// Between single quotes, on one line: a control character (a line break, a
// terminal's escape) is written as an escape, never sent as it is.
QString quoted(const QString& input)
{
    QString result = QStringLiteral("'");
    for (const QChar c : input) {
        if (c == u'\n')
            result += QStringLiteral("\\n");
        else if (c == u'\t')
            result += QStringLiteral("\\t");
        else if (c == u'\r')
            result += QStringLiteral("\\r");
        else if (c.category() == QChar::Other_Control)
            result += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            result += c;
    }
    return result + u'\'';
}

// The argument in which the user wrote an option the parser names without
// its dashes and value.
QString spelledOption(const QStringList& arguments, const QString& name)
{
    for (const QString& argument : arguments) {
        QStringView option(argument);
        while (option.startsWith(u'-'))
            option = option.mid(1);
        // The size check passes over arguments without a dash, such as an option's value. For
        // "--foo=3" the part before "=" is compared; without "=", indexOf gives -1 and left then
        // returns the whole text.
        if (option.size() != argument.size() && option.left(option.indexOf(u'=')) == name)
            return argument;
    }
    return name;
}

QString valueExpected(const QString& option)
{
    QStringView name(option);
    while (name.startsWith(u'-'))
        name = name.mid(1);
    //: Ends the refusal of an option given last without its value: %1 says what the option takes
    const char* const AfterIt = QT_TRANSLATE_NOOP("CommandLine", "%1 after it");
    if (name == u"until")
        return QCoreApplication::translate("CommandLine", AfterIt).arg(whenExpected());
    if (name == u"for")
        return QCoreApplication::translate("CommandLine", AfterIt).arg(durationExpected());
    if (name == u"profile")
        return QCoreApplication::translate("CommandLine", AfterIt).arg(profileExpected());
    if (name == u"command")
        return QCoreApplication::translate("CommandLine", "a command to run at zero after it");
    return QCoreApplication::translate("CommandLine", "a value after it");
}

QString helpText()
{
    //: The answer to --help. Keep the options, their values' names (WHEN, DURATION, NAME), the examples and the paths as they are, and the lines within 80 columns
    return QCoreApplication::translate("CommandLine",
        "Usage: tempovane [OPTION]... [Qt OPTION]...\n"
        "A small desktop countdown clock. Without options it counts down to\n"
        "midnight at the start of 1 January 2000.\n"
        "\n"
        "      --until WHEN     count down to WHEN: a date, or a date and time, in\n"
        "                       local time or with an offset from UTC\n"
        "                         --until 2027-06-01\n"
        "                         --until '2027-06-01 18:30'\n"
        "                         --until 2027-06-01T18:30:45+02:00\n"
        "      --for DURATION   count down DURATION from now: 90s, 25m, 1h30m, 2d\n"
        "                       or h:mm:ss\n"
        "                         --for 25m\n"
        "      --profile NAME   a countdown of your own: keeps its target, title,\n"
        "                       colour, font, size and place under NAME, apart\n"
        "                       from other windows'; --until or --for give it a\n"
        "                       new target, and NAME alone counts on as it was\n"
        "                         --profile work --until 2027-06-01\n"
        "      --no-sound       play no sound at zero\n"
        "      --command CMD    run CMD at zero, without a shell: words split at\n"
        "                       blanks, double quotes hold one together; its\n"
        "                       environment has TEMPOVANE_TITLE and\n"
        "                       TEMPOVANE_TARGET (the instant, ISO 8601)\n"
        "                         --command 'notify-send \"Tea is ready\"'\n"
        "      --repeat         start a duration (--for) again at each zero, from\n"
        "                       the exact moment of zero\n"
        "                         --for 25m --repeat\n"
        "                       With --profile, these three are kept for the\n"
        "                       countdown.\n"
        "  -h, --help           show this help and exit\n"
        "      --version        show the version and exit\n"
        "\n"
        "When a countdown (--until, --for, or a profile's) reaches zero, the\n"
        "sound theme's alarm-clock-elapsed plays, a desktop notification says\n"
        "so until it is dismissed (clicked, it brings the window forward; for a\n"
        "duration it offers Restart), the command runs, and the taskbar marks\n"
        "the window unless it is the active one.\n"
        "\n"
        "Qt's standard options are taken as well, among them:\n"
        "  -platform NAME       the Qt platform plugin (xcb, offscreen, ...)\n"
        "  -display DISPLAY     the X display to open, in place of DISPLAY\n"
        "\n"
        "The settings are kept in $XDG_CONFIG_HOME/tempovane/registry.reg\n"
        "(~/.config/tempovane/registry.reg). A bad option or value ends the\n"
        "program with status 2. See tempovane(1).\n");
}

// The value after "-name" or "--name" (Qt takes both for its own options),
// or joined to either with "=".
std::optional<QString> optionValue(const QStringList& arguments, const QString& name)
{
    const QString single = QLatin1Char('-') + name;
    const QString doubled = QLatin1String("--") + name;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // An option in the last place has no value to return, and the bound keeps the access
        // inside the list. The first match in the list wins.
        if ((argument == single || argument == doubled) && i + 1 < arguments.size())
            return arguments.at(i + 1);
        // The "=" must follow the name directly, so "-platformtheme=x" is not taken for
        // "platform". For "-display=:1", skipping the name and one more character leaves ":1".
        for (const QString& option : {single, doubled})
            if (argument.startsWith(option + QLatin1Char('=')))
                return argument.mid(option.size() + 1);
    }
    return std::nullopt;
}

} // namespace

// Leaves out argv[0], the program's name, and decodes the rest from the local 8-bit encoding.
QStringList programArguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

CommandLine readCommandLine(const QStringList& arguments, const QDateTime& now, const QTimeZone& zone)
{
    QCommandLineParser parser;
    // As Qt reads its own options: "-platform" and "--platform" alike.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption until(QStringLiteral("until"), QString(), QStringLiteral("WHEN"));
    const QCommandLineOption forDuration(QStringLiteral("for"), QString(), QStringLiteral("DURATION"));
    const QCommandLineOption profile(QStringLiteral("profile"), QString(), QStringLiteral("NAME"));
    const QCommandLineOption noSound(QStringLiteral("no-sound"));
    const QCommandLineOption command(QStringLiteral("command"), QString(), QStringLiteral("CMD"));
    const QCommandLineOption repeat(QStringLiteral("repeat"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOptions({until, forDuration, profile, noSound, command, repeat, help, version});
    for (QCommandLineOption option : qtOptions()) {
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    const auto refuse = [](const QString& line) { return CommandLine{CommandLine::Outcome::Refuse, line, {}}; };
    // The program's name stands before the list, as the list would.
    if (!parser.parse(QStringList{QStringLiteral("tempovane")} + arguments)) {
        if (!parser.unknownOptionNames().isEmpty()) {
            //: %1 is the option as written, %2 the list of the program's options
            return refuse(QCoreApplication::translate("CommandLine", "unknown option %1: expected %2")
                              .arg(quoted(spelledOption(arguments, parser.unknownOptionNames().first())), optionList()));
        }
        // The one other failure: an option that takes a value came last.
        const QString last = arguments.isEmpty() ? QString() : arguments.last();
        //: %1 is the option as written, %2 what it takes
        return refuse(QCoreApplication::translate("CommandLine", "%1 without a value: expected %2")
                          .arg(quoted(last), valueExpected(last)));
    }
    if (parser.isSet(help))
        return {CommandLine::Outcome::Answer, helpText(), {}};
    if (parser.isSet(version))
        return {CommandLine::Outcome::Answer, QStringLiteral("tempovane " TEMPOVANE_VERSION "\n"), {}};
    if (!parser.positionalArguments().isEmpty()) {
        //: %1 is the argument as written, %2 the list of the program's options
        return refuse(QCoreApplication::translate("CommandLine", "unexpected argument %1: expected options only, %2")
                          .arg(quoted(parser.positionalArguments().first()), optionList()));
    }
    for (const QCommandLineOption* option : {&until, &forDuration, &profile, &command}) {
        if (parser.values(*option).size() > 1) {
            //: %1 is the option's name (until, for or profile), %2 how many times it was given (two or more)
            return refuse(QCoreApplication::translate("CommandLine", "--%1 given %2 times: expected it once")
                              .arg(option->names().first(), QString::number(parser.values(*option).size())));
        }
    }
    if (parser.isSet(until) && parser.isSet(forDuration))
        return refuse(QCoreApplication::translate("CommandLine", "--until and --for together: expected one of them"));
    // What happens at zero belongs to a countdown; the fixed instant's is
    // long past.
    const bool countdown = parser.isSet(until) || parser.isSet(forDuration) || parser.isSet(profile);
    for (const QCommandLineOption* option : {&noSound, &command, &repeat}) {
        if (parser.isSet(*option) && !countdown) {
            return refuse(QCoreApplication::translate("CommandLine",
                                                      "--%1 without a countdown: expected --until, --for or --profile")
                              .arg(option->names().first()));
        }
    }
    // A profile alone may hold a duration; an instant has no length to repeat.
    if (parser.isSet(repeat) && parser.isSet(until)) {
        return refuse(QCoreApplication::translate(
            "CommandLine", "--repeat with --until: expected --for, a duration to start again at each zero"));
    }

    CountdownChoice choice;
    if (parser.isSet(until)) {
        const QString text = parser.value(until);
        const std::optional<WhenText> when = parseWhenText(text);
        if (!when)
            //: %1 is the value as written, %2 what the option takes
            return refuse(QCoreApplication::translate("CommandLine", "--until %1: expected %2").arg(quoted(text), whenExpected()));
        const QDateTime instant = instantOfWhen(*when, zone);
        if (std::chrono::abs(std::chrono::milliseconds(now.msecsTo(instant))) >= FarthestCount)
            //: %1 is the value as written, %2 the number of days
            return refuse(QCoreApplication::translate("CommandLine",
                                                      "--until %1: expected an instant less than %2 days from now")
                              .arg(quoted(text), QString::number(FarthestCount.count())));
        choice.target = instant;
    }
    if (parser.isSet(forDuration)) {
        const QString text = parser.value(forDuration);
        const std::variant<std::chrono::seconds, DurationFault> duration = readDuration(text);
        if (std::holds_alternative<DurationFault>(duration)) {
            if (std::get<DurationFault>(duration) == DurationFault::TooLong)
                //: %1 is the value as written, %2 the number of days
                return refuse(QCoreApplication::translate("CommandLine", "--for %1: expected a duration shorter than %2 days")
                                  .arg(quoted(text), QString::number(FarthestCount.count())));
            //: %1 is the value as written, %2 what the option takes
            return refuse(QCoreApplication::translate("CommandLine", "--for %1: expected %2").arg(quoted(text), durationExpected()));
        }
        choice.target = now.toUTC().addSecs(std::get<std::chrono::seconds>(duration).count());
        choice.duration = std::get<std::chrono::seconds>(duration);
    }
    if (parser.isSet(noSound))
        choice.atZero.sound = false;
    if (parser.isSet(command))
        choice.atZero.command = parser.value(command).trimmed();
    if (parser.isSet(repeat))
        choice.atZero.repeat = true;
    if (parser.isSet(profile)) {
        choice.profile = parser.value(profile);
        if (!isValidProfileName(choice.profile))
            //: %1 is the value as written, %2 what the option takes
            return refuse(QCoreApplication::translate("CommandLine", "--profile %1: expected %2")
                              .arg(quoted(choice.profile), profileExpected()));
    }
    return {CommandLine::Outcome::Run, QString(), choice};
}

// Tells which X display Qt would open. No value means that another platform was chosen and no X
// display is needed, while an empty value means that X is needed but no display was named. Options
// on the command line take precedence over the values from the environment.
std::optional<QByteArray> x11DisplayToOpen(const QByteArray& qpaPlatform, const QByteArray& display,
                                           const QStringList& arguments)
{
    // "name:option=value", and in QT_QPA_PLATFORM a list to try in turn.
    const QString chosen = optionValue(arguments, QStringLiteral("platform"))
                               .value_or(QString::fromLocal8Bit(qpaPlatform))
                               .section(u';', 0, 0)
                               .section(u':', 0, 0);
    // From "xcb:option=value;offscreen" the two cuts above leave "xcb". An empty name, when no
    // platform was chosen at all, is treated as X as well.
    if (!chosen.isEmpty() && chosen != QLatin1String("xcb"))
        return std::nullopt;
    if (const std::optional<QString> named = optionValue(arguments, QStringLiteral("display")))
        return named->toLocal8Bit();
    return display;
}

std::optional<QString> displayProblem(const QStringList& arguments)
{
    const std::optional<QByteArray> display = x11DisplayToOpen(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), arguments);
    if (!display || canOpenX11Display(*display))
        return std::nullopt;
    if (display->isEmpty())
        return QCoreApplication::translate("CommandLine",
                                           "cannot open display: DISPLAY is not set (run it in a graphical session)");
    //: %1 is the X display's name, such as :0
    return QCoreApplication::translate("CommandLine", "cannot open display \"%1\"").arg(QString::fromLocal8Bit(*display));
}

} // namespace tempovane
