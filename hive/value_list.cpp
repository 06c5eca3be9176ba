/*
 * Keeps the values in a vector of slots, linked by index in order of arrival, with a hash from
 * folded name to slot index. Lookups use the hash and iteration follows the links, so adding and
 * removing must update both. A slot's index never changes, which keeps stored indexes good.
 */
#include "hive/value_list.h"

namespace tempovane {

namespace {

// Folds each UTF-16 unit alone, so letters outside the basic plane still differ by case.
QString foldedName(const QString& name)
{
    QString folded = name;
    for (QChar& c : folded)
        c = c.toCaseFolded();
    return folded;
}

} // namespace

const NamedValue* ValueList::find(const QString& name) const
{
    const auto position = m_positions.constFind(foldedName(name));
    return position == m_positions.cend() ? nullptr : &m_slots[*position].entry;
}

NamedValue* ValueList::find(const QString& name)
{
    const auto position = m_positions.constFind(foldedName(name));
    return position == m_positions.cend() ? nullptr : &m_slots[*position].entry;
}

void ValueList::set(const QString& name, const RegistryValue& value)
{
    const QString folded = foldedName(name);
    if (const auto position = m_positions.constFind(folded); position != m_positions.cend()) {
        m_slots[*position].entry.value = value;
        return;
    }
    const qsizetype at = qsizetype(m_slots.size());
    // Growth may move the entries: pointers from find or last don't outlive an added name.
    m_slots.push_back(Slot{NamedValue{name, value, {}, {}}, m_last, -1});
    if (m_last >= 0)
        m_slots[m_last].next = at;
    else
        m_first = at;
    m_last = at;
    m_positions.insert(folded, at);
}

bool ValueList::remove(const QString& name, QStringList& linesBeforeFirst)
{
    const auto position = m_positions.constFind(foldedName(name));
    if (position == m_positions.cend())
        return false;
    const qsizetype at = *position;
    m_positions.erase(position);
    // Removing slot 1 from 0, 1, 2 links 0 to 2 and back.
    Slot& slot = m_slots[at];
    (slot.previous >= 0 ? m_slots[slot.previous].entry.linesAfter : linesBeforeFirst) += slot.entry.linesAfter;
    (slot.previous >= 0 ? m_slots[slot.previous].next : m_first) = slot.next;
    (slot.next >= 0 ? m_slots[slot.next].previous : m_last) = slot.previous;
    // Emptied, not erased: erasing would shift the later indexes.
    slot = Slot{};
    return true;
}

NamedValue* ValueList::last()
{
    return m_last >= 0 ? &m_slots[m_last].entry : nullptr;
}

} // namespace tempovane
