// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "platform/resize_steps.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace tempovane {
namespace {

// The widget hands its base size to its native window only when it changes,
// not as the native window is made: this gives it as the window is shown,
// which is after the native window is made and before it is mapped.
class BaseSizeAtCreation : public QObject {
public:
    static constexpr char Name[] = "tempovane-base-size-at-creation";

    explicit BaseSizeAtCreation(QWidget& window)
        : QObject(&window)
        , m_window(window)
    {
        setObjectName(Name);
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window && event->type() == QEvent::Show && m_window.windowHandle())
            m_window.windowHandle()->setBaseSize(m_window.baseSize());
        return false;
    }

private:
    QWidget& m_window;
};

} // namespace

void countResizeStepsFromOwnSize(QWidget& window)
{
    if (!window.findChild<QObject*>(QLatin1String(BaseSizeAtCreation::Name), Qt::FindDirectChildrenOnly))
        new BaseSizeAtCreation(window);
    window.setBaseSize(window.size());
    if (QWindow* handle = window.windowHandle())
        handle->setBaseSize(window.size());
}

} // namespace tempovane
