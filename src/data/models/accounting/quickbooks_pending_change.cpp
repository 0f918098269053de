/*
 * Reads a change waiting for approval from JSON through a table of fields. There is no way back to
 * JSON, so the table serves fromJson alone. A creation date that cannot be understood is dropped,
 * so that it does not cost the user the whole entry.
 */
#include "data/models/accounting/quickbooks_pending_change.h"

#include "data/models/billing/billing_read.h"

using jsonio::Json;

namespace {

// Any value is read through its text form; one that spells no date gives none.
std::optional<DateTime> readDateOfAnyText(const Json &json, std::string_view key)
{
    // No value gives no date, the same result as text that spells none, so callers cannot tell the
    // two apart.
    const Json *value = jsonio::find(json, key);
    if (!value)
        return std::nullopt;
    return DateTime::parse(jsonio::textForm(*value));
}

const auto &quickBooksPendingChangeFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = QuickBooksPendingChange;
    // An id read with readIdText becomes the text "null" when absent, whereas target_id stays
    // empty. Test target_id for a value before using it.
    static const auto fields = describe("QuickBooksPendingChange", field("id", &R::id, readIdText),
        field("qb_entity_type", &R::qbEntityType, readString),
        field("qb_entity_id", &R::qbEntityId, readIdText),
        field("operation", &R::operation, readString),
        field("summary", &R::summary, readStringOr, QString()),
        field("status", &R::status, readOptionalString),
        field("target_type", &R::targetType, readOptionalString),
        field("target_id", &R::targetId, readOptionalIdText),
        field("created_at", &R::createdAt, readDateOfAnyText));
    return fields;
}

} // namespace

QuickBooksPendingChange QuickBooksPendingChange::fromJson(const Json &json)
{
    return billingread::readNamed(json, quickBooksPendingChangeFields());
}
