#pragma once

#include <QList>

#include <nlohmann/json.hpp>

// The readings of replies that the repositories sending their own requests share.
namespace repositoryreply {

// The reply's `data` when it is an object; nullptr when it is absent or null. A `data` of any
// other kind is a type failure: read as empty, it would let the next save of the whole section
// write over what the company stored.
const nlohmann::ordered_json *optionalData(const nlohmann::ordered_json &body);
// The reply's `data`, which must be an object.
const nlohmann::ordered_json &requiredData(const nlohmann::ordered_json &body);

// The reply's `data`, which must be a list.
const nlohmann::ordered_json &requiredDataList(const nlohmann::ordered_json &body);

// A record read from the reply's `data`, which must be an object.
template <typename Record> Record readRecord(const nlohmann::ordered_json &body)
{
    return Record::fromJson(requiredData(body));
}

// The records of the reply's `data` list, each element an object, in reply order.
template <typename Record> QList<Record> readRecordList(const nlohmann::ordered_json &body)
{
    QList<Record> records;
    for (const nlohmann::ordered_json &element : requiredDataList(body))
        records.append(Record::fromJson(element));
    return records;
}

// A copy of `data`, an empty object when absent.
nlohmann::ordered_json dataOrEmptyObject(const nlohmann::ordered_json &body);

} // namespace repositoryreply
