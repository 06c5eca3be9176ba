// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "ui/application_title.h"
#include "ui/error_display.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryFile>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

using namespace tempovane;

namespace {

// What the code under test writes to the standard error stream meanwhile.
class CapturedStandardError {
public:
    CapturedStandardError()
    {
        // The file has to be open before handle() can give a descriptor for dup2 to copy onto
        // standard error.
        m_file.open();
        // Text still buffered from before the capture goes to the real stream here; without this
        // it would turn up in the file.
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        ::dup2(m_file.handle(), STDERR_FILENO);
    }
    ~CapturedStandardError() { restore(); }
    QString text()
    {
        restore();
        // Reading through a second QFile starts at the first byte, whereas the descriptor in
        // m_file shares its offset with the writes and stands at their end.
        QFile file(m_file.fileName());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    void restore()
    {
        // Both text() and the destructor come here; -1 marks the stream as already put back.
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }
    QTemporaryFile m_file;
    int m_saved = -1;
};

TEST(ErrorDisplay, AtTheEndOfTheSessionABoxThatIsUpClosesAndNoLaterOneWaits)
{
    ApplicationTitle title(QStringLiteral("Tempovane"));
    ErrorDisplay errors(title);
    CapturedStandardError captured;
    bool boxWasUp = false;
    // A zero timer fires only when an event loop runs, so this reaches the box while the first
    // show() waits on it.
    QTimer::singleShot(0, [&] {
        boxWasUp = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr;
        errors.stopWaitingForClicks();
    });

    errors.show(QStringLiteral("Failed to set data for 'date'"));
    errors.show(QStringLiteral("Failed to set data for 'Flags'"));

    EXPECT_TRUE(boxWasUp);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    const QString written = captured.text();
    EXPECT_TRUE(written.contains(QStringLiteral("Failed to set data for 'date'\n"))) << written.toStdString();
    EXPECT_TRUE(written.contains(QStringLiteral("Failed to set data for 'Flags'\n"))) << written.toStdString();
}

} // namespace
