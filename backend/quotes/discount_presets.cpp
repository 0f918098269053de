/*
 * Creates and changes discount presets, refusing a percentage above 100 before anything is
 * written. A type and its value can arrive in separate requests, so create checks the body alone,
 * while change checks the stored preset with the new members laid over it.
 */
#include "backend/quotes/discount_presets.h"

#include "backend/quotes/sales_support.h"
#include "backend/server/json_text.h"

namespace backend {

namespace {

const char *const kPresets = "discount-presets";

// Refuses a percentage above 100; the body's shape keeps every value at 0 or more.
void checkValue(const Json &preset)
{
    const auto value = numberOf(preset, "value");
    // A preset of another type has no upper bound here.
    if (textOf(preset, "type") == "percentage" && value && *value > 100)
        throw refusal("value", "A percentage is at most 100.");
}

} // namespace

Response DiscountPresets::create(std::int64_t companyId, const Request &request)
{
    Json fields = parseObjectBody(request.body);
    FieldReader reader(fields);
    reader.requiredText("name");
    reader.requiredText("type", 32);
    if (!fields.contains("value"))
        reader.fail("value", "The value field is required.");
    reader.throwIfFailed();
    checkValue(fields);
    if (!fields.contains("is_active"))
        fields["is_active"] = true;
    Response response = Response::ok(_records.insert(scopeOf(companyId, kPresets), fields), 201);
    response.body["message"] = "Created";
    return response;
}

Response DiscountPresets::change(
    std::int64_t companyId, std::int64_t presetId, const Request &request)
{
    const RecordScope scope = scopeOf(companyId, kPresets);
    Json after = requireRecord(_records, scope, presetId);
    const Json changes = parseObjectBody(request.body);
    // For a stored fixed amount of 150, a body with only the type "percentage" makes 150 percent
    // here and is refused.
    for (const auto &[key, value] : changes.items())
        after[key] = value;
    if (changes.contains("name")) {
        FieldReader reader(changes);
        reader.requiredText("name");
        reader.throwIfFailed();
    }
    checkValue(after);
    // Writes only the members sent; `after` serves the check alone.
    return Response::ok(*_records.update(scope, presetId, changes));
}

} // namespace backend
