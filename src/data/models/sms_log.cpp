/*
 * Reads one entry of the SMS log and gives a display label for its message type. Type and status
 * are kept as the text received, so a type unknown here still reads and only meets its fallback in
 * typeLabel.
 */
#include "data/models/sms_log.h"

#include "core/utils/json_io.h"

#include <QHash>

using namespace Qt::StringLiterals;

SmsLog SmsLog::fromJson(const nlohmann::ordered_json &json)
{
    jsonio::requireObject(json, "SMS log");
    using namespace jsonio;
    // The initialisers must stay in the order in which the members are declared, as C++ rejects
    // any other. They also run in that order, so when several fields are bad the first one listed
    // is the one that fails.
    return {
        .id = readString(json, "id"),
        .companyId = readString(json, "company_id"),
        .projectId = readOptionalString(json, "project_id"),
        .clientId = readOptionalString(json, "client_id"),
        .recipientPhone = readString(json, "recipient_phone"),
        .message = readString(json, "message"),
        .type = readString(json, "type"),
        .status = readString(json, "status"),
        .errorMessage = readOptionalString(json, "error_message"),
        .metadata = readOptionalObject(json, "metadata"),
        .messageId = readOptionalString(json, "message_id"),
        .sentAt = readOptionalDateTime(json, "sent_at"),
        .createdAt = readDateTime(json, "created_at"),
    };
}

QString SmsLog::typeLabel() const
{
    // Built once, on the first call, and shared by all log entries.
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
    // The lookup is exact, including case, and adds nothing to the table: "quote" gives "Quote",
    // while "QUOTE", an empty type or a new one gives "SMS".
    return labels.value(type, u"SMS"_s);
}
