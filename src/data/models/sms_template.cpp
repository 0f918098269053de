/*
 * Reads a message template in full but writes only its name, body, trigger event, active flag and
 * sort order. The written JSON is therefore not a full copy of the template that was read.
 */
#include "data/models/sms_template.h"

#include "core/utils/json_io.h"

using jsonio::Json;
using jsonio::write;

SmsTemplate SmsTemplate::fromJson(const Json &json)
{
    jsonio::requireObject(json, "template");
    using namespace jsonio;
    // Stays without a value when the lookup finds nothing, which keeps that case apart from an
    // empty set of variables.
    std::optional<QList<std::pair<QString, QString>>> variables;
    if (const Json *value = find(json, "available_variables")) {
        if (!value->is_object())
            failType("available_variables", "an object");
        // Made before the loop so that an empty object gives an empty list instead of none.
        variables.emplace();
        // A list of pairs keeps the order of arrival: {"b": "x", "a": "y"} gives b first, then a,
        // where a sorted map would swap them.
        for (const auto &[key, text] : value->items())
            variables->append({ QString::fromStdString(key), textForm(text) });
    }
    return {
        .id = readString(json, "id"),
        .companyId = readOptionalString(json, "company_id"),
        .name = readString(json, "name"),
        .slug = readString(json, "slug"),
        .body = readString(json, "body"),
        .triggerEvent = readString(json, "trigger_event"),
        .availableVariables = variables,
        .isActive = readBoolOr(json, "is_active", true),
        .isSystem = readBoolOr(json, "is_system", false),
        .sortOrder = readStrictIntOr(json, "sort_order", 0),
        .createdAt = readOptionalDateTime(json, "created_at"),
        .updatedAt = readOptionalDateTime(json, "updated_at"),
    };
}

Json SmsTemplate::toJson() const
{
    // A change to the slug, the variables or the system flag does not travel with this JSON.
    return {
        { "name", write(name) },
        { "body", write(body) },
        { "trigger_event", write(triggerEvent) },
        { "is_active", isActive },
        { "sort_order", sortOrder },
    };
}
