/*
 * Turns a JSON object into an SMS log entry by running it through a field table that pairs JSON
 * keys with struct members and reader functions.
 */
#include "data/models/administration/sms_log.h"

#include "core/utils/record_fields.h"

using jsonio::Json;

namespace {

// The return type is deduced, so this definition has to stand before its use in fromJson.
const auto &smsLogFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = SmsLog;
    // Built once, on the first call; later calls share the same table. A new member needs its own
    // line here to be filled from JSON.
    static const auto fields = describe("SmsLog", field("id", &R::id, readString),
        field("company_id", &R::companyId, readString),
        field("project_id", &R::projectId, readOptionalString),
        field("client_id", &R::clientId, readOptionalString),
        field("recipient_phone", &R::recipientPhone, readString),
        field("message", &R::message, readString), field("type", &R::type, readString),
        field("status", &R::status, readString),
        field("error_message", &R::errorMessage, readOptionalString),
        field("metadata", &R::metadata, readOptionalObject),
        field("message_id", &R::messageId, readOptionalString),
        field("sent_at", &R::sentAt, readOptionalDateTime),
        field("created_at", &R::createdAt, readDateTime));
    return fields;
}

} // namespace

SmsLog SmsLog::fromJson(const Json &json)
{
    jsonio::requireObject(json, "SMS log");
    return recordfields::readFields(json, smsLogFields());
}
