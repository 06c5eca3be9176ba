// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "ui/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tempovane {
namespace {

bool isCLocale(const QString& name)
{
    const QString base = name.section(u'.', 0, 0).section(u'@', 0, 0);
    return base.isEmpty() || base == u"C" || base == u"POSIX";
}

bool isEnglish(const QString& language)
{
    return language.section(u'_', 0, 0).compare(u"en", Qt::CaseInsensitive) == 0;
}

// "de-AT" or "de_AT.UTF-8" as a catalogue's name has it: "de_AT".
QString catalogueName(const QString& language)
{
    return language.section(u'.', 0, 0).section(u'@', 0, 0).replace(u'-', u'_');
}

} // namespace

QString messagesLocaleName()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    return QString();
}

QStringList catalogueLanguages(const QString& messagesLocale, const QStringList& uiLanguages)
{
    QStringList languages;
    if (isCLocale(messagesLocale))
        return languages;
    for (const QString& uiLanguage : uiLanguages) {
        const QString name = catalogueName(uiLanguage);
        if (name.isEmpty() || isCLocale(name))
            continue;
        if (isEnglish(name))
            break;
        // A catalogue of the language alone serves every country's variant.
        for (const QString& candidate : {name, name.section(u'_', 0, 0)})
            if (!languages.contains(candidate))
                languages << candidate;
    }
    return languages;
}

QStringList catalogueFolders()
{
    return {QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/'
                            + QStringLiteral(TEMPOVANE_TRANSLATIONS_FROM_PROGRAM)),
            QStringLiteral(TEMPOVANE_TRANSLATIONS_FOLDER)};
}

Translations::Translations(const QStringList& languages, const QStringList& folders, const QString& qtFolder)
{
    for (const QString& language : languages) {
        for (const QString& folder : folders) {
            // The file itself: QTranslator's own search would go on to
            // shorter names, which the languages' order already covers.
            const QString file = folder + QStringLiteral("/tempovane_") + language + QStringLiteral(".qm");
            if (QFileInfo::exists(file) && m_program.load(file)) {
                m_language = language;
                // Qt's catalogue for the same language, for its standard
                // buttons and the fields' menus; the program's texts do
                // without it where it is not installed.
                m_qtLoaded = m_qt.load(QStringLiteral("qtbase_") + language, qtFolder);
                return;
            }
        }
    }
}

Translations::~Translations() = default;

void Translations::install()
{
    if (m_language.isEmpty())
        return;
    if (m_qtLoaded)
        QCoreApplication::installTranslator(&m_qt);
    QCoreApplication::installTranslator(&m_program);
}

} // namespace tempovane
