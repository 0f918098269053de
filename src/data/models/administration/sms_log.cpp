#include "data/models/administration/sms_log.h"

#include "core/utils/record_fields.h"

#include <QHash>

using namespace Qt::StringLiterals;

using jsonio::Json;

namespace {

const auto &smsLogFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = SmsLog;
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

QString SmsLog::typeLabel() const
{
    static const QHash<QString, QString> labels {
        { u"stage_notification"_s, u"Stage Update"_s },
        { u"quote"_s, u"Quote"_s },
        { u"follow_up"_s, u"Follow-up"_s },
        { u"invoice"_s, u"Invoice"_s },
        { u"payment_reminder"_s, u"Payment Reminder"_s },
        { u"payment_received"_s, u"Payment Received"_s },
        { u"contract"_s, u"Contract"_s },
        { u"contract_reminder"_s, u"Contract Reminder"_s },
        { u"appointment_reminder"_s, u"Appointment"_s },
        { u"review_request"_s, u"Review Request"_s },
        { u"deadline_reminder"_s, u"Deadline"_s },
        { u"test"_s, u"Test"_s },
    };
    return labels.value(type, u"SMS"_s);
}
