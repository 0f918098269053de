#pragma once

#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <cstddef>
#include <optional>
#include <type_traits>

// Builds a record's hash from its type and its fields in declared order, consistent with its
// equality: lists hash by their elements in order, JSON objects whatever the order of entries.
class RecordHash {
public:
    RecordHash(const char *recordName, std::size_t seed)
        : _hash(qHash(QLatin1StringView(recordName), seed))
    { }

    template <typename T> RecordHash &field(const T &value)
    {
        _hash = combine(_hash, of(value));
        return *this;
    }

    [[nodiscard]] std::size_t value() const { return _hash; }

    static std::size_t combine(std::size_t hash, std::size_t part)
    {
        return hash ^ (part + 0x9e3779b9 + (hash << 6) + (hash >> 2));
    }

    static std::size_t of(const QString &value) { return qHash(value); }
    static std::size_t of(bool value) { return qHash(value); }
    static std::size_t of(qint64 value) { return qHash(value); }
    // 0.0 and -0.0 are equal, so they hash alike.
    static std::size_t of(double value) { return value == 0 ? 0 : qHash(value); }
    static std::size_t of(const DateTime &value)
    {
        return combine(qHash(value.microsecondsSinceEpoch()), qHash(value.isUtc()));
    }
    static std::size_t of(const OpaqueJson &value);
    template <typename E>
    requires std::is_enum_v<E>
    static std::size_t of(E value) { return qHash(static_cast<std::underlying_type_t<E>>(value)); }
    template <typename T> static std::size_t of(const std::optional<T> &value)
    {
        // An absent value differs from every present one, the empty ones included.
        return value ? combine(1, of(*value)) : 0;
    }
    template <typename T> static std::size_t of(const QList<T> &values)
    {
        std::size_t hash = qHash(values.size());
        for (const T &value : values)
            hash = combine(hash, of(value));
        return hash;
    }
    // Records only: asking Qt's container hashes whether they apply is a hard error.
    template <typename Record>
    requires requires(const Record &record) { record.toText(); }
    static std::size_t of(const Record &record) { return qHash(record, std::size_t {}); }

private:
    std::size_t _hash;
};
