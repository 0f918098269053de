/*
 * Picks the proposed form values out of a metadata object, with blank ones as absent, and passes
 * the contact values on as entity prefill data.
 */
#include "data/models/messaging/concierge_prefill.h"

#include "core/utils/json/json_io.h"

using jsonio::Json;

namespace {

// Any value in its text form, trimmed; blank gives nothing.
std::optional<QString> prefillText(const Json &prefill, std::string_view key)
{
    const QString text = jsonio::textFormOrEmpty(prefill, key).trimmed();
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

} // namespace

ConciergePrefill ConciergePrefill::fromMetadata(const QString &entity, const Json &prefill)
{
    Q_UNUSED(entity);
    return {
        .name = prefillText(prefill, "name"),
        .email = prefillText(prefill, "email"),
        .phone = prefillText(prefill, "phone"),
        .notes = prefillText(prefill, "notes"),
        .description = prefillText(prefill, "description"),
        .clientName = prefillText(prefill, "client_name"),
    };
}

// `description` and `clientName` do not go along; a form that needs them has to take them from
// this object.
EntityPrefillData ConciergePrefill::toEntityPrefill() const
{
    return { .name = name, .email = email, .phone = phone, .notes = notes };
}
