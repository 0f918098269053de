/*
 * Reads the parts of a settings reply out of its `data` object. Both section readers go through
 * `optionalData`, so an absent `data` gives an empty section while one of another kind fails.
 */
#include "data/repositories/settings_reply.h"

#include "core/utils/json_io.h"
#include "data/models/kanban_field_style.h"

namespace settingsreply {

using Json = nlohmann::ordered_json;

const Json *optionalData(const Json &body)
{
    const Json *data = jsonio::find(jsonio::requireObject(body, "the reply"), "data");
    if (data && !data->is_object())
        jsonio::failType("data", "an object");
    return data;
}

const Json &requiredData(const Json &body)
{
    const Json *data = optionalData(body);
    if (!data)
        jsonio::failMissing("data");
    return *data;
}

Json readPlainSection(const Json &body)
{
    const Json *data = optionalData(body);
    return data ? *data : Json::object();
}

TextKeyMap<KanbanFieldStyle> readCardFieldStyles(const Json &body)
{
    TextKeyMap<KanbanFieldStyle> styles;
    const Json *data = optionalData(body);
    if (!data)
        return styles;
    // Looser than the check on `data`: a `card_field_styles` of another kind reads as no styles,
    // and an entry such as `"x": 3` is skipped without a failure.
    const Json *stored = jsonio::find(*data, "card_field_styles");
    if (!stored || !stored->is_object())
        return styles;
    for (const auto &[key, value] : stored->items()) {
        if (value.is_object())
            styles.insert(QString::fromStdString(key), KanbanFieldStyle::fromJson(value));
    }
    return styles;
}

} // namespace settingsreply
