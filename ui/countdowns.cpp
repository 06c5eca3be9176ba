// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "ui/countdowns.h"

#include "core/option_values.h"
#include "core/registry.h"
#include "core/settings_store.h"
#include "core/wall_clock.h"
#include "platform/autostart_entry.h"
#include "platform/window_placement.h"
#include "ui/countdown_choice.h"
#include "ui/countdown_dialog.h"

#include <QCollator>
#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

namespace tempovane {
namespace {

using std::chrono::seconds;

// Keeps saved countdowns as registry keys side by side under one parent key, and starts a window
// for one by its profile name. Making a countdown picks a free name, writes title, count, zero
// choice and placement under it, and only then calls the starter, since the new window reads them
// back as it first shows. The parent key also holds the list of recent durations, shared by all
// the countdowns. Entries for starting at login lie outside the registry, in the autostart folder,
// and are found by the same profile name.
const QString DataSection = QStringLiteral("data");
const QString RecentName = QStringLiteral("recent");
constexpr int RecentCount = 5;
constexpr int MaxNameLength = 64;

// Builds the path of a sample profile and drops its last part; no key is opened or created for it.
QString profilesPath()
{
    const QString any = settingsKeyPath(QStringLiteral("x"));
    return any.left(any.lastIndexOf(u'\\'));
}

// The name cut to at most `length` characters, never inside a surrogate pair.
QString cut(const QString& name, int length)
{
    const QList<uint> characters = name.toUcs4();
    if (characters.size() <= length)
        return name;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), length);
}

} // namespace

// The process is detached, so the countdown goes on after this program ends. The name travels as
// one argument, even with spaces in it.
void ProgramStarter::start(const QString& profile)
{
    QProcess::startDetached(QCoreApplication::applicationFilePath(), {QStringLiteral("--profile"), profile});
}

// Turns a free title into a key name that no other countdown has: "Tea\Egg" becomes "Tea-Egg",
// because a backslash would split the key path, and "Tea-Egg 2" if "tea-egg" is already taken. A
// blank title gives "Countdown".
QString profileNameFor(const QString& title, const QStringList& taken)
{
    QString base;
    for (const uint c : title.trimmed().toUcs4())
        base += (c == u'\\' || !QChar::isPrint(char32_t(c))) ? QString(u'-') : QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
    // Trimmed again, since the cut can fall just after a space.
    base = cut(base, MaxNameLength).trimmed();
    if (base.isEmpty())
        base = QStringLiteral("Countdown");
    const auto isTaken = [&taken](const QString& name) {
        return std::any_of(taken.begin(), taken.end(),
                           [&name](const QString& other) { return other.compare(name, Qt::CaseInsensitive) == 0; });
    };
    QString name = base;
    for (int number = 2; isTaken(name); ++number) {
        const QString suffix = QStringLiteral(" %1").arg(number);
        // The base gives way to the suffix: with " 2" it keeps at most 62 characters, so the name
        // stays within 64 and the number is never cut off.
        name = cut(base, MaxNameLength - int(suffix.size())) + suffix;
    }
    return name;
}

Countdowns::Countdowns(Registry& registry, CountdownStarter& starter, QString autostartFolder, QString program)
    : m_registry(registry), m_starter(starter), m_autostartFolder(std::move(autostartFolder)), m_program(std::move(program))
{
}

QString Countdowns::keyPath(const QString& name)
{
    return settingsKeyPath(name);
}

QList<SavedCountdown> Countdowns::saved()
{
    QList<SavedCountdown> countdowns;
    for (const QString& name : m_registry.subkeyNames(profilesPath())) {
        if (!isValidProfileName(name))
            continue;
        QString title = name;
        try {
            // Read without opening the key: the countdown is its own window's,
            // which may delete it while this one lives.
            title = readStoredText(m_registry, keyPath(name) + u'\\' + DataSection, QStringLiteral("title")).value_or(name);
        } catch (const AppError&) {
            // A title of the wrong type: the list shows the name.
        }
        countdowns.append({name, title.isEmpty() ? name : title});
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Titles that compare equal keep the order in which the registry listed them.
    std::stable_sort(countdowns.begin(), countdowns.end(), [&collator](const SavedCountdown& a, const SavedCountdown& b) {
        return collator.compare(a.title, b.title) < 0;
    });
    return countdowns;
}

// Reads the list leniently: "300, 60,abc,60,0" gives 300 and 60, as words that are no number,
// values below one and repeats are passed over.
QList<seconds> Countdowns::recentDurations()
{
    // A dialog opened and cancelled writes nothing.
    const QString text = readStoredText(m_registry, profilesPath(), RecentName).value_or(QString());
    QList<seconds> lengths;
    for (const QString& word : text.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 value = word.trimmed().toLongLong(&ok);
        if (ok && value > 0 && lengths.size() < RecentCount && !lengths.contains(seconds(value)))
            lengths << seconds(value);
    }
    return lengths;
}

void Countdowns::remember(seconds length)
{
    QList<seconds> lengths = recentDurations();
    // Taken out before it is put in front, so a length used again moves up instead of filling two
    // of the five places: 60 added to 300,60,600 gives 60,300,600.
    lengths.removeAll(length);
    lengths.prepend(length);
    QStringList words;
    for (const seconds each : lengths.mid(0, RecentCount))
        words << QString::number(each.count());
    SettingsStore store(m_registry, profilesPath());
    store.SaveText(QString(), RecentName, words.join(u','));
    store.Close();
}

QString Countdowns::make(const CountdownForm& form, const QDateTime& now, const std::optional<WindowPlace>& place)
{
    // Includes names that saved() leaves out as invalid, so that a new countdown cannot land in a
    // key already there.
    QStringList taken;
    for (const QString& name : m_registry.subkeyNames(profilesPath()))
        taken << name;
    const QString name = profileNameFor(form.title, taken);
    {
        SettingsStore store(m_registry, keyPath(name));
        store.SaveText(DataSection, QStringLiteral("title"), form.title);
        writeStoredCountdown(store, DataSection, countdownOf(form, now), zoneOf(now));
        writeZeroChoice(store, DataSection, form.atZero);
        store.Close();
    }
    // Same parent key and section that the window gives its own placement, so it opens there.
    if (place)
        writePlacement(m_registry, profilesPath(), name, place->frame, false, false, place->pixelsPerInch);
    if (!form.countsToInstant)
        remember(form.length);
    if (form.startAtLogin)
        setStartAtLogin(name, form.title, true);
    m_starter.start(name);
    return name;
}

// Stores only the title; the window itself writes its count and zero choice to the key. The
// profile name stays, even when the title no longer resembles it.
void Countdowns::change(const QString& name, const CountdownForm& form, bool newDuration)
{
    {
        SettingsStore store(m_registry, keyPath(name));
        store.SaveText(DataSection, QStringLiteral("title"), form.title);
        store.Close();
    }
    if (newDuration)
        remember(form.length);
    // A kept entry is written again: its name, which session settings list, follows the title.
    if (form.startAtLogin || startsAtLogin(name))
        setStartAtLogin(name, form.title, form.startAtLogin);
}

void Countdowns::open(const QString& name)
{
    m_starter.start(name);
}

void Countdowns::remove(const QString& name)
{
    // The entry goes first: if that fails with an exception, the key is still there for another
    // try.
    removeAutostartEntry(m_autostartFolder, name);
    m_registry.deleteKey(keyPath(name));
}

bool Countdowns::startsAtLogin(const QString& name) const
{
    return hasAutostartEntry(m_autostartFolder, name);
}

void Countdowns::setStartAtLogin(const QString& name, const QString& title, bool start)
{
    if (start)
        writeAutostartEntry(m_autostartFolder, m_program, name,
                            QCoreApplication::translate("Countdowns", "%1 (Tempovane)").arg(title));
    else
        removeAutostartEntry(m_autostartFolder, name);
}

QString programCommand()
{
    const QString own = QCoreApplication::applicationFilePath();
    const QString found = QStandardPaths::findExecutable(QStringLiteral("tempovane"));
    // The short name is used only if the search path leads to this very file, links resolved;
    // otherwise it could start another copy.
    if (!found.isEmpty() && QFileInfo(found).canonicalFilePath() == QFileInfo(own).canonicalFilePath())
        return QStringLiteral("tempovane");
    return own;
}

} // namespace tempovane
