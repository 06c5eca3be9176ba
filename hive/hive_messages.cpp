// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "hive/hive_messages.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace tempovane {

namespace {

// The reason, with the path that failed where it is not the file's own.
QString detailOf(const FileFailure& failure, const QString& filePath)
{
    return failure.path == filePath ? failure.reason : failure.path + QStringLiteral(": ") + failure.reason;
}

} // namespace

QString readMessage(const FileFailure& failure, const QString& filePath)
{
    //: %1 is the settings file's path, %2 why it cannot be read
    return QCoreApplication::translate("RegistryHive", "The settings file \"%1\" cannot be read: %2")
        .arg(filePath, detailOf(failure, filePath));
}

QString writeMessage(const FileFailure& failure, const QString& filePath)
{
    //: %1 is the settings file's path, %2 why the save failed
    return QCoreApplication::translate("RegistryHive", "The settings cannot be saved to \"%1\": %2").arg(filePath, detailOf(failure, filePath));
}

QString causeOf(const FileFailure& failure)
{
    return failure.path + QStringLiteral(": ") + failure.reason;
}

RegistryWriteError writeError(const FileFailure& failure, const QString& filePath)
{
    return RegistryWriteError(writeMessage(failure, filePath), causeOf(failure));
}

QString damagedMessage(const QString& filePath, const RegFileError& error, const QString& movedTo)
{
    //: %1 is the settings file's path, %2 a line number, %3 what is wrong with the line, %4 the path the file was moved to
    return QCoreApplication::translate("RegistryHive", "The settings file \"%1\" is damaged at line %2 (%3). "
                                       "It was moved to \"%4\" and the settings start afresh")
        .arg(filePath, QString::number(error.line), error.reason, movedTo);
}

QString damagedAndStuckMessage(const QString& filePath, const RegFileError& error, const FileFailure& failure)
{
    //: %1 is the settings file's path, %2 a line number, %3 what is wrong with the line, %4 why it could not be moved
    return QCoreApplication::translate("RegistryHive", "The settings file \"%1\" is damaged at line %2 (%3) "
                                       "and could not be moved aside (%4). The stored settings are not used")
        .arg(filePath, QString::number(error.line), error.reason, detailOf(failure, filePath));
}

QString danglingLinkMessage(const QString& filePath, const QString& target)
{
    //: %1 is the settings file's path, %2 the path the link points to
    return QCoreApplication::translate("RegistryHive", "The settings file \"%1\" is a link to \"%2\", which does not exist. "
                          "The settings start from their defaults")
        .arg(filePath, target);
}

QString unreadableLinesMessage(const QString& filePath, const QList<RegFileError>& firstLines, qsizetype count)
{
    QStringList parts;
    constexpr qsizetype Shown = 60;
    for (const RegFileError& line : firstLines.first(std::min(firstLines.size(), NamedUnreadableLines))) {
        const QString text = line.text.trimmed();
        //: One unreadable line in the message about them: %1 its number, %2 its text, %3 what is wrong with it
        parts << QCoreApplication::translate("RegistryHive", "line %1, %2 (%3)")
                     .arg(QString::number(line.line), text.size() > Shown ? text.left(Shown) + u'\u2026' : text,
                          line.reason);
    }
    if (const qsizetype more = count - NamedUnreadableLines; more > 0)
        //: After the first five unreadable lines; %1 is two or more
        parts.last() += more == 1 ? QCoreApplication::translate("RegistryHive", "; and one more line") : QCoreApplication::translate("RegistryHive", "; and %1 more lines").arg(more);
    const QString counted = count == 1 ? QCoreApplication::translate("RegistryHive", "a line that cannot be read. It is kept as it stands")
                                            //: %1 is two or more
                                            : QCoreApplication::translate("RegistryHive", "%1 lines that cannot be read. They are kept as they stand")
                                                  .arg(count);
    //: %1 is the settings file's path; %2 is "a line that cannot be read. It is kept as it stands" or its plural, which "and not used" goes on from (a translation may take those words into %2); %3 names the lines one by one
    return QCoreApplication::translate("RegistryHive", "The settings file \"%1\" has %2 and not used: %3")
        .arg(filePath, counted, parts.join(QStringLiteral("; ")));
}

} // namespace tempovane
