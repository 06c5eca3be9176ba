#include "widgets/color_combo_box.h"

#include "widgets/accessibility.h"
#include "widgets/system_colors.h"

#include <QPainter>
#include <QStyledItemDelegate>
#include <QStylePainter>

namespace tempovane {

namespace {

constexpr int ColorRole = Qt::UserRole;

void paintEntry(QPainter& painter, const QRect& item, const QColor& swatch, const QString& name,
                const QColor& outline, const QColor& textColor, const QFont& font)
{
    const QRect frame(QPoint(item.left() + ColorComboBox::SwatchLeft, item.top() + 2),
                      QPoint(item.left() + ColorComboBox::SwatchRight - 1, item.bottom() - 2));
    if (frame.height() >= 3) {
        painter.fillRect(frame, outline);
        painter.fillRect(frame.adjusted(1, 1, -1, -1), swatch);
    }
    const QRect textRect(QPoint(item.left() + ColorComboBox::TextLeft, item.top()), item.bottomRight());
    painter.setFont(font);
    painter.setPen(textColor);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, name);
}

class ColorEntryDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QPalette& palette = option.palette;
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette::ColorGroup group =
            option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        painter->save();
        painter->fillRect(option.rect, palette.color(group, selected ? QPalette::Highlight : QPalette::Base));
        const auto color = TColor(index.data(ColorRole).toInt());
        paintEntry(*painter, option.rect, toQColor(color, palette), index.data(Qt::DisplayRole).toString(),
                   palette.color(group, QPalette::WindowText),
                   palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text), option.font);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const int textWidth = option.fontMetrics.horizontalAdvance(index.data(Qt::DisplayRole).toString());
        size.setWidth(ColorComboBox::TextLeft + textWidth + 4);
        size.setHeight(std::max(size.height(), option.fontMetrics.height() + 4));
        return size;
    }
};

} // namespace

ColorComboBox::ColorComboBox(QWidget* parent)
    : QComboBox(parent)
{
    exposeComponentsToAccessibility();
    setEditable(false);
    setItemDelegate(new ColorEntryDelegate(this));
    for (int i = 0; i < PlainColorCount; ++i) {
        const ColorIdentifier& entry = ColorIdentifiers[i];
        addItem(QString::fromLatin1(entry.name).mid(2), QVariant::fromValue(int(entry.value)));
    }
    setValue(clBtnFace);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            m_value = TColor(itemData(index, ColorRole).toInt());
    });
    // QComboBox reports mouse picks and keyboard or wheel moves of the closed
    // box as activated, and programmatic changes never.
    connect(this, &QComboBox::activated, this, &ColorComboBox::picked);
}

void ColorComboBox::setValue(TColor color)
{
    m_value = color;
    setCurrentIndex(findData(QVariant::fromValue(int(color)), ColorRole));
}

QSize ColorComboBox::sizeHint() const
{
    return QComboBox::sizeHint() + QSize(TextLeft, 0);
}

QSize ColorComboBox::minimumSizeHint() const
{
    return QComboBox::minimumSizeHint() + QSize(TextLeft, 0);
}

void ColorComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const int index = currentIndex();
    if (index < 0)
        return;
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Normal : QPalette::Disabled;
    painter.setClipRect(field);
    paintEntry(painter, field, toQColor(m_value, palette()), itemText(index),
               palette().color(group, QPalette::WindowText), palette().color(group, QPalette::ButtonText), font());
}

} // namespace tempovane
