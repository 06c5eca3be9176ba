#include "platform/secret_panel.h"

#include <QMouseEvent>

namespace tempovane {

SecretPanel::SecretPanel(QWidget* parent)
    : QWidget(parent)
{
}

void SecretPanel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    event->accept();
}

void SecretPanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    // A click is a press and a release on the panel; the release that ends a
    // double click is not a second click.
    const bool wasPressed = m_pressed;
    m_pressed = false;
    event->accept();
    if (wasPressed && rect().contains(event->position().toPoint()))
        emit clicked();
}

void SecretPanel::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_pressed = false;
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

} // namespace tempovane
