/*
 * Presents line edits and spin fields to assistive technology as text, with the spin fields adding
 * a numeric value and step actions. Reads go straight to the live widget, so there is no state
 * here to keep in step with it. Text edits all end in replaceText, which checks that the user
 * could type there; setting a spin value makes the same check. What a class does not handle it
 * passes to its base, and the factory at the end picks the class by name.
 */
#include "widgets/field_accessible.h"

#include "widgets/control_accessible.h"
#include "widgets/spin_edit.h"

#include <QFontMetrics>

#include <algorithm>

namespace tempovane {
namespace {

// The platform's line edit interface calls every line edit editable, whether
// read-only or disabled, and knows a caption only beside the field in the
// same parent; this one knows both.
class FieldAccessible : public ControlAccessible,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
public:
    // The role is a parameter so that the spin field can reuse this class under its own role.
    explicit FieldAccessible(QLineEdit* field, QAccessible::Role role = QAccessible::EditableText)
        : ControlAccessible(field, role)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Each interface is a separate base with its own address, so the void pointer must come
        // from a cast to the very type asked for.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        // A disabled field still hands this out, as it may be enabled later; replaceText checks
        // again at the time of each edit.
        if (type == QAccessible::EditableTextInterface && !field()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return ControlAccessible::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        // The displayed text, not the stored one, so a password field gives its mask characters.
        if (t == QAccessible::Value)
            return field()->displayText();
        return ControlAccessible::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = ControlAccessible::state();
        state.readOnly = field()->isReadOnly();
        state.editable = isEditable();
        state.selectableText = true;
        return state;
    }

    // Text
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // A line edit has at most one selection, so any index but 0 reports an empty range.
        if (selectionIndex == 0 && field()->hasSelectedText()) {
            *startOffset = field()->selectionStart();
            *endOffset = field()->selectionEnd();
        }
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    // There is no second selection to add, so this replaces the current one.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            field()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        // The interface gives an end offset while QLineEdit wants a length: 3 to 7 becomes start
        // 3, length 4.
        if (selectionIndex == 0)
            field()->setSelection(startOffset, endOffset - startOffset);
    }

    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }

    QString text(int startOffset, int endOffset) const override
    {
        return field()->displayText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(field()->displayText().size()); }

    QRect characterRect(int offset) const override
    {
        const QString text = field()->displayText();
        // The position after the last character is valid for the cursor but has no character, so
        // it gives an empty rectangle.
        if (offset < 0 || offset >= text.size())
            return {};
        const QFontMetrics metrics(field()->font());
        const QRect contents = field()->contentsRect();
        const int left = contents.left() + metrics.horizontalAdvance(text.left(offset));
        const QRect local(left, contents.top(), metrics.horizontalAdvance(text.at(offset)), contents.height());
        // Assistive technology works in screen coordinates; offsetAtPoint converts the other way.
        return QRect(field()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }

    // A line edit scrolls to keep its cursor in view, so moving the cursor does the scrolling, and
    // the cursor stays there.
    void scrollToSubstring(int startIndex, int) override { field()->setCursorPosition(startIndex); }
    // Reports the whole text as one run without attributes, whatever offset was asked for.
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // Editable text: changes only what the user could change by typing.
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    // Deleting is a replacement by nothing and inserting a replacement of an empty range, so the
    // check and the clamping here serve all three.
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        if (!isEditable())
            return;
        QString changed = field()->text();
        // The start is clamped first because it is the lower bound for the end. In a text of 5
        // characters, the range 8 to 2 becomes 5 to 5, and the new text is appended.
        startOffset = std::clamp(startOffset, 0, int(changed.size()));
        endOffset = std::clamp(endOffset, startOffset, int(changed.size()));
        changed.replace(startOffset, endOffset - startOffset, text);
        field()->setText(changed);
        // setText leaves the cursor at the end, so it is put back after the new text: inserting
        // "ab" at 3 leaves it at 5.
        field()->setCursorPosition(startOffset + int(text.size()));
    }

protected:
    // The cast holds because the constructor takes nothing but a QLineEdit.
    QLineEdit* field() const { return static_cast<QLineEdit*>(widget()); }
    bool isEditable() const { return field()->isEnabled() && !field()->isReadOnly(); }
};

// A spin field is still a text field: this adds the value interface and two actions, and leaves
// the text side to FieldAccessible.
class SpinFieldAccessible : public FieldAccessible, public QAccessibleValueInterface {
public:
    explicit SpinFieldAccessible(SpinEdit* spin)
        : FieldAccessible(spin, QAccessible::SpinBox)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return FieldAccessible::interface_cast(type);
    }

    // A value set this way is clamped into the range, as one the program sets.
    QVariant currentValue() const override { return spin()->value(); }
    void setCurrentValue(const QVariant& value) override
    {
        if (isEditable())
            spin()->setValue(value.toDouble());
    }
    QVariant maximumValue() const override { return spin()->maximum(); }
    QVariant minimumValue() const override { return spin()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }

    QStringList actionNames() const override
    {
        return QStringList{increaseAction(), decreaseAction()} + FieldAccessible::actionNames();
    }
    void doAction(const QString& action) override
    {
        // A disabled field ignores the inherited actions too, not just the stepping.
        if (!spin()->isEnabled())
            return;
        if (action == increaseAction())
            spin()->stepUp();
        else if (action == decreaseAction())
            spin()->stepDown();
        else
            FieldAccessible::doAction(action);
    }
    // These only tell the user which keys do the same; no key is handled here.
    QStringList keyBindingsForAction(const QString& action) const override
    {
        if (action == increaseAction())
            return {QStringLiteral("Up")};
        if (action == decreaseAction())
            return {QStringLiteral("Down")};
        return FieldAccessible::keyBindingsForAction(action);
    }

private:
    SpinEdit* spin() const { return static_cast<SpinEdit*>(widget()); }
};

} // namespace

QAccessibleInterface* fieldAccessible(const QString& className, QObject* object)
{
    // Qt asks with the most derived class name first and then with each base's, so a spin field is
    // recognised before its QLineEdit base is reached. The name also vouches for the static cast.
    if (className == QLatin1String(SpinEdit::staticMetaObject.className()))
        return new SpinFieldAccessible(static_cast<SpinEdit*>(object));
    // A subclass of QLineEdit that was not answered under its own name gets the plain field
    // interface here.
    if (className == QLatin1String(QLineEdit::staticMetaObject.className()))
        return new FieldAccessible(static_cast<QLineEdit*>(object));
    return nullptr;
}

} // namespace tempovane
