/*
 * Reads audit entries from JSON and works out which attributes an entry changed, by comparing the
 * new values with the old ones held in its properties.
 */
#include "data/models/audit_log.h"

#include "core/utils/json_io.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

AuditLog AuditLog::fromJson(const Json &json)
{
    jsonio::requireObject(json, "audit entry");
    using namespace jsonio;
    // Properties that are not an object are dropped, so changes() then returns an empty list.
    const Json *properties = find(json, "properties");
    return {
        .id = readIdText(json, "id"),
        .event = readOptionalString(json, "event"),
        .description = readOptionalString(json, "description"),
        .subjectType = readStringOr(json, "subject_type", QString()),
        .subjectId = readOptionalIdText(json, "subject_id"),
        .subjectLabel = readOptionalString(json, "subject_label"),
        .causerName = readOptionalString(json, "causer_name"),
        .properties = properties && properties->is_object() ? std::optional(OpaqueJson(*properties))
                                                            : std::nullopt,
        .createdAt = readDateTime(json, "created_at"),
    };
}

bool AuditLog::isCreated() const
{
    return event == u"created"_s;
}

// Lists changes in the order of the new attributes; a key found just among the old values is not
// reported. A creation has no earlier state to compare with, so it gives an empty list.
QList<AuditChange> AuditLog::changes() const
{
    if (!properties || isCreated())
        return {};
    const Json &attributes = properties->at("attributes");
    if (!attributes.is_object())
        return {};
    const Json &oldValues = properties->at("old");
    QList<AuditChange> result;
    for (const auto &[key, newValue] : attributes.items()) {
        // Starts as null, so an attribute with no old value compares as null: a new "B" is then a
        // change, a new null is not.
        Json oldValue;
        if (oldValues.is_object()) {
            if (const auto found = oldValues.find(key); found != oldValues.end())
                oldValue = *found;
        }
        // Nested values count as changed whatever they hold.
        const bool nested = newValue.is_structured() || oldValue.is_structured();
        // With old {name: A, age: 3} and new {name: B, age: 3}, the result holds name alone.
        if (nested || oldValue != newValue)
            result.append({ QString::fromStdString(key), oldValue, newValue });
    }
    return result;
}
