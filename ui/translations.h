// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace tempovane {

// The locale that chooses the language of messages, as the C library picks
// it: LC_ALL, else LC_MESSAGES, else LANG.
QString messagesLocaleName();

// The languages whose catalogues are worth trying, best first, for the
// messages locale and the user's languages in order of preference (Qt's
// uiLanguages, which follow LANGUAGE). Empty under the C or POSIX locale,
// where LANGUAGE is not heeded either, and from the first English language
// on: the texts are written in English.
QStringList catalogueLanguages(const QString& messagesLocale, const QStringList& uiLanguages);

// Where the program's catalogues are looked for: first at their place
// relative to the program, the same in a build tree and installed
// (../share/tempovane/translations from bin/), then at the folder the build
// installs them into.
QStringList catalogueFolders();

// The program's catalogue and Qt's own for the first language the program
// has one for; nothing when it has none. Installed into the application
// object of the moment, and taken out again when this ends.
class Translations {
public:
    Translations(const QStringList& languages, const QStringList& folders, const QString& qtFolder);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language loaded ("de", "fr_CA"), or empty.
    const QString& language() const { return m_language; }
    void install();

private:
    QTranslator m_program;
    QTranslator m_qt;
    QString m_language;
    bool m_qtLoaded = false;
};

} // namespace tempovane
