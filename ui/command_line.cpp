#include "ui/command_line.h"

#include "platform/x11_display.h"

namespace tempovane {
namespace {

// The value after "-name" or "--name" (Qt takes both for its own options),
// or joined to either with "=".
std::optional<QString> optionValue(const QStringList& arguments, const QString& name)
{
    const QString single = QLatin1Char('-') + name;
    const QString doubled = QLatin1String("--") + name;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if ((argument == single || argument == doubled) && i + 1 < arguments.size())
            return arguments.at(i + 1);
        for (const QString& option : {single, doubled})
            if (argument.startsWith(option + QLatin1Char('=')))
                return argument.mid(option.size() + 1);
    }
    return std::nullopt;
}

} // namespace

QStringList programArguments(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

std::optional<QString> answerWithoutWindows(const QStringList& arguments)
{
    if (arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h")))
        return QStringLiteral("Usage: tempovane [OPTION]... [Qt OPTION]...\n"
                              "A small desktop countdown clock.\n"
                              "\n"
                              "  -h, --help           show this help and exit\n"
                              "      --version        show the version and exit\n"
                              "\n"
                              "Qt's standard options are taken as well, among them:\n"
                              "  -platform NAME       the Qt platform plugin (xcb, offscreen, ...)\n"
                              "  -display DISPLAY     the X display to open, in place of DISPLAY\n"
                              "\n"
                              "The settings are kept in $XDG_CONFIG_HOME/tempovane/registry.reg\n"
                              "(~/.config/tempovane/registry.reg). See tempovane(1).\n");
    if (arguments.contains(QLatin1String("--version")))
        return QStringLiteral("tempovane " TEMPOVANE_VERSION "\n");
    return std::nullopt;
}

std::optional<QByteArray> x11DisplayToOpen(const QByteArray& qpaPlatform, const QByteArray& display,
                                           const QStringList& arguments)
{
    // "name:option=value", and in QT_QPA_PLATFORM a list to try in turn.
    const QString chosen = optionValue(arguments, QStringLiteral("platform"))
                               .value_or(QString::fromLocal8Bit(qpaPlatform))
                               .section(u';', 0, 0)
                               .section(u':', 0, 0);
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
        return QStringLiteral("cannot open display: DISPLAY is not set (run it in a graphical session)");
    return QStringLiteral("cannot open display \"%1\"").arg(QString::fromLocal8Bit(*display));
}

} // namespace tempovane
