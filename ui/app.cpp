// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "ui/app.h"

#include "core/app_error.h"
#include "core/settings_store.h"
#include "core/zero_choice.h"
#include "hive/hive_location.h"
#include "hive/registry_hive.h"
#include "platform/autostart_entry.h"
#include "platform/clock.h"
#include "platform/countdown_bus.h"
#include "platform/desktop_notification.h"
#include "platform/event_sound.h"
#include "platform/window_activation.h"
#include "platform/termination_request.h"
#include "ui/application_title.h"
#include "ui/command_line.h"
#include "ui/configure_dialog.h"
#include "ui/countdown_menu.h"
#include "ui/countdown_window.h"
#include "ui/countdowns.h"
#include "ui/error_display.h"
#include "ui/info_window.h"
#include "ui/platform_choice.h"
#include "ui/translations.h"
#include "widgets/design_font.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimeZone>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>

namespace tempovane {

namespace {

// For a countdown open in another process: the zero options of this start,
// written to its key before this process hands the start over and ends.
void keepZeroOptions(const QString& hivePath, const CountdownChoice& choice, ErrorDisplay& errors)
{
    RegistryHive hive(hivePath, [&errors](const QString& message) { errors.show(message); });
    errors.guard([&] {
        SettingsStore store(hive, settingsKeyPath(choice.profile));
        writeZeroOptions(store, QStringLiteral("data"), choice.atZero);
        store.Close();
        hive.storeKeptChanges(std::chrono::seconds(5));
    });
}

// What the command line asks and, when the windows are to be shown, whether
// they can be: both answered before Qt looks for a display, which it aborts
// without. A status is set where the program ends here.
struct EarlyAnswers {
    CommandLine commandLine;
    std::optional<int> status;
};

EarlyAnswers answerBeforeTheDisplay(int argc, char** argv, const QStringList& arguments)
{
    SystemClock clock;
    EarlyAnswers answers{readCommandLine(arguments, clock.now(), QTimeZone::systemTimeZone()), std::nullopt};
    const CommandLine& commandLine = answers.commandLine;
    switch (commandLine.outcome) {
    case CommandLine::Outcome::Answer:
        std::fputs(commandLine.text.toLocal8Bit().constData(), stdout);
        answers.status = 0;
        return answers;
    case CommandLine::Outcome::Refuse:
        std::fprintf(stderr, "tempovane: %s\n", commandLine.text.toLocal8Bit().constData());
        answers.status = 2;
        return answers;
    case CommandLine::Outcome::Run:
        break;
    }
    chooseWindowSystem(argc, argv);
    if (const std::optional<QString> problem = displayProblem(arguments)) {
        std::fprintf(stderr, "tempovane: %s\n", problem->toLocal8Bit().constData());
        answers.status = 1;
    }
    return answers;
}

} // namespace

int runApplication(int argc, char** argv)
{
    const QStringList arguments = programArguments(argc, argv);
    // The environment alone tells whether a catalogue is wanted, so that
    // under English and the C locale nothing is looked for or loaded.
    const QStringList languages = catalogueLanguages(messagesLocaleName(), QLocale::system().uiLanguages());
    std::optional<Translations> translations;
    EarlyAnswers early;
    if (languages.isEmpty()) {
        early = answerBeforeTheDisplay(argc, argv, arguments);
    } else {
        // A catalogue serves only through an application object; one that
        // needs no display carries it for the answers given before there is
        // one.
        QCoreApplication withoutDisplay(argc, argv);
        translations.emplace(languages, catalogueFolders(), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        translations->install();
        early = answerBeforeTheDisplay(argc, argv, arguments);
    }
    if (early.status)
        return *early.status;
    const CommandLine& commandLine = early.commandLine;
    SystemClock clock;
    SharedMemoryDrawingChoice drawing;
    QApplication application(argc, argv);
    if (translations)
        translations->install();
    QApplication::setApplicationName(QStringLiteral("tempovane"));
    QGuiApplication::setDesktopFileName(QStringLiteral(TEMPOVANE_APP_ID));
    useTheDesignFont();
    // Made first and so ended last: its deadline covers everything that
    // happens after a request, down to the windows' own ends.
    TerminationRequest termination;
    termination.setDeadline(std::chrono::milliseconds(750));

    ApplicationTitle title(QStringLiteral("Tempovane"));
    ErrorDisplay errors(title);
    QString hivePath;
    try {
        hivePath = hiveFilePath();
    } catch (const AppError& error) {
        errors.show(error.message());
        return 1;
    }
    // A countdown already open in another process takes this start over:
    // its window comes forward, counting what this start was given.
    const CountdownChoice& choice = commandLine.choice;
    std::optional<CountdownBus> bus;
    if (!choice.profile.isEmpty()) {
        bus.emplace(countdownBusName(QStringLiteral(TEMPOVANE_APP_ID), hivePath, choice.profile));
        if (bus->claim() == CountdownBus::Claim::OwnedElsewhere) {
            // What this start says of zero goes into the countdown's key,
            // which the open window reads again as it comes forward.
            if (choice.atZero != ZeroOptions{})
                keepZeroOptions(hivePath, choice, errors);
            if (bus->handOver(choice.duration ? std::nullopt : choice.target, choice.duration))
                return 0;
        }
    }
    // Problems with the file are met inside reads, wherever they happen; the
    // message waits for the message loop, or once it has ended goes out at
    // once (to the standard error stream, as nothing waits for a click then).
    // The clock never waits on another program: a save that meets its lock,
    // or its save under way, is kept and stored by the retries below.
    bool loopEnded = false;
    RegistryHive hive(
        hivePath,
        [&application, &errors, &loopEnded](const QString& message) {
            if (loopEnded)
                errors.show(message);
            else
                QTimer::singleShot(0, &application, [&errors, message] { errors.show(message); });
        },
        std::chrono::milliseconds(0));
    DesktopNotification notification(QStringLiteral("Tempovane"), QStringLiteral("tempovane"),
                                     QStringLiteral(TEMPOVANE_APP_ID));
    // Nothing is opened until a countdown readies its sound.
    CanberraEventSound zeroSound(QStringLiteral("alarm-clock-elapsed"),
                                 QCoreApplication::translate("Zero", "Countdown reached zero"),
                                 QStringLiteral("Tempovane"), QStringLiteral(TEMPOVANE_APP_ID),
                                 QStringLiteral("tempovane"));
    TForm1 form1({hive, clock, title, errors}, choice, &notification, &zeroSound);
    TForm3 form3(&form1);
    TForm2 form2(form1, form3, hive, errors);
    form1.setConfigureDialog(&form2);
    ProgramStarter starter;
    Countdowns countdowns(hive, starter, autostartFolder(), programCommand());
    new CountdownMenu(form1, countdowns, clock, errors);
    if (bus) {
        bus->whenRaised = [&form1, &errors] {
            errors.guard([&form1] { form1.reloadZeroChoice(); });
            bringForward(form1);
        };
        bus->whenCountingTo = [&form1, &errors](const QDateTime& instant) {
            errors.guard([&] { form1.setCountdown(StoredCountdown::until(instant)); });
        };
        bus->whenCountingFor = [&form1, &errors, &clock](std::chrono::seconds length) {
            errors.guard([&] { form1.setCountdown(StoredCountdown::running(length, clock.now())); });
        };
    }
    // The main window's close saves its placement as usual; leaving every
    // event loop ends any dialog or message box, and nothing after it waits
    // for a click.
    QObject::connect(&termination, &TerminationRequest::requested, &application, [&errors] {
        errors.stopWaitingForClicks();
        QApplication::closeAllWindows();
        QApplication::exit(0);
    });
    // A save refused for any reason (another program holding the file, a
    // full disk) is stored as soon as it can be, without holding up the
    // clock, and at the latest at exit, where a few seconds' wait is cut
    // short by a termination's deadline; what still cannot be stored then is
    // named. The retries run only while something is kept: such a save
    // fails, and every failure is shown.
    // Each retry that fails waits twice as long, up to a few seconds, so
    // that a full disk is not read and written four times a second.
    static constexpr std::chrono::milliseconds FirstRetry(250);
    static constexpr std::chrono::milliseconds LongestRetry(8000);
    QTimer keptChanges;
    QObject::connect(&keptChanges, &QTimer::timeout, &application, [&hive, &errors, &keptChanges] {
        errors.guard([&hive] { hive.storeKeptChanges(std::chrono::milliseconds(0)); });
        if (!hive.hasKeptChanges())
            keptChanges.stop();
        else
            keptChanges.setInterval(std::min(keptChanges.intervalAsDuration() * 2, LongestRetry));
    });
    errors.whenShowing([&hive, &keptChanges] {
        if (hive.hasKeptChanges() && !keptChanges.isActive()) {
            keptChanges.setInterval(FirstRetry);
            keptChanges.start();
        }
    });
    form1.show();
    const int status = application.exec();
    loopEnded = true;
    keptChanges.stop();
    errors.stopWaitingForClicks();
    errors.guard([&hive] { hive.storeKeptChanges(std::chrono::seconds(5)); });
    if (const std::optional<QString> unsaved = hive.unsavedChanges())
        errors.show(*unsaved);
    return status;
}

} // namespace tempovane
