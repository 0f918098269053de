#pragma once

#include "core/utils/json_io.h"

#include <QList>

#include <nlohmann/json.hpp>

#include <string_view>

// The reply shapes that the data sources read by hand (include from .cpp files only). Each requires
// the reply body to be a JSON object and fails with a type failure of the reply where the shape
// does not hold.
namespace replymembers {

/// The body's `data` when present and not null (it must then be an object), else the body.
const nlohmann::ordered_json &dataOrBody(const nlohmann::ordered_json &body);
/// The body's `data`, which must be an object.
const nlohmann::ordered_json &dataObject(const nlohmann::ordered_json &body);
/// The body's `data`, which must be a list.
const nlohmann::ordered_json &dataList(const nlohmann::ordered_json &body);
/// The body's `data` list; an absent or null `data` is an empty list.
const nlohmann::ordered_json &dataListOrEmpty(const nlohmann::ordered_json &body);
/// The object under `key`, which must be present.
const nlohmann::ordered_json &objectMember(
    const nlohmann::ordered_json &object, std::string_view key);
/// The object under `key`; an empty object when absent or null.
const nlohmann::ordered_json &objectMemberOrEmpty(
    const nlohmann::ordered_json &object, std::string_view key);

// Each element of `list`, which must be an object, read by `read`, in the list's order.
template <typename Read>
auto readEach(const nlohmann::ordered_json &list, Read read) -> QList<decltype(read(list))>
{
    QList<decltype(read(list))> records;
    records.reserve(qsizetype(list.size()));
    for (const nlohmann::ordered_json &element : list)
        records.append(read(jsonio::requireObject(element, "list element")));
    return records;
}

} // namespace replymembers
