/*
 * Turns a settings reply into the map of kanban card styles, for loading as well as saving, and
 * answers gaps with an empty map instead of an error.
 */
#include "data/repositories/company/settings_reply.h"

#include "core/utils/json/json_io.h"
#include "data/models/projects/kanban_field_style.h"
#include "data/wire/reply_shapes.h"

namespace settingsreply {

using Json = nlohmann::ordered_json;

TextKeyMap<KanbanFieldStyle> readCardFieldStyles(const Json &body)
{
    TextKeyMap<KanbanFieldStyle> styles;
    const Json *data = replyshape::optionalDataObject(body);
    if (!data)
        return styles;
    const Json *stored = jsonio::find(*data, "card_field_styles");
    if (!stored || !stored->is_object())
        return styles;
    for (const auto &[key, value] : stored->items()) {
        // A value of another type is skipped by itself: { "a": {}, "b": 3 } gives a map with just
        // "a".
        if (value.is_object())
            styles.insert(QString::fromStdString(key), KanbanFieldStyle::fromJson(value));
    }
    return styles;
}

} // namespace settingsreply
