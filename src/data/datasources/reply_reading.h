#pragma once

#include <nlohmann/json_fwd.hpp>

#include <QList>

#include <string_view>

/// The reply shapes that data sources read by hand. Each fails with a type failure of
/// json_failures.h when the reply has another shape.
namespace replyreading {

using Json = nlohmann::ordered_json;

/// The reply's `data`, which must be an object; the reply itself must be one.
const Json &dataObject(const Json &body);
/// The reply's `data`, which must be a list of objects.
const Json &dataList(const Json &body);
/// The reply's `data` list of objects; absent or null is the empty list.
const Json &optionalDataList(const Json &body);

/// Each element of `list`, an object, read by `Record::fromJson`, in the list's order.
template <typename Record> QList<Record> readEach(const Json &list)
{
    QList<Record> records;
    records.reserve(qsizetype(list.size()));
    for (const Json &element : list)
        records.append(Record::fromJson(element));
    return records;
}

} // namespace replyreading
