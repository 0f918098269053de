#pragma once

#include "data/models/text_key_map.h"

#include <nlohmann/json_fwd.hpp>

struct KanbanFieldStyle;

namespace settingsreply {

// The stored kanban card styles: `data`.`card_field_styles`, the entries whose value is an
// object, in reply order.
TextKeyMap<KanbanFieldStyle> readCardFieldStyles(const nlohmann::ordered_json &body);

} // namespace settingsreply
