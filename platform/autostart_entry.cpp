// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "platform/autostart_entry.h"

#include "core/app_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace tempovane {
namespace {

QString entryPath(const QString& folder, const QString& profile)
{
    return folder + u'/' + autostartFileName(profile);
}

// The escapes of a desktop entry's string values.
QString escapedValue(const QString& text)
{
    QString escaped;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\': escaped += QLatin1String("\\\\"); break;
        case u'\n': escaped += QLatin1String("\\n"); break;
        case u'\t': escaped += QLatin1String("\\t"); break;
        case u'\r': escaped += QLatin1String("\\r"); break;
        default: escaped += c;
        }
    }
    return escaped;
}

QString quotedArgument(const QString& argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString text = argument;
    text.replace(u'%', QLatin1String("%%"));
    const bool quote = argument.isEmpty() || std::any_of(argument.begin(), argument.end(), [](QChar c) {
                           return reserved.contains(c);
                       });
    if (!quote)
        return text;
    QString quoted = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    return quoted + u'"';
}

} // namespace

QString autostartFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart");
}

QString autostartFileName(const QString& profile)
{
    // Letters and digits of ASCII stay; every other byte of the folded name's
    // UTF-8 is written as _ and two hex digits.
    QString name = QStringLiteral("tempovane-countdown-");
    for (const char byte : profile.toCaseFolded().toUtf8()) {
        const auto c = static_cast<unsigned char>(byte);
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')
            name += QLatin1Char(char(c));
        else
            name += QStringLiteral("_%1").arg(c, 2, 16, QLatin1Char('0'));
    }
    return name + QStringLiteral(".desktop");
}

QString desktopExecValue(const QStringList& command)
{
    QStringList arguments;
    for (const QString& argument : command)
        arguments << quotedArgument(argument);
    return escapedValue(arguments.join(u' '));
}

QString autostartEntryText(const QString& program, const QString& profile, const QString& name)
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=%1\n"
                          "Comment=%2\n"
                          "Exec=%3\n"
                          "Icon=tempovane\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(escapedValue(name),
             escapedValue(QCoreApplication::translate("AutostartEntry", "Shows the countdown when you log in")),
             desktopExecValue({program, QStringLiteral("--profile"), profile}));
}

void writeAutostartEntry(const QString& folder, const QString& program, const QString& profile, const QString& name)
{
    const QString path = entryPath(folder, profile);
    const auto failed = [&path](const QString& cause) {
        return AppError(QCoreApplication::translate("AutostartEntry", "The login entry \"%1\" cannot be written: %2")
                            .arg(path, cause));
    };
    if (!QDir().mkpath(folder))
        throw failed(QCoreApplication::translate("AutostartEntry", "its folder cannot be made"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw failed(file.errorString());
    file.write(autostartEntryText(program, profile, name).toUtf8());
    if (!file.commit())
        throw failed(file.errorString());
}

void removeAutostartEntry(const QString& folder, const QString& profile)
{
    QFile file(entryPath(folder, profile));
    if (file.exists() && !file.remove()) {
        throw AppError(QCoreApplication::translate("AutostartEntry", "The login entry \"%1\" cannot be removed: %2")
                           .arg(file.fileName(), file.errorString()));
    }
}

bool hasAutostartEntry(const QString& folder, const QString& profile)
{
    return QFile::exists(entryPath(folder, profile));
}

} // namespace tempovane
