#include "widgets/font_height_field.h"

#include <QEvent>
#include <QFontMetrics>

namespace tempovane {

FontHeightField::FontHeightField(QWidget* parent)
    : QLineEdit(parent)
{
}

int FontHeightField::heightForFont(const QFont& font)
{
    return QFontMetrics(font).height() + 8;
}

void FontHeightField::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        resize(width(), heightForFont(font()));
}

} // namespace tempovane
