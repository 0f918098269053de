/*
 * Stores pairs in a list and searches it from the front, which keeps arrival order at the cost of
 * linear lookups, fitting small maps. Both the list constructor and outside callers add pairs
 * through insert, which keeps keys unique; equality and hashing rely on that.
 */
#include "data/models/keyed_map.h"

#include "core/utils/json_io.h"
#include "core/utils/record_hash.h"
#include "core/utils/text_form.h"
#include "data/models/calendar_settings.h"

#include <QStringList>

template <typename T> KeyedMap<T>::KeyedMap(std::initializer_list<Entry> entries)
{
    // Going through insert means a repeated key keeps its first place but takes its last value:
    // {a: 1, b: 2, a: 3} becomes {a: 3, b: 2}.
    for (const Entry &entry : entries)
        insert(entry.first, entry.second);
}

template <typename T> void KeyedMap<T>::insert(const QString &key, T value)
{
    for (Entry &entry : _entries) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    _entries.append({ key, std::move(value) });
}

// The pointer refers into the list, so a later insert may invalidate it; an unknown key gives
// null.
template <typename T> const T *KeyedMap<T>::find(const QString &key) const
{
    for (const Entry &entry : _entries) {
        if (entry.first == key)
            return &entry.second;
    }
    return nullptr;
}

template <typename T> nlohmann::ordered_json KeyedMap<T>::toJson() const
{
    auto json = nlohmann::ordered_json::object();
    for (const Entry &entry : _entries)
        json[entry.first.toStdString()] = jsonio::write(entry.second);
    return json;
}

template <typename T> QString KeyedMap<T>::toText() const
{
    QStringList parts;
    for (const Entry &entry : _entries)
        parts.append(entry.first + QStringLiteral(": ") + TextForm::text(entry.second));
    return u'{' + parts.join(QStringLiteral(", ")) + u'}';
}

template <typename T> bool KeyedMap<T>::operator==(const KeyedMap &other) const
{
    // With equal sizes and unique keys, looking up this map's entries in the other is enough; no
    // reverse pass is needed.
    if (_entries.size() != other._entries.size())
        return false;
    for (const Entry &entry : _entries) {
        const T *found = other.find(entry.first);
        if (!found || !(*found == entry.second))
            return false;
    }
    return true;
}

template <typename T> std::size_t qHash(const KeyedMap<T> &map, std::size_t seed)
{
    std::size_t hash = seed ^ std::size_t(map.entries().size());
    // Addition gives the same sum in any order, so {a: 1, b: 2} and {b: 2, a: 1} hash alike. Key
    // and value are combined first, which ties each value to its key.
    for (const auto &entry : map.entries())
        hash += RecordHash::combine(qHash(entry.first), RecordHash::of(entry.second));
    return hash;
}

// The member bodies live in this .cpp, so another value type needs its own pair of lines here, or
// its users fail to link.
template class KeyedMap<WorkHours>;
template class KeyedMap<qint64>;
template class KeyedMap<QString>;
template std::size_t qHash<WorkHours>(const KeyedMap<WorkHours> &, std::size_t);
template std::size_t qHash<qint64>(const KeyedMap<qint64> &, std::size_t);
template std::size_t qHash<QString>(const KeyedMap<QString> &, std::size_t);
