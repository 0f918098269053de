/*
 * Builds one action type from a catalogue entry, checking the whole entry's form but taking the
 * key from the caller, since the entry is not asked for it.
 */
#include "data/models/projects/auto_action_type.h"

#include "core/utils/json/json_io.h"

AutoActionType AutoActionType::fromEntry(const QString &key, const nlohmann::ordered_json &json)
{
    jsonio::requireObject(json, "auto action type");
    AutoActionType type;
    type.key = key;
    type.name = jsonio::readString(json, "name");
    type.description = jsonio::readString(json, "description");
    // Read only to refuse a malformed entry; neither is kept.
    jsonio::readString(json, "icon");
    jsonio::readOptionalObject(json, "config_fields");
    return type;
}
