#pragma once

#include "core/utils/json/json_io.h"
#include "data/models/shared_record.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <typeinfo>

/// While one lives on a thread, the records read by `readSharedRecord` are decoded once for each
/// distinct JSON object and shared by every record that embeds it: one reply often embeds the
/// same project, client or user in many of its records. Two objects share a record only when they
/// are the same JSON, kind by kind and member by member in their order (a number 1 is not 1.0),
/// so two snapshots of one id keep each its own record. Candidates are found by the hash of the
/// object's `id`; an object without a text or whole-number id is read on its own. The JSON read
/// must outlive the reading; a reading opened within another adds to the outer one.
class SharedReading {
public:
    SharedReading();
    ~SharedReading();
    SharedReading(const SharedReading &) = delete;
    SharedReading &operator=(const SharedReading &) = delete;

    /// What the reading of this thread kept for `object` read as a `type`.
    struct Found {
        // The record read before from the same JSON, or nullptr.
        std::shared_ptr<void> record;
        // Where a record read now is kept; none when it is not.
        std::optional<std::size_t> key;
    };
    [[nodiscard]] static Found find(
        const std::type_info &type, const nlohmann::ordered_json &object);
    static void keep(const std::type_info &type, std::size_t key,
        const nlohmann::ordered_json &object, std::shared_ptr<void> record);

private:
    struct Kept;

    inline static thread_local SharedReading *outermost = nullptr;
    std::unique_ptr<Kept> _kept;
};

/// `object` read by `Record::fromJson`, or the record read before from the same JSON within the
/// reading of this thread.
template <typename Record> SharedRecord<Record> readShared(const nlohmann::ordered_json &object)
{
    SharedReading::Found found = SharedReading::find(typeid(Record), object);
    if (found.record)
        return SharedRecord<Record>(std::static_pointer_cast<Record>(std::move(found.record)));
    auto record = std::make_shared<Record>(Record::fromJson(object));
    if (found.key)
        SharedReading::keep(typeid(Record), *found.key, object, record);
    return SharedRecord<Record>(std::move(record));
}

/// As jsonio::readOptionalRecord, into a record shared within the reading (see SharedReading).
template <typename Record>
SharedRecord<Record> readSharedRecord(const nlohmann::ordered_json &object, std::string_view key)
{
    const nlohmann::ordered_json *value = jsonio::find(object, key);
    if (!value)
        return {};
    if (!value->is_object())
        jsonio::failType(key, "an object");
    return readShared<Record>(*value);
}
