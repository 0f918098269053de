#pragma once

#include "core/utils/record_hash.h"
#include "core/utils/text_form.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <initializer_list>
#include <utility>

// Values under text keys, in the order the backend sent them, handed out read-only. Two maps are
// equal when they hold the same keys with equal values, whatever their order.
template <typename V> class TextKeyMap {
public:
    using Entry = std::pair<QString, V>;
    using value_type = Entry;

    TextKeyMap() = default;
    TextKeyMap(std::initializer_list<Entry> entries)
        : _entries(entries)
    { }
    explicit TextKeyMap(QList<Entry> entries)
        : _entries(std::move(entries))
    { }

    [[nodiscard]] const QList<Entry> &entries() const { return _entries; }
    [[nodiscard]] qsizetype size() const { return _entries.size(); }
    [[nodiscard]] bool isEmpty() const { return _entries.isEmpty(); }
    [[nodiscard]] QStringList keys() const
    {
        QStringList keys;
        for (const Entry &entry : _entries)
            keys.append(entry.first);
        return keys;
    }
    // The value under a key, or nullptr.
    [[nodiscard]] const V *value(QStringView key) const
    {
        for (const Entry &entry : _entries) {
            if (entry.first == key)
                return &entry.second;
        }
        return nullptr;
    }
    [[nodiscard]] bool contains(QStringView key) const { return value(key) != nullptr; }
    // Sets a key's value: an existing key keeps its place, a new one goes last.
    void insert(const QString &key, V value)
    {
        for (Entry &entry : _entries) {
            if (entry.first == key) {
                entry.second = std::move(value);
                return;
            }
        }
        _entries.append({ key, std::move(value) });
    }

    // Defined in text_key_map_json.h, for the .cpp files that write a map.
    [[nodiscard]] nlohmann::ordered_json toJson() const;

    [[nodiscard]] QString toText() const
    {
        QStringList parts;
        for (const Entry &entry : _entries)
            parts.append(entry.first + QStringLiteral(": ") + TextForm::text(entry.second));
        return u'{' + parts.join(QStringLiteral(", ")) + u'}';
    }

    bool operator==(const TextKeyMap &other) const
    {
        if (size() != other.size())
            return false;
        for (const Entry &entry : _entries) {
            const V *found = other.value(entry.first);
            if (!found || !(*found == entry.second))
                return false;
        }
        return true;
    }

private:
    QList<Entry> _entries;
};

template <typename V> std::size_t qHash(const TextKeyMap<V> &map, std::size_t seed = 0)
{
    // A sum does not depend on the order of the entries.
    std::size_t sum = 0;
    for (const auto &entry : map.entries())
        sum += RecordHash::combine(qHash(entry.first), RecordHash::of(entry.second));
    return RecordHash::combine(seed, sum);
}
