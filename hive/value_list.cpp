// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#include "hive/value_list.h"

namespace tempovane {

namespace {

// The same for names that differ only in case; made without a folded copy.
size_t foldedHash(const QString& name)
{
    size_t hash = size_t(name.size());
    for (QChar c : name)
        hash = hash * 1000003u ^ c.toCaseFolded().unicode();
    return hash;
}

bool sameFoldedName(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] != b[i] && a[i].toCaseFolded() != b[i].toCaseFolded())
            return false;
    }
    return true;
}

} // namespace

qsizetype ValueList::positionOf(const QString& name) const
{
    if (m_indexed) {
        for (auto it = m_positions.constFind(foldedHash(name)); it != m_positions.cend() && it.key() == foldedHash(name); ++it) {
            if (sameFoldedName(m_slots[*it].entry.name, name))
                return *it;
        }
        return -1;
    }
    for (qsizetype at = m_first; at >= 0; at = m_slots[at].next) {
        if (sameFoldedName(m_slots[at].entry.name, name))
            return at;
    }
    return -1;
}

const NamedValue* ValueList::find(const QString& name) const
{
    const qsizetype at = positionOf(name);
    return at < 0 ? nullptr : &m_slots[at].entry;
}

NamedValue* ValueList::find(const QString& name)
{
    const qsizetype at = positionOf(name);
    return at < 0 ? nullptr : &m_slots[at].entry;
}

void ValueList::set(const QString& name, const RegistryValue& value)
{
    if (const qsizetype at = positionOf(name); at >= 0) {
        m_slots[at].entry.value = value;
        return;
    }
    const qsizetype at = qsizetype(m_slots.size());
    m_slots.push_back(Slot{NamedValue{name, value, {}, {}}, m_last, -1});
    if (m_last >= 0)
        m_slots[m_last].next = at;
    else
        m_first = at;
    m_last = at;
    ++m_count;
    if (m_indexed) {
        m_positions.insert(foldedHash(name), at);
    } else if (m_count > Unindexed) {
        m_indexed = true;
        for (qsizetype slot = m_first; slot >= 0; slot = m_slots[slot].next)
            m_positions.insert(foldedHash(m_slots[slot].entry.name), slot);
    }
}

bool ValueList::remove(const QString& name, QStringList& linesBeforeFirst)
{
    const qsizetype at = positionOf(name);
    if (at < 0)
        return false;
    if (m_indexed)
        m_positions.remove(foldedHash(name), at);
    --m_count;
    Slot& slot = m_slots[at];
    (slot.previous >= 0 ? m_slots[slot.previous].entry.linesAfter : linesBeforeFirst) += slot.entry.linesAfter;
    (slot.previous >= 0 ? m_slots[slot.previous].next : m_first) = slot.next;
    (slot.next >= 0 ? m_slots[slot.next].previous : m_last) = slot.previous;
    slot = Slot{};
    return true;
}

NamedValue* ValueList::last()
{
    return m_last >= 0 ? &m_slots[m_last].entry : nullptr;
}

} // namespace tempovane
