#include "ui/error_display.h"

#include "core/app_error.h"
#include "ui/application_title.h"

#include <QApplication>
#include <QMessageBox>

namespace tempovane {

ErrorDisplay::ErrorDisplay(const ApplicationTitle& title)
    : m_title(title)
{
}

QString ErrorDisplay::withFullStop(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void ErrorDisplay::show(const QString& message)
{
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner)
        owner = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, m_title.text(), withFullStop(message), QMessageBox::Ok, owner);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void ErrorDisplay::guard(const std::function<void()>& handler)
{
    if (const auto failure = failureOf(handler))
        show(*failure);
}

std::optional<QString> ErrorDisplay::failureOf(const std::function<void()>& handler)
{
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
