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
    try {
        handler();
    } catch (const AppError& error) {
        show(error.message());
    } catch (const std::exception& error) {
        show(QString::fromLocal8Bit(error.what()));
    }
}

} // namespace tempovane
