#include "data/models/administration/audit_log.h"

#include "core/utils/record_fields.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// Properties that are not an object count as none.
std::optional<OpaqueJson> objectOrNothing(const Json &json, std::string_view key)
{
    const Json *value = jsonio::find(json, key);
    return value && value->is_object() ? std::optional(OpaqueJson(*value)) : std::nullopt;
}

const auto &auditLogFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = AuditLog;
    static const auto fields = describe("AuditLog", field("id", &R::id, readIdText),
        field("event", &R::event, readOptionalString),
        field("description", &R::description, readOptionalString),
        field("subject_type", &R::subjectType, readStringOr, QString()),
        field("subject_id", &R::subjectId, readOptionalIdText),
        field("subject_label", &R::subjectLabel, readOptionalString),
        field("causer_name", &R::causerName, readOptionalString),
        field("on_behalf_of_name", &R::onBehalfOfName, readOptionalString),
        field("properties", &R::properties, objectOrNothing),
        field("created_at", &R::createdAt, readDateTime));
    return fields;
}

} // namespace

AuditLog AuditLog::fromJson(const Json &json)
{
    jsonio::requireObject(json, "audit entry");
    return recordfields::readFields(json, auditLogFields());
}

bool AuditLog::isCreated() const
{
    return event == u"created"_s;
}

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
        Json oldValue;
        if (oldValues.is_object()) {
            if (const auto found = oldValues.find(key); found != oldValues.end())
                oldValue = *found;
        }
        // Nested values count as changed whatever they hold.
        const bool nested = newValue.is_structured() || oldValue.is_structured();
        if (nested || oldValue != newValue)
            result.append({ QString::fromStdString(key), oldValue, newValue });
    }
    return result;
}
