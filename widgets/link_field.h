#pragma once

#include "widgets/click_tracker.h"

#include <QLineEdit>

namespace tempovane {

// A single-line field that reports clicks and double-clicks, for a link
// shown as a line of text.
class LinkField : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

signals:
    void clicked();
    void doubleClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    ClickTracker m_clicks;
};

} // namespace tempovane
