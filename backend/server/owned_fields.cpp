/*
 * Compares each owned key present in the body with the stored record and gathers those that
 * differ, so that a single 422 names them all.
 */
#include "backend/server/owned_fields.h"

namespace backend {

namespace {

bool changes(const Json &stored, const char *key, const Json &value)
{
    const auto kept = stored.find(key);
    // With nothing stored, 0 or an empty text does count as a change.
    if (kept == stored.end())
        return !value.is_null() && value != Json(false);
    return *kept != value;
}

} // namespace

void refuseOwnedChanges(const Json &stored, const Json &body, OwnedFields owned)
{
    FieldErrors errors;
    for (const char *key : owned) {
        const auto given = body.find(key);
        if (given != body.end() && changes(stored, key, *given))
            errors.emplace_back(
                key, std::string("The ") + key + " field is set by its own action.");
    }
    if (!errors.empty())
        throw ApiError(
            422, "owned_field", "Some fields can only be changed by their own action.", errors);
}

} // namespace backend
