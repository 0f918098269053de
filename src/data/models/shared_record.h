#pragma once

#include "core/utils/record_hash.h"

#include <QHashFunctions>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>

/// A record that may be absent, embedded in another record and read once: copies of the holder
/// share the one record instead of copying it. Reads it like a std::optional; a change goes
/// through `edit()`, which first takes a copy of its own when the record is shared. Equal by
/// content. The holder writes, shows and hashes as the optional record did (null when absent).
template <typename Record> class SharedRecord {
public:
    SharedRecord() = default;
    SharedRecord(std::nullopt_t) { }
    SharedRecord(Record record)
        : _record(std::make_shared<Record>(std::move(record)))
    { }
    SharedRecord(std::optional<Record> record)
    {
        if (record)
            _record = std::make_shared<Record>(std::move(*record));
    }
    // Holds `record` as it is, shared with whoever else holds it; nullptr is absent.
    explicit SharedRecord(std::shared_ptr<Record> record)
        : _record(std::move(record))
    { }

    [[nodiscard]] bool has_value() const { return _record != nullptr; }
    explicit operator bool() const { return has_value(); }
    const Record &operator*() const { return *_record; }
    const Record *operator->() const { return _record.get(); }
    /// The record; throws std::bad_optional_access when absent.
    [[nodiscard]] const Record &value() const
    {
        if (!_record)
            throw std::bad_optional_access();
        return *_record;
    }
    [[nodiscard]] Record value_or(Record fallback) const
    {
        return _record ? *_record : std::move(fallback);
    }
    [[nodiscard]] std::optional<Record> toOptional() const
    {
        return _record ? std::optional<Record>(*_record) : std::nullopt;
    }
    // For what takes the optional record: a copy of it.
    operator std::optional<Record>() const { return toOptional(); }
    void reset() { _record.reset(); }

    /// The record to change, this holder's alone: a shared one is copied first, an absent one
    /// made with its defaults. Holders copied before keep the record as it was.
    Record &edit()
    {
        if (!_record)
            _record = std::make_shared<Record>();
        else if (_record.use_count() > 1)
            _record = std::make_shared<Record>(*_record);
        return *_record;
    }

    bool operator==(const SharedRecord &other) const
    {
        if (_record == other._record)
            return true;
        return _record && other._record && *_record == *other._record;
    }

    // A template only so that the JSON type need be complete where it is written.
    template <typename Json = nlohmann::ordered_json> [[nodiscard]] Json toJson() const
    {
        return _record ? Json(_record->toJson()) : Json();
    }
    [[nodiscard]] QString toText() const
    {
        return _record ? _record->toText() : QStringLiteral("null");
    }

private:
    std::shared_ptr<Record> _record;
};

/// As the optional record hashes: an absent one differs from every present one.
template <typename Record>
std::size_t qHash(const SharedRecord<Record> &value, std::size_t seed = 0)
{
    return seed ^ (value ? RecordHash::combine(1, qHash(*value, std::size_t {})) : 0);
}
