// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "core/app_error.h"
#include "core/color_text.h"
#include "core/countdown.h"
#include "core/display_layout.h"
#include "support/field_pixels.h"
#include "support/memory_registry.h"
#include "support/program_windows.h"
#include "ui/command_line.h"
#include "ui/countdown_dialog.h"
#include "ui/display_layout_apply.h"
#include "ui/translations.h"
#include "widgets/auto_size_label.h"
#include "widgets/font_height_field.h"
#include "widgets/text_fit.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLibraryInfo>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

using namespace tempovane;

// Checks which message catalogues a locale leads to, and whether the windows, the command line and
// Qt's own widgets then speak that language with room for their texts. The choice of catalogues is
// tested as a table of plain values. The other tests run under the locale of the process: their
// fixture installs the catalogues, builds the windows and compares what they show with the row of
// texts named by TEMPOVANE_EXPECTED_LANGUAGE. One process therefore covers one language, and its
// locale and that variable have to agree.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Stays at global scope beside the QString one, because GoogleTest finds PrintTo by
// argument-dependent lookup and Qt's types live there. A failed comparison of catalogues then
// reads as [de_DE, de].
void PrintTo(const QStringList& list, std::ostream* out)
{
    *out << '[' << list.join(QStringLiteral(", ")).toStdString() << ']';
}

namespace {

// Which catalogues the user's locale asks for, in the order tried.
struct LanguageChoiceCase {
    const char* name;
    const char* messagesLocale;
    QStringList uiLanguages;
    // Names with an underscore, the form with a country ahead of the bare language; empty means
    // the English of the source texts.
    QStringList expected;
};

// Several rules show in these rows. An empty, C or POSIX messages locale yields nothing, whatever
// languages are asked for. A language with a country gives its full name and then its bare one,
// without repeats: de-AT and de become de_AT, de. English ends the search: de before en-US leaves
// de, while en-GB before de-DE leaves nothing, although German is asked for too.
const LanguageChoiceCase LanguageChoices[] = {
    {"NoLocale", "", {"de-DE"}, {}},
    {"CLocale", "C", {"C"}, {}},
    {"CUtf8", "C.UTF-8", {"C"}, {}},
    {"CUtf8WithLanguage", "C.UTF-8", {"de"}, {}},
    {"Posix", "POSIX", {"de"}, {}},
    {"English", "en_US.UTF-8", {"en-US", "en"}, {}},
    {"BritishEnglish", "en_GB.UTF-8", {"en-GB"}, {}},
    {"German", "de_DE.UTF-8", {"de-DE"}, {"de_DE", "de"}},
    {"AustrianGerman", "de_AT.UTF-8", {"de-AT", "de"}, {"de_AT", "de"}},
    {"FrenchBeforeGerman", "de_DE.UTF-8", {"fr-FR", "de-DE"}, {"fr_FR", "fr", "de_DE", "de"}},
    {"EnglishBeforeGerman", "de_DE.UTF-8", {"en-GB", "de-DE"}, {}},
    {"GermanBeforeEnglish", "en_US.UTF-8", {"de", "en-US"}, {"de"}},
    {"Variant", "es_ES.UTF-8@euro", {"es_ES@euro"}, {"es_ES", "es"}},
};

class LanguageChoiceTest : public ::testing::TestWithParam<LanguageChoiceCase> {};

TEST_P(LanguageChoiceTest, ChoosesTheCataloguesToTry)
{
    const LanguageChoiceCase& c = GetParam();
    EXPECT_EQ(catalogueLanguages(QString::fromLatin1(c.messagesLocale), c.uiLanguages), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Locales, LanguageChoiceTest, ::testing::ValuesIn(LanguageChoices),
                         [](const auto& info) { return std::string(info.param.name); });

// What the windows and the command line say in each shipped language, and
// in English, where the locale is C or English.
struct LanguageTexts {
    const char* language;
    std::array<const char*, 4> captions;
    std::array<const char*, 4> unsetWords;
    const char* taskbarText; // for 3 days, 4 hours, 5 minutes and 6 seconds
    const char* dialogTitle;
    const char* informationTitle;
    const char* helpStart;
    const char* refusal; // of --for x
    const char* countdownDialogTitle;
    const char* settingsMessage; // of the colour "red"
};

// Rows are looked up by language, but the English one has to stay first, as expectedTexts() falls
// back to it. The texts are UTF-8 and go through text() before a comparison.
const LanguageTexts Texts[] = {
    {"", {"Days", "Hours", "Min", "Sec"}, {"Press", "?", "to", "Set"}, "3 Days 4:5:6", "Configure", "Information",
     "Usage: tempovane [OPTION]...",
     "--for 'x': expected a duration longer than zero, such as 90s, 25m, 1h30m, 2d or 1:30:00", "Countdown",
     "'red' is not a valid integer value"},
    {"de", {"Tage", "Stunden", "Min", "Sek"}, {"Mit", "?", "Ziel", "setzen"}, "3 Tage 4:5:6", "Einstellungen",
     "Informationen", "Aufruf: tempovane [OPTION]...",
     "--for 'x': erwartet wird eine Dauer über null, etwa 90s, 25m, 1h30m, 2d oder 1:30:00", "Countdown",
     "'red' ist kein gültiger ganzzahliger Wert"},
    {"fr", {"Jours", "Heures", "Min", "Sec"}, {"Bouton", "?", "pour", "régler"}, "3 jours 4:5:6", "Configuration",
     "Informations", "Usage : tempovane [OPTION]...",
     "--for 'x' ; attendu : une durée supérieure à zéro, par exemple 90s, 25m, 1h30m, 2d ou 1:30:00",
     "Compte à rebours", "« red » n’est pas une valeur entière valide"},
    {"es", {"Días", "Horas", "Min", "Seg"}, {"Pulse", "?", "para", "fijar"}, "3 días 4:5:6", "Configuración",
     "Información", "Uso: tempovane [OPCIÓN]...",
     "--for 'x': se esperaba una duración mayor que cero, como 90s, 25m, 1h30m, 2d o 1:30:00", "Cuenta atrás",
     "«red» no es un valor entero válido"},
};

// The language ctest runs this program under (TEMPOVANE_EXPECTED_LANGUAGE,
// beside the locale), empty for English.
const LanguageTexts& expectedTexts()
{
    // An unset variable reads as an empty string and so picks the English row, whose language is
    // empty too.
    const QString expected = qEnvironmentVariable("TEMPOVANE_EXPECTED_LANGUAGE");
    for (const LanguageTexts& texts : Texts)
        if (expected == QLatin1String(texts.language))
            return texts;
    // An unknown language fails the test here but still returns a row, so the reference the
    // fixture keeps is valid.
    ADD_FAILURE() << "no texts for " << expected.toStdString();
    return Texts[0];
}

// The program's catalogue from the build tree and Qt's own, for the locale
// the test runs under, installed before the windows are made, as at start-up.
class LanguageTest : public ::testing::Test {
protected:
    Translations translations{catalogueLanguages(messagesLocaleName(), QLocale::system().uiLanguages()),
                              {QStringLiteral(TEMPOVANE_BUILD_TRANSLATIONS_FOLDER)},
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    const LanguageTexts& expected = expectedTexts();
    MemoryRegistry registry;
    // Optional so that the windows are made in SetUp() after install(), not along with the other
    // members. Declared after the registry, it is destroyed before it.
    std::optional<ProgramWindows> windows;

    // The order matters: a text is translated by the catalogues installed when it is fetched, so
    // windows built before install() could keep English ones. The window is shown and its events
    // handled before a test measures anything. A failed ASSERT here makes GoogleTest leave out the
    // test's body.
    void SetUp() override
    {
        translations.install();
        windows.emplace(registry);
        windows->window.show();
        QApplication::processEvents();
        ASSERT_TRUE(windows->errors.messages.isEmpty());
    }

    TForm1& window() { return windows->window; }
    TForm2& dialog() { return windows->dialog; }
    DisplayControls controls() { return window().displayControls(); }
};

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

TEST_F(LanguageTest, TheLocalesLanguageIsLoaded)
{
    // A catalogue may be loaded under its full or its bare name: de_DE and de both give de. For
    // English the language has to be empty, like the code in its row.
    EXPECT_EQ(translations.language().section(u'_', 0, 0), QLatin1String(expected.language));
}

TEST_F(LanguageTest, WindowsAndCommandLineSpeakIt)
{
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(controls().captions[i]->text(), text(expected.captions[i]));
    const std::array<QString, 4> unset = DisplayTexts(CountdownReading{});
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(unset[i], text(expected.unsetWords[i]));
    EXPECT_EQ(FormatTaskbarTitle(CountdownReading{true, 3, 4, 5, 6}), text(expected.taskbarText));
    EXPECT_EQ(dialog().windowTitle(), text(expected.dialogTitle));
    EXPECT_EQ(windows->info.windowTitle(), text(expected.informationTitle));
    EXPECT_EQ(CountdownDialog(windows->clock, {}).windowTitle(), text(expected.countdownDialogTitle));
    try {
        TextToColor(QStringLiteral("red"));
        ADD_FAILURE() << "red read as a colour";
    } catch (const AppError& error) {
        EXPECT_EQ(error.message(), text(expected.settingsMessage));
    }

    const QDateTime now = QDateTime::currentDateTimeUtc();
    const CommandLine help = readCommandLine({QStringLiteral("--help")}, now, QTimeZone::utc());
    EXPECT_TRUE(help.text.startsWith(text(expected.helpStart))) << help.text.toStdString();
    const CommandLine refusal = readCommandLine({QStringLiteral("--for"), QStringLiteral("x")}, now, QTimeZone::utc());
    EXPECT_EQ(refusal.text, text(expected.refusal));
}

// The standard texts of Qt's own widgets come from Qt's catalogue.
TEST_F(LanguageTest, QtsOwnTextsFollow)
{
    // translate() returns the source text when no installed catalogue has the entry, which the
    // comparisons below rely on. The first argument is the context under which Qt files the text
    // and has to match Qt's own.
    const QString undo = QCoreApplication::translate("QLineEdit", "&Undo");
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    if (!*expected.language) {
        EXPECT_EQ(undo, QStringLiteral("&Undo"));
        EXPECT_EQ(cancel, QStringLiteral("Cancel"));
        return;
    }
    // Qt's catalogues may be absent. For German the file looked for is qtbase_de.qm in Qt's
    // translations folder; without it the test is skipped, since untranslated texts would say
    // nothing about the program.
    if (QLibraryInfo::path(QLibraryInfo::TranslationsPath).isEmpty()
        || !QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_")
                              + QLatin1String(expected.language) + QStringLiteral(".qm")))
        GTEST_SKIP() << "Qt's catalogues (qt6-translations-l10n) are not installed";
    EXPECT_NE(undo, QStringLiteral("&Undo"));
    EXPECT_NE(cancel, QStringLiteral("Cancel"));
}

// The notice keeps its nineteen lines, with the three under the link line
// empty, and the About text its five.
TEST_F(LanguageTest, NoticeKeepsItsLines)
{
    const QString notice = windows->info.findChild<QPlainTextEdit*>(QStringLiteral("RichEdit1"))->toPlainText();
    const QStringList lines = notice.split(u'\n');
    ASSERT_EQ(lines.size(), 19);
    // Counted from one here, so 6, 7 and 8 are the entries 5, 6 and 7. Their neighbours, entries 4
    // and 8, have to hold text, which pins the gap to exactly three lines.
    for (int line : {6, 7, 8})
        EXPECT_TRUE(lines[line - 1].isEmpty()) << line;
    EXPECT_FALSE(lines[4].isEmpty());
    EXPECT_FALSE(lines[8].isEmpty());
    const QString about = dialog().findChild<QLabel*>(QStringLiteral("Label3"))->text();
    EXPECT_EQ(about.split(u'\n').size(), 5);
    EXPECT_TRUE(about.startsWith(QStringLiteral("Tempovane " TEMPOVANE_VERSION "\n")));
}

// Nothing of the dialogs' texts is cut or runs into a neighbour: each
// caption ends before its field, each button's text fits between its
// edges, the About text in its place and the notice's lines in the window.
TEST_F(LanguageTest, DialogTextsFit)
{
    const QWidget& d = dialog();
    const auto child = [&d](const char* name) {
        QWidget* widget = d.findChild<QWidget*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    };
    // A widget's own position is relative to its parent, and the widgets compared may have
    // different parents, so rectangles are brought into the dialog's coordinates first.
    const auto inDialog = [&d](const QWidget* widget) {
        return QRect(widget->mapTo(&d, QPoint(0, 0)), widget->size());
    };
    const std::pair<const char*, const char*> captioned[] = {
        {"Label2", "spHour"}, {"Label7", "DateEdit1"}, {"Label8", "Edit1"}, {"Label9", "ColorComboBox1"},
        {"Label10", "fontcombobox1"}};
    for (const auto& [captionName, fieldName] : captioned) {
        auto* caption = static_cast<AutoSizeLabel*>(child(captionName));
        SCOPED_TRACE(caption->text().toStdString());
        const QRect captionRect(inDialog(caption).topLeft(), caption->textExtent());
        // QRect::right() is the last column inside, so a caption 40 px wide at x = 10 ends at 49,
        // and its field may start at 50 but no earlier.
        EXPECT_LT(captionRect.right(), inDialog(child(fieldName)).left()) << "runs into its field";
    }
    for (const char* name : {"btnreset", "btnInfo", "btnCloseCFG"}) {
        auto* button = static_cast<QPushButton*>(child(name));
        SCOPED_TRACE(button->text().toStdString());
        EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->text()) + 4, button->width());
        EXPECT_TRUE(inDialog(button->parentWidget()).contains(inDialog(button))) << "cut by its group";
    }
    for (const char* name : {"GroupBox1", "GroupBox2"}) {
        auto* group = static_cast<QGroupBox*>(child(name));
        EXPECT_LT(QFontMetrics(group->font()).horizontalAdvance(group->title()), group->width() / 2) << name;
    }
    auto* about = static_cast<QLabel*>(child("Label3"));
    // Measured without flags, the text breaks at its line feeds: the width is that of the longest
    // line and the height that of all of them.
    const QSize aboutExtent = QFontMetrics(about->font()).size(0, about->text());
    EXPECT_LE(aboutExtent.width(), about->width()) << "the About text is cut";
    EXPECT_LE(aboutExtent.height(), about->height()) << "the About text is cut";

    auto* notice = windows->info.findChild<QPlainTextEdit*>(QStringLiteral("RichEdit1"));
    const QFontMetrics noticeMetrics(notice->font());
    for (const QString& line : notice->toPlainText().split(u'\n'))
        EXPECT_LE(noticeMetrics.horizontalAdvance(line), notice->viewport()->width()) << line.toStdString();
}

// In the design font's stand-in, for which the dialogs are laid out, every
// language's texts fit their places as designed, in the designed sizes.
TEST_F(LanguageTest, DialogsKeepTheirDesignedSizes)
{
    // QFontInfo names the font really in use, while QFont would only repeat the one asked for.
    // Other fonts have other widths, so the designed sizes could not be expected of them.
    if (QFontInfo(dialog().font()).family() != QStringLiteral("Liberation Sans"))
        GTEST_SKIP() << "the design font's stand-in, Liberation Sans, is not installed";
    // A text of each window with a size of its own, as designed.
    const std::pair<const QWidget*, const char*> windowsAndTexts[] = {{&dialog(), "Label1"}, {&windows->info, "Edit1"}};
    const double designedSizes[] = {14, 8};
    for (int i = 0; i < 2; ++i) {
        const auto& [window, name] = windowsAndTexts[i];
        SCOPED_TRACE(name);
        EXPECT_TRUE(textsFitTheirPlaces(*window));
        // Fitting alone is not enough, as it could come from a smaller font; comparing the point
        // size rules that out.
        EXPECT_EQ(window->findChild<QWidget*>(QLatin1String(name))->font().pointSizeF(), designedSizes[i])
            << "the texts were made smaller to fit";
    }
}

// The main window at the three telling sizes: its captions a space apart
// and inside the window, and every field showing its widest number and its
// word while no target is set whole, by the pixels drawn.
class LanguageLayoutTest : public LanguageTest, public ::testing::WithParamInterface<int> {};

TEST_P(LanguageLayoutTest, EveryCaptionAndFieldShowsWhole)
{
    const int S = GetParam();
    applyDisplaySize(window(), S);
    const DisplayControls all = controls();
    const std::array<QString, 4> unset = DisplayTexts(CountdownReading{});
    const int space = QFontMetrics(all.captions[0]->font()).horizontalAdvance(QLatin1Char(' '));
    for (int i = 0; i < 4; ++i) {
        const QRect caption = all.captions[i]->geometry();
        SCOPED_TRACE(all.captions[i]->text().toStdString());
        EXPECT_EQ(caption.size(), all.captions[i]->textExtent()) << "cut";
        EXPECT_TRUE(window().rect().contains(caption)) << "cut by the window";
        if (i > 0) {
            const QRect previous = all.captions[i - 1]->geometry();
            // Left plus width is the first column after the previous caption, one past
            // QRect::right(). A caption 30 px wide at x = 10 and the next at 45 thus leave 5 px
            // free.
            EXPECT_GE(caption.left() - (previous.left() + previous.width()), space) << "runs into its neighbour";
        }
        FontHeightField& field = *all.fields[i];
        EXPECT_TRUE(window().rect().contains(field.geometry())) << "field cut by the window";
        for (const QString& shown : {QString::fromLatin1(kWidestFieldNumbers[i]), unset[i]}) {
            SCOPED_TRACE(shown.toStdString());
            const auto [left, right] = inkInField(field, shown).columns;
            // The ink found in the field is compared with that of the same text drawn freely in
            // the same font; a cut text would come out narrower.
            EXPECT_EQ(inkWidth({left, right}), freeInkWidth(field.font(), shown))
                << "cut in a field " << field.width() << " px wide";
            // Column width() - 1 is the field's last, so the ink has to end before it: at column
            // 48 at most in a field 50 px wide.
            EXPECT_LT(right, field.width() - 1) << "runs into the frame";
        }
        for (QPushButton* button : all.buttons) {
            EXPECT_FALSE(caption.intersects(button->geometry())) << "lies on a button";
            EXPECT_FALSE(field.geometry().intersects(button->geometry())) << "field lies on a button";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, LanguageLayoutTest, ::testing::Values(8, 12, 22),
                         [](const auto& info) { return "S" + std::to_string(info.param); });

} // namespace
