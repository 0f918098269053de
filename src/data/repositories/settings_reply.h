#pragma once

#include "data/models/text_key_map.h"

#include <nlohmann/json_fwd.hpp>

struct KanbanFieldStyle;

// The readings of a settings reply shared by the reading and the saving operations.
namespace settingsreply {

// The reply's `data` when it is an object; nullptr when it is absent or null. A `data` of any
// other kind is a type failure: read as empty, it would let the next save of the whole section
// write over what the company stored.
const nlohmann::ordered_json *optionalData(const nlohmann::ordered_json &body);
// The reply's `data`, which must be an object.
const nlohmann::ordered_json &requiredData(const nlohmann::ordered_json &body);

// A record read from the reply's `data`, which must be an object.
template <typename Record> Record readRecord(const nlohmann::ordered_json &body)
{
    return Record::fromJson(requiredData(body));
}

// A section kept as plain JSON: a copy of `data`, an empty object when absent.
nlohmann::ordered_json readPlainSection(const nlohmann::ordered_json &body);

// The stored kanban card styles: `data`.`card_field_styles`, the entries whose value is an
// object, in reply order.
TextKeyMap<KanbanFieldStyle> readCardFieldStyles(const nlohmann::ordered_json &body);

} // namespace settingsreply
