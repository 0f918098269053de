/*
 * Reads two replies about verifying an e-mail address, the current status and the outcome of
 * sending the mail; both must be JSON objects.
 */
#include "data/models/identity/email_verification.h"

#include "core/utils/json/json_io.h"

EmailVerificationStatus EmailVerificationStatus::fromJson(const nlohmann::ordered_json &json)
{
    jsonio::requireObject(json, "verification status");
    return {
        .email = jsonio::readStringOr(json, "email", QString()),
        .emailVerified = jsonio::readBoolOr(json, "email_verified", false),
        .emailVerifiedAt = jsonio::readOptionalDateTime(json, "email_verified_at"),
    };
}

SendVerificationResult SendVerificationResult::fromJson(const nlohmann::ordered_json &json)
{
    jsonio::requireObject(json, "verification e-mail reply");
    // The default of delivered is true, so a reply without that key counts as mailed, and only an
    // explicit false reports otherwise.
    return {
        .message = jsonio::readStringOr(json, "message", QString()),
        .alreadyVerified = jsonio::readBoolOr(json, "already_verified", false),
        .delivered = jsonio::readBoolOr(json, "delivered", true),
    };
}
