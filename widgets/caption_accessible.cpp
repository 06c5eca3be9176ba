/*
 * Presents AutoSizeLabel captions to assistive technology as read-only static text. The factory
 * matches on the class name and wraps the label; the wrapper supplies name and state and leaves
 * the rest to ControlAccessible.
 */
#include "widgets/caption_accessible.h"

#include "widgets/auto_size_label.h"
#include "widgets/control_accessible.h"

namespace tempovane {
namespace {

class CaptionAccessible : public ControlAccessible {
public:
    explicit CaptionAccessible(QLabel* caption)
        : ControlAccessible(caption, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // The label's text serves as the name only while no accessible name is set.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<QLabel*>(widget())->text();
        return ControlAccessible::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = ControlAccessible::state();
        state.readOnly = true;
        return state;
    }
};

} // namespace

QAccessibleInterface* captionAccessible(const QString& className, QObject* object)
{
    // A matching name means the object is an AutoSizeLabel or derived from it, which the cast
    // relies on.
    if (className == QLatin1String(AutoSizeLabel::staticMetaObject.className()))
        return new CaptionAccessible(static_cast<AutoSizeLabel*>(object));
    return nullptr;
}

} // namespace tempovane
