#pragma once

#include "widgets/auto_size_label.h"
#include "widgets/click_tracker.h"

namespace tempovane {

// A caption that reports mouse clicks, for link captions.
class LinkLabel : public AutoSizeLabel {
    Q_OBJECT
public:
    using AutoSizeLabel::AutoSizeLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    ClickTracker m_clicks;
};

} // namespace tempovane
