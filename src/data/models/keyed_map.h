#pragma once

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <initializer_list>
#include <utility>

// Values by text key, kept in the order they arrived and written in that order; two maps are
// equal when they hold the same pairs, whatever their order. Built for the calendar settings'
// weekdays and durations and the activity colours.
template <typename T> class KeyedMap {
public:
    using Entry = std::pair<QString, T>;

    KeyedMap() = default;
    KeyedMap(std::initializer_list<Entry> entries);

    // Sets a key's value: an existing key keeps its place, a new one goes last.
    void insert(const QString &key, T value);
    [[nodiscard]] const T *find(const QString &key) const;
    [[nodiscard]] const QList<Entry> &entries() const { return _entries; }
    [[nodiscard]] bool isEmpty() const { return _entries.isEmpty(); }

    [[nodiscard]] nlohmann::ordered_json toJson() const;
    // {key: value, other: value}
    [[nodiscard]] QString toText() const;
    bool operator==(const KeyedMap &other) const;

private:
    QList<Entry> _entries;
};

// Independent of the order of the entries, like the equality.
template <typename T> std::size_t qHash(const KeyedMap<T> &map, std::size_t seed = 0);
