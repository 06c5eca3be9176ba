// SPDX-FileCopyrightText: 2026 Brackenlume
// SPDX-License-Identifier: MIT

#pragma once

#include "core/registry.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <iterator>
#include <vector>

namespace tempovane {

// An empty name is the key's default value, written "@". A value read from a
// file keeps what stood around it there: the comment after it on its line
// (" ; note", with the blanks before it) and the comment, blank and
// unreadable lines that followed it, each with its own line end, so that
// they are written back where they stood.
struct NamedValue {
    QString name;
    RegistryValue value;
    QString comment;
    QStringList linesAfter;
};

// The values of one key in the order they came, found by their names
// without regard to case. Adding, finding and removing a value take
// constant time however many there are, so that a file that deletes each of
// its values in turn reads in time in proportion to its size.
class ValueList {
    struct Slot {
        NamedValue entry;
        qsizetype previous = -1;
        qsizetype next = -1;
    };

public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = NamedValue;
        using difference_type = std::ptrdiff_t;
        using pointer = const NamedValue*;
        using reference = const NamedValue&;

        const_iterator() = default;
        reference operator*() const { return (*m_slots)[m_at].entry; }
        pointer operator->() const { return &(*m_slots)[m_at].entry; }
        const_iterator& operator++()
        {
            m_at = (*m_slots)[m_at].next;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const const_iterator& other) const { return m_at == other.m_at; }

    private:
        friend class ValueList;
        const_iterator(const std::vector<Slot>* all, qsizetype at) : m_slots(all), m_at(at) {}
        const std::vector<Slot>* m_slots = nullptr;
        qsizetype m_at = -1;
    };

    const_iterator begin() const { return {&m_slots, m_first}; }
    const_iterator end() const { return {&m_slots, -1}; }
    qsizetype size() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }

    const NamedValue* find(const QString& name) const;
    NamedValue* find(const QString& name);
    // Sets the value; a name already there keeps its case and what stood
    // around it.
    void set(const QString& name, const RegistryValue& value);
    // The lines that followed a removed value go to the value before it, or
    // to linesBeforeFirst when it was the first. False when it was not there.
    bool remove(const QString& name, QStringList& linesBeforeFirst);
    // The last value, or none.
    NamedValue* last();

private:
    // Where the value is, or -1.
    qsizetype positionOf(const QString& name) const;

    // A few values are found by looking at each; an index by name would cost
    // a key holding one value more than its text.
    static constexpr qsizetype Unindexed = 8;
    // A removed value leaves its slot empty: the slots never outnumber the
    // values ever set.
    std::vector<Slot> m_slots;
    qsizetype m_count = 0;
    bool m_indexed = false;
    QMultiHash<size_t, qsizetype> m_positions;  // by a hash of the case-folded name, once indexed
    qsizetype m_first = -1;
    qsizetype m_last = -1;
};

} // namespace tempovane
