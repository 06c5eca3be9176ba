// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "support/memory_registry.h"
#include "support/mouse.h"
#include "support/program_windows.h"
#include "ui/platform_choice.h"
#include "ui/shell_open.h"
#include "widgets/link_field.h"
#include "widgets/link_label.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QThread>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

using namespace tempovane;

// GoogleTest finds this overload by argument-dependent lookup, which searches the namespace of
// QString. It therefore has to stay outside the unnamed namespace below, or failed comparisons
// would not print the text as a quoted string.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// A stand-in for the desktop's opener, first on PATH, that appends one line
// per call to a file: the number of its arguments, then each argument after a tab.
class StandInOpener {
public:
    StandInOpener()
        : m_savedPath(qgetenv("PATH"))
    {
        const QString script = m_folder.filePath(QStringLiteral("xdg-open"));
        QFile file(script);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n"
                   "line=\"$#\"\n"
                   "for argument in \"$@\"; do line=\"$line\t$argument\"; done\n"
                   "printf '%s\\n' \"$line\" >> '"
                   + callsPath().toUtf8() + "'\n"
                   "printf '%s\\n' \"${QT_XCB_NO_MITSHM-unset}\" > '"
                   + drawingChoicePath().toUtf8() + "'\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        putFirstOnPath(m_folder.path());
    }
    ~StandInOpener() { qputenv("PATH", m_savedPath); }

    // Takes the stand-in off PATH, leaving a folder without any opener. The
    // stand-in stays where it was: a call that still reaches it (an opener
    // found once and kept) is seen.
    void removeFromPath() { qputenv("PATH", m_empty.path().toUtf8()); }

    QString callsPath() const { return m_folder.filePath(QStringLiteral("calls")); }
    // What the last call found in QT_XCB_NO_MITSHM ("unset" if nothing).
    QString drawingChoicePath() const { return m_folder.filePath(QStringLiteral("drawing_choice")); }
    QString folder() const { return m_folder.path(); }

    // The calls so far, each as its list of arguments.
    QList<QStringList> calls() const
    {
        QList<QStringList> result;
        QFile file(callsPath());
        // The script creates the file at its first call, so a file that cannot be opened counts as
        // no calls and not as a failure.
        if (!file.open(QIODevice::ReadOnly))
            return result;
        // Skipping empty parts drops the piece after the last newline. A call without arguments
        // still leaves the line "0" and is not lost.
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
            QStringList fields = line.split(u'\t');
            const int count = fields.takeFirst().toInt();
            // The count exposes an argument that itself holds a tab: "1", "a", "b" would be two
            // fields against a count of one.
            EXPECT_EQ(count, fields.size()) << line.toStdString();
            result.append(fields);
        }
        return result;
    }

    // The opener runs detached, started before the call that opens returns:
    // once no stand-in runs any more, every call made so far has been
    // written, the unexpected ones too. Waits up to five seconds for the
    // expected calls, which a fault may never make.
    QList<QStringList> waitForCalls(int expected) const
    {
        QElapsedTimer timer;
        timer.start();
        // The processes are looked at before the file: a script found to have ended has already
        // written its line, so the read that follows sees it. With 0 expected, the wait lasts only
        // as long as a script runs. After the time limit the calls so far are returned, and the
        // caller's comparison fails.
        while ((running() || calls().size() < expected) && timer.elapsed() < 5000)
            QThread::msleep(5);
        return calls();
    }

private:
    // Whether a process runs the stand-in: its command line names the script.
    bool running() const
    {
        // The kernel starts a script through its interpreter with the script's path as an
        // argument, so the full path appears in the command line. The temporary folder makes it
        // unique, and a real opener running on the same machine is not mistaken for it.
        const QByteArray script = m_folder.filePath(QStringLiteral("xdg-open")).toUtf8();
        for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(entry));
            // Processes are the entries named by a number. One may end between the listing and the
            // opening; the open then fails and the entry is skipped.
            if (entry.front().isDigit() && commandLine.open(QIODevice::ReadOnly)
                && commandLine.readAll().contains(script))
                return true;
        }
        return false;
    }

    void putFirstOnPath(const QString& folder)
    {
        // The old search path stays behind the folder, so other programs are still found.
        qputenv("PATH", (folder + u':').toUtf8() + m_savedPath);
    }

    QByteArray m_savedPath;
    QTemporaryDir m_folder;
    QTemporaryDir m_empty;
};

class OpenAddressTest : public ::testing::Test {
protected:
    StandInOpener opener;
};

TEST_F(OpenAddressTest, AddressReachesTheOpenerAsOneUnchangedArgument)
{
    // The path is absolute, so a touch command run out of an address would leave its file here
    // whatever the working directory.
    const QString marker = opener.folder() + QStringLiteral("/ran");
    const QStringList addresses{
        QStringLiteral("https://www.example.org/tempovane/"),
        QStringLiteral("mailto:tempovane@example.org"),
        QStringLiteral("https://www.example.org/a page with  spaces "),
        QStringLiteral("https://www.example.org/?q=\"double\"&r='single'"),
        QStringLiteral("https://www.example.org/;touch ") + marker + QStringLiteral(";"),
        QStringLiteral("https://www.example.org/$(touch ") + marker + QStringLiteral(")`touch ") + marker
            + QStringLiteral("`"),
    };
    QList<QStringList> expected;
    for (const QString& address : addresses) {
        OpenAddress(address);
        expected.append(QStringList{address});
        // Waiting after each address fixes the order of the record; detached scripts started
        // together could write in any order.
        ASSERT_EQ(opener.waitForCalls(expected.size()), expected);
    }
    EXPECT_FALSE(QFile::exists(marker)) << "nothing in an address was run";
}

TEST_F(OpenAddressTest, WithoutAnOpenerNothingHappens)
{
    const QString first = QStringLiteral("https://www.example.org/first");
    OpenAddress(first);
    ASSERT_EQ(opener.waitForCalls(1), QList<QStringList>({{first}}));

    opener.removeFromPath();
    EXPECT_NO_THROW(OpenAddress(QStringLiteral("https://www.example.org/second")));
    // The first call already satisfies the count, so this returns as soon as no script runs, and a
    // second record would make the lists differ.
    EXPECT_EQ(opener.waitForCalls(1), QList<QStringList>({{first}})) << "the opener is looked up at each call";
}

// The program's own drawing choice is not the opener's: a Qt program it
// starts draws as it would have.
TEST_F(OpenAddressTest, TheOpenerDoesNotInheritTheProgramsDrawingChoice)
{
    qunsetenv("QT_XCB_NO_MITSHM");
    const SharedMemoryDrawingChoice drawing;
    OpenAddress(QStringLiteral("https://www.example.org/"));
    ASSERT_EQ(opener.waitForCalls(1).size(), 1);
    QFile choice(opener.drawingChoicePath());
    ASSERT_TRUE(choice.open(QIODevice::ReadOnly));
    EXPECT_EQ(choice.readAll(), "unset\n");
    qunsetenv("QT_XCB_NO_MITSHM");
}

// The program's windows with the stand-in opener in place before any exists.
class LinksTest : public ::testing::Test {
protected:
    StandInOpener opener;
    // Members are built in the order they are declared: the registry has to exist before the
    // windows that are initialised from it, and it outlives them.
    MemoryRegistry registry;
    ProgramWindows windows{registry};
    TForm2& dialog = windows.dialog;
    TForm3& info = windows.info;

    void showDialog()
    {
        dialog.show();
        // Lets the pending show and layout events run, so that the captions have their final
        // places before a click is aimed at them.
        QApplication::processEvents();
    }

    LinkLabel& caption(const char* name)
    {
        auto* label = dialog.findChild<LinkLabel*>(QLatin1String(name));
        EXPECT_NE(label, nullptr) << name;
        return *label;
    }
};

TEST_F(LinksTest, ConfigureCaptionsOpenTheirAddressesOncePerClick)
{
    showDialog();
    const QString mailPrefix = QStringLiteral("E-Mail:  ");
    ASSERT_TRUE(caption("Label5").text().startsWith(mailPrefix));
    // The address is what follows the nine characters of the prefix: "E-Mail:  a@b" gives "a@b",
    // and the link is expected to open "mailto:a@b".
    const QString mailAddress = caption("Label5").text().mid(mailPrefix.size());

    const std::pair<const char*, QString> links[] = {
        {"Label4", caption("Label4").text()},
        {"Label5", QStringLiteral("mailto:") + mailAddress},
        {"Label6", caption("Label6").text()},
    };
    QList<QStringList> expected;
    for (const auto& [name, address] : links) {
        SCOPED_TRACE(name);
        LinkLabel& label = caption(name);
        EXPECT_FALSE(address.isEmpty());
        EXPECT_TRUE(label.font().underline());
        EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
        EXPECT_GE(label.width(), label.textExtent().width()) << "the whole caption takes clicks";
        clickOn(dialog, label);
        expected.append(QStringList{address});
        EXPECT_EQ(opener.waitForCalls(expected.size()), expected);
    }

    // The second click of a double-click is part of it, not another click.
    doubleClickOn(dialog, caption("Label4"));
    // Both presses of the double-click together add one call to the record.
    expected.append(QStringList{caption("Label4").text()});
    EXPECT_EQ(opener.waitForCalls(expected.size()), expected);
    EXPECT_TRUE(windows.errors.messages.isEmpty());
}

TEST_F(LinksTest, InformationLinkLineOpensOncePerClickAndAgainOnADoubleClick)
{
    EXPECT_TRUE(opener.waitForCalls(0).isEmpty()) << "creating the windows opens nothing";
    info.show();
    QApplication::processEvents();
    auto* line = info.findChild<LinkField*>(QStringLiteral("Edit1"));
    ASSERT_NE(line, nullptr);
    const QStringList call{info.linkAddress()};

    clickOn(info, *line);
    EXPECT_EQ(opener.waitForCalls(1), QList<QStringList>({call}));
    doubleClickOn(info, *line);
    // One call from the single click and two from the double-click make three; unlike the
    // captions, this field opens on the second press too.
    EXPECT_EQ(opener.waitForCalls(3), QList<QStringList>({call, call, call}));
}

TEST_F(LinksTest, FocusedLinksOpenOnEnterOrSpace)
{
    // Only the dialog is shown. The key events go straight to each link, so the field in the
    // information window can be tried while that window stays hidden.
    showDialog();
    auto* line = info.findChild<LinkField*>(QStringLiteral("Edit1"));
    ASSERT_NE(line, nullptr);
    struct Press {
        QWidget* link;
        Qt::Key key;
        QString address;
    };
    const Press presses[] = {
        {&caption("Label4"), Qt::Key_Return, caption("Label4").text()},
        {&caption("Label6"), Qt::Key_Space, caption("Label6").text()},
        {line, Qt::Key_Enter, info.linkAddress()},
    };
    QList<QStringList> expected;
    for (const Press& p : presses) {
        SCOPED_TRACE(p.link->objectName().toStdString());
        p.link->setFocus();
        // Key_Return is the main key and Key_Enter the one on the keypad, which comes with the
        // keypad modifier.
        QKeyEvent press(QEvent::KeyPress, p.key, p.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QApplication::sendEvent(p.link, &press);
        // A key event that a widget leaves unaccepted is passed on to its parent, where Enter
        // could trigger the dialog's default button.
        EXPECT_TRUE(press.isAccepted());
        expected.append(QStringList{p.address});
        EXPECT_EQ(opener.waitForCalls(expected.size()), expected);
    }
    EXPECT_TRUE(dialog.isVisible()) << "Enter on a link is not Enter on OK";
}

TEST_F(LinksTest, WithoutAnOpenerALinkClickDoesNothing)
{
    showDialog();
    clickOn(dialog, caption("Label4"));
    const QList<QStringList> before = opener.waitForCalls(1);
    // This click has to work first; otherwise the unchanged record below would prove nothing.
    ASSERT_EQ(before.size(), 1);

    opener.removeFromPath();
    clickOn(dialog, caption("Label4"));
    info.show();
    QApplication::processEvents();
    clickOn(info, *info.findChild<LinkField*>(QStringLiteral("Edit1")));
    EXPECT_EQ(opener.waitForCalls(1), before) << "the opener is looked up at each click";
    EXPECT_TRUE(windows.errors.messages.isEmpty());
    EXPECT_TRUE(dialog.isVisible());
}

} // namespace
