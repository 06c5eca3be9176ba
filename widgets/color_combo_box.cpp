// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "widgets/color_combo_box.h"

#include "widgets/accessibility/accessibility.h"
#include "widgets/design_scale.h"
#include "widgets/system_colors.h"

#include <QPainter>
#include <QStyledItemDelegate>
#include <QStylePainter>

namespace tempovane {

namespace {

// Shows colours as a swatch and a name, and keeps the current colour in m_value. The constructor
// stores each entry's colour as an int under ColorRole; setValue looks the entry up by it, and the
// index handler reads it back when the selection moves. The list's rows, through
// ColorEntryDelegate, and the closed box, through paintEvent, share paintEntry, so a change there
// alters both.
constexpr int ColorRole = Qt::UserRole;

void paintEntry(QPainter& painter, const QRect& item, const QColor& swatch, const QString& name,
                const QColor& outline, const QColor& textColor, const QFont& font, const QWidget& widget)
{
    const auto px = [&widget](int designed) { return scaledToScreen(widget, designed); };
    // This QRect constructor takes inclusive corners, hence the minus one: at 96 dpi the frame
    // covers offsets 2 to 23, which is 22 pixels.
    const QRect frame(QPoint(item.left() + px(ColorComboBox::SwatchLeft), item.top() + px(2)),
                      QPoint(item.left() + px(ColorComboBox::SwatchRight) - 1, item.bottom() - px(2)));
    // With a one-pixel line, fewer than three rows leave no room for swatch between the upper and
    // lower outline; the name is still drawn.
    if (frame.height() >= 3) {
        const int line = px(1);
        // The outline is a filled block that the swatch then covers except for its rim.
        painter.fillRect(frame, outline);
        painter.fillRect(frame.adjusted(line, line, -line, -line), swatch);
    }
    const QRect textRect(QPoint(item.left() + px(ColorComboBox::TextLeft), item.top()), item.bottomRight());
    painter.setFont(font);
    painter.setPen(textColor);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, name);
}

class ColorEntryDelegate : public QStyledItemDelegate {
public:
    // The box is also the delegate's parent and deletes it, so the reference in m_box stays good
    // while the delegate is in use.
    explicit ColorEntryDelegate(QWidget* box)
        : QStyledItemDelegate(box)
        , m_box(*box)
    {
    }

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
                   palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text), option.font,
                   m_box);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const int textWidth = option.fontMetrics.horizontalAdvance(index.data(Qt::DisplayRole).toString());
        // Replaces the base width, which leaves out the swatch column: at 96 dpi a name 50 pixels
        // wide asks for 28 + 50 + 4 = 82.
        size.setWidth(scaledToScreen(m_box, ColorComboBox::TextLeft) + textWidth + scaledToScreen(m_box, 4));
        size.setHeight(std::max(size.height(), option.fontMetrics.height() + 4));
        return size;
    }

private:
    const QWidget& m_box;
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
        // The first two characters of the identifier are dropped, like the "cl" of clBtnFace.
        addItem(QString::fromLatin1(entry.name).mid(2), QVariant::fromValue(int(entry.value)));
    }
    // Adding an entry to an empty box selects it; this puts the starting colour in its place
    // before the handlers are connected.
    setValue(clBtnFace);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Index -1 leaves m_value alone, or setValue would lose a colour that no entry holds.
        if (index >= 0)
            m_value = TColor(itemData(index, ColorRole).toInt());
    });
    // QComboBox reports mouse picks and keyboard or wheel moves of the closed
    // box as activated, and programmatic changes never.
    connect(this, &QComboBox::activated, this, &ColorComboBox::picked);
}

void ColorComboBox::setValue(TColor color)
{
    // Set here as well as in the handler, because going from one unlisted colour to another keeps
    // the index at -1 and sends no signal.
    m_value = color;
    setCurrentIndex(findData(QVariant::fromValue(int(color)), ColorRole));
}

QSize ColorComboBox::sizeHint() const
{
    return QComboBox::sizeHint() + QSize(scaledToScreen(*this, TextLeft), 0);
}

QSize ColorComboBox::minimumSizeHint() const
{
    return QComboBox::minimumSizeHint() + QSize(scaledToScreen(*this, TextLeft), 0);
}

void ColorComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Text and icon are blanked so that the style draws the bare box and paintEntry alone supplies
    // the contents.
    option.currentText.clear();
    option.currentIcon = QIcon();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const int index = currentIndex();
    if (index < 0)
        return;
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Normal : QPalette::Disabled;
    // Keeps a long name from running over the arrow.
    painter.setClipRect(field);
    paintEntry(painter, field, toQColor(m_value, palette()), itemText(index),
               palette().color(group, QPalette::WindowText), palette().color(group, QPalette::ButtonText), font(),
               *this);
}

} // namespace tempovane
