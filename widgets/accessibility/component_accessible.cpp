// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "widgets/accessibility/component_accessible.h"

#include "widgets/accessibility/accessible_caption.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace tempovane {
namespace {

// The platform calls every line edit editable, whether read-only or
// disabled, knows a caption only beside its field in the same parent, and
// names a drop-down list by its selected entry on this desktop; a kind says
// otherwise. It offers the text, editing and value interfaces only where its
// kind has them.
class ComponentAccessible : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface,
                            public QAccessibleValueInterface {
public:
    // The kind is kept by reference, not copied, so it must outlive this object; constant tables
    // of static lifetime meet that.
    ComponentAccessible(QWidget& widget, const AccessibleKind& kind)
        : QAccessibleWidget(&widget, kind.role)
        , m_kind(kind)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The result travels as a void pointer, and each interface base sits at its own address
        // within the object. The cast to the exact base must therefore come first, or the caller
        // would use the wrong part of the object.
        if (type == QAccessible::TextInterface && m_kind.shown)
            return static_cast<QAccessibleTextInterface*>(this);
        // A disabled field still gets this interface while it is not read-only; replaceText()
        // refuses the change itself.
        if (type == QAccessible::EditableTextInterface && field() && !field()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface*>(this);
        // The value methods below dereference the kind's range without a check and rely on this
        // condition to keep callers without a range away.
        if (type == QAccessible::ValueInterface && m_kind.range)
            return static_cast<QAccessibleValueInterface*>(this);
        // Actions arrive this way: QAccessibleWidget is itself the action interface, so its answer
        // leads to the overrides of actionNames() and doAction() here.
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        // Order for a name: the accessible name set on the widget, then the kind's own function,
        // then the caption, then the platform. A kind with a name function ends the search there,
        // even when the function returns an empty string.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (m_kind.name)
                return m_kind.name(*widget());
            if (const QLabel* caption = accessibleCaptionOf(*widget()))
                return captionName(*caption);
        }
        if (t == QAccessible::Value && m_kind.shown)
            return m_kind.shown(*widget());
        if (t == QAccessible::Accelerator && m_kind.accelerator)
            return m_kind.accelerator(*widget());
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Runs after the platform has filled in its flags, so a kind can clear a flag as well as
        // set one.
        if (m_kind.adjustState)
            m_kind.adjustState(*widget(), state);
        return state;
    }

    AccessibleRelations relations(QAccessible::Relation match) const override
    {
        return controlRelations(*widget(), QAccessibleWidget::relations(match), match);
    }

    // childCount(), child() and indexOfChild() must agree: with a popup there is exactly one
    // child, at index 0, and the platform's children are not reported.
    int childCount() const override { return m_kind.popup ? 1 : QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override
    {
        if (!m_kind.popup)
            return QAccessibleWidget::child(index);
        return index == 0 ? QAccessible::queryAccessibleInterface(m_kind.popup(*widget())) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!m_kind.popup)
            return QAccessibleWidget::indexOfChild(child);
        // Matches by the object behind the interface, since the popup's interface need not be the
        // pointer that was passed in.
        return child && child->object() == m_kind.popup(*widget()) ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        return m_kind.popup ? nullptr : QAccessibleWidget::childAt(x, y);
    }

    QStringList actionNames() const override
    {
        QStringList names;
        for (const AccessibleAction& a : m_kind.actions)
            names << a.name();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override
    {
        // The kind's actions are looked up first, so one that shares a name with a platform action
        // replaces it. An unknown name goes on to the platform.
        if (const AccessibleAction* a = action(name))
            a->run(*widget());
        else
            QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString& name) const override
    {
        const AccessibleAction* a = action(name);
        return a ? a->keys(*widget()) : QAccessibleWidget::keyBindingsForAction(name);
    }

    // Text: a line edit's is selected and pointed into as the line edit is;
    // any other is read whole, the caret at its start.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // A line edit has at most one selection, so only index 0 can exist; for other indexes both
        // offsets stay 0.
        if (const QLineEdit* f = field(); f && selectionIndex == 0 && f->hasSelectedText()) {
            *startOffset = f->selectionStart();
            *endOffset = f->selectionEnd();
        }
    }
    int selectionCount() const override { return field() && field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (QLineEdit* f = field(); f && selectionIndex == 0)
            f->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        // Offsets come as start and exclusive end, while QLineEdit wants start and length: 2 to 5
        // becomes setSelection(2, 3).
        if (QLineEdit* f = field(); f && selectionIndex == 0)
            f->setSelection(startOffset, endOffset - startOffset);
    }

    int cursorPosition() const override { return field() ? field()->cursorPosition() : 0; }
    void setCursorPosition(int position) override
    {
        if (QLineEdit* f = field())
            f->setCursorPosition(position);
    }

    QString text(int startOffset, int endOffset) const override
    {
        return shownText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shownText().size()); }

    QRect characterRect(int offset) const override
    {
        const QLineEdit* f = field();
        const QString text = shownText();
        // The offset just past the last character has no rectangle either, as no character stands
        // there.
        if (!f || offset < 0 || offset >= text.size())
            return {};
        const QFontMetrics metrics(f->font());
        const QRect contents = f->contentsRect();
        // The left edge is the width of the text before the character. It is worked out in the
        // field's own coordinates, then mapped, because accessibility rectangles are in screen
        // coordinates.
        const int left = contents.left() + metrics.horizontalAdvance(text.left(offset));
        const QRect local(left, contents.top(), metrics.horizontalAdvance(text.at(offset)), contents.height());
        return QRect(f->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        QLineEdit* f = field();
        return f ? f->cursorPositionAt(f->mapFromGlobal(point)) : -1;
    }

    // A line edit scrolls to keep its cursor in view, so moving the cursor to the start index
    // brings that place into sight.
    void scrollToSubstring(int startIndex, int) override { setCursorPosition(startIndex); }
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        // No formatting is reported: the whole text counts as one run with empty attributes.
        return {};
    }

    // Editable text: changes only what the user could change by typing.
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, {}); }
    // An insertion is the replacement of an empty range, so it shares the check and the clamping
    // in replaceText().
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        // Asked on every call, because a client may still hold the interface after the field has
        // become disabled or read-only.
        if (!isEditable())
            return;
        QLineEdit* f = field();
        // Takes text(), not the displayed text, so that the placeholder characters of a password
        // field are never written back as content.
        QString changed = f->text();
        startOffset = std::clamp(startOffset, 0, int(changed.size()));
        // Clamped against the start that was just clamped, so the length is never negative. In
        // "12:30", 3 to 9 becomes 3 to 5 and replaces two characters; an end before the start
        // turns into a plain insertion.
        endOffset = std::clamp(endOffset, startOffset, int(changed.size()));
        changed.replace(startOffset, endOffset - startOffset, text);
        f->setText(changed);
        // setText() leaves the cursor at the end of the field; this puts it right behind the new
        // text, as typing would.
        f->setCursorPosition(startOffset + int(text.size()));
    }

    // Value: one set this way is clamped into the range, as one the program sets.
    QVariant currentValue() const override { return m_kind.range->current(*widget()); }
    void setCurrentValue(const QVariant& value) override
    {
        // isEditable() requires a line edit, so a range on another sort of widget could be read
        // but not set.
        if (isEditable())
            m_kind.range->set(*widget(), value.toDouble());
    }
    QVariant maximumValue() const override { return m_kind.range->maximum(*widget()); }
    QVariant minimumValue() const override { return m_kind.range->minimum(*widget()); }
    QVariant minimumStepSize() const override { return 1; }

private:
    const AccessibleAction* action(const QString& name) const
    {
        // Names are compared as the strings the platform's name functions return, the same ones
        // actionNames() hands out. The pointer returned leads into the kind's own table.
        const auto found = std::ranges::find_if(m_kind.actions, [&name](const auto& a) { return a.name() == name; });
        return found == m_kind.actions.end() ? nullptr : &*found;
    }

    QString shownText() const { return m_kind.shown ? m_kind.shown(*widget()) : QString(); }
    // The line edit whose text this is, if it is one's.
    QLineEdit* field() const { return m_kind.shown ? qobject_cast<QLineEdit*>(widget()) : nullptr; }
    // The same rule by which the field kinds report the editable state; the two should change
    // together.
    bool isEditable() const { return field() && field()->isEnabled() && !field()->isReadOnly(); }

    const AccessibleKind& m_kind;
};

} // namespace

// The new object belongs to the caller. When an accessibility factory returns it, QAccessible's
// cache takes it over.
QAccessibleInterface* newComponentAccessible(QWidget& widget, const AccessibleKind& kind)
{
    return new ComponentAccessible(widget, kind);
}

} // namespace tempovane
