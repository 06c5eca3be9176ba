/*
 * Describes a line edit to assistive technology both as a widget and as a text with a caret and a
 * selection. Nothing is cached here: each query reads the field, so a change of text or of the
 * read-only flag shows in the next answer. Offsets count characters from the start of the text,
 * and positions on screen are converted to and from the field's own coordinates.
 */
#include "widgets/read_only_field_accessible.h"

#include "widgets/font_height_field.h"

#include <QAccessibleWidget>
#include <QFontMetrics>

namespace tempovane {
namespace {

// The platform's line edit interface calls every line edit editable, read-only
// or not; this one tells the two apart and offers the text for reading.
class ReadOnlyFieldAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ReadOnlyFieldAccessible(QLineEdit* field)
        : QAccessibleWidget(field, QAccessible::EditableText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Clients reach the text functions through this cast. The pointer must be converted to the
        // second base class before it becomes a void pointer, or it would point at the wrong part
        // of the object.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return field()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = field()->isReadOnly();
        state.editable = !field()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // A line edit has at most one selection, at index 0; other indexes keep the empty range 0
        // to 0.
        if (selectionIndex == 0 && field()->hasSelectedText()) {
            *startOffset = field()->selectionStart();
            *endOffset = field()->selectionEnd();
        }
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    // With room for one selection, adding a range replaces the present one.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            field()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        // QLineEdit wants a start and a length, so offsets 2 to 5 become start 2, length 3.
        if (selectionIndex == 0)
            field()->setSelection(startOffset, endOffset - startOffset);
    }

    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }

    QString text(int startOffset, int endOffset) const override
    {
        return field()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(field()->text().size()); }

    QRect characterRect(int offset) const override
    {
        const QString text = field()->text();
        // The offset just past the last character is a valid caret position but has no character,
        // so it gets an empty rectangle.
        if (offset < 0 || offset >= text.size())
            return {};
        const QFontMetrics metrics(field()->font());
        const QRect contents = field()->contentsRect();
        const int left = contents.left() + metrics.horizontalAdvance(text.left(offset));
        const QRect local(left, contents.top(), metrics.horizontalAdvance(text.at(offset)), contents.height());
        return QRect(field()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        // This is a caret position between characters, so it can equal the text's length.
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }

    // Moving the caret is what brings the place into view, so the caret stays there afterwards.
    void scrollToSubstring(int startIndex, int) override { field()->setCursorPosition(startIndex); }
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        // The whole text is reported as one run without formatting.
        return {};
    }

private:
    QLineEdit* field() const { return static_cast<QLineEdit*>(widget()); }
};

} // namespace

QAccessibleInterface* readOnlyFieldAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String(FontHeightField::staticMetaObject.className()))
        return new ReadOnlyFieldAccessible(static_cast<FontHeightField*>(object));
    return nullptr;
}

} // namespace tempovane
