// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "ui/error_display.h"

#include "core/app_error.h"
#include "ui/application_title.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

namespace tempovane {

// Turns a failed handler into a message for the user. guard() runs the handler through
// failureOf(), which makes text of the exception, and passes that to show(). The text becomes a
// modal box or, once stopWaitingForClicks() has set m_stopped, a line on standard error. The title
// is held by reference and must outlive this object.
ErrorDisplay::ErrorDisplay(const ApplicationTitle& title)
    : m_title(title)
{
}

QString ErrorDisplay::withFullStop(const QString& message)
{
    // Compared by character code: "Disk full" gains a stop, "Stop!" does not, as '!' sorts below
    // '.'.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

namespace {

void writeToStandardError(const QString& text)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(text));
    std::fflush(stderr);
}

} // namespace

void ErrorDisplay::show(const QString& message)
{
    if (m_showing)
        m_showing();
    if (m_stopped) {
        writeToStandardError(withFullStop(message));
        return;
    }
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner)
        owner = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, m_title.text(), withFullStop(message), QMessageBox::Ok, owner);
    box.setWindowModality(Qt::ApplicationModal);
    // exec() runs a nested event loop, so stopWaitingForClicks() can be called while this box is
    // up and finds it here.
    m_openBoxes.append(&box);
    box.exec();
    m_openBoxes.removeAll(&box);
}

void ErrorDisplay::stopWaitingForClicks()
{
    m_stopped = true;
    for (const QPointer<QMessageBox>& box : std::as_const(m_openBoxes)) {
        if (box) {
            writeToStandardError(box->text());
            // The box leaves the list only when its exec() returns in show(), after this loop.
            box->done(QMessageBox::Ok);
        }
    }
}

void ErrorDisplay::guard(const std::function<void()>& handler)
{
    if (const auto failure = failureOf(handler))
        show(*failure);
}

std::optional<QString> ErrorDisplay::failureOf(const std::function<void()>& handler)
{
    // Exceptions of other types pass through to the caller.
    try {
        handler();
    } catch (const AppError& error) {
        return error.message();
    } catch (const std::exception& error) {
        return QString::fromLocal8Bit(error.what());
    }
    return std::nullopt;
}

} // namespace tempovane
