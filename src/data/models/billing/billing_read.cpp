/*
 * Holds the billing records' shared readers and the one place where their read failures are
 * renamed. The templates in the header catch a JsonReadError and end in failNamed, which throws
 * again, so control does not come back from it.
 */
#include "data/models/billing/billing_read.h"

#include "core/utils/record_failure.h"

#include <string>

using namespace Qt::StringLiterals;

namespace billingread {

// A new key whose value must stay out of the logs has to join this list.
void failNamed(const char *recordName, const Json &json, const JsonReadError &failure)
{
    // Keys whose values may hold card data, gateway answers or credentials.
    jsonio::rethrowNamingRecord(failure, recordName, json,
        { "raw_response", "auth_code", "avs_result", "cvv_result", "idempotency_key", "settings",
            "credential_hints" });
}

QString readLastFour(const Json &object, std::string_view key)
{
    // A text shorter than four characters comes back whole.
    return jsonio::readString(object, key).right(4);
}

std::optional<QString> readOptionalLastFour(const Json &object, std::string_view key)
{
    const auto digits = jsonio::readOptionalString(object, key);
    return digits ? std::optional(digits->right(4)) : std::nullopt;
}

bool readRequiredBool(const Json &object, std::string_view key)
{
    const auto flag = jsonio::readOptionalBool(object, key);
    if (!flag)
        jsonio::failMissing(key);
    return *flag;
}

qint64 nowMicroseconds(const AppClock &clock)
{
    // The clock is read to the millisecond, so the last three digits are 0.
    return clock.now().toMSecsSinceEpoch() * 1000;
}

jsonio::Lenient<std::optional<OpaqueJson>> readLenientObject(
    const Json &object, std::string_view key)
{
    const Json *value = jsonio::find(object, key);
    if (!value)
        return { std::nullopt };
    // The false sets a value of another kind apart from an absent key, which also gives none.
    if (!value->is_object())
        return { std::nullopt, false };
    return { OpaqueJson(*value) };
}

} // namespace billingread
