/*
 * Reads one e-mail log entry from JSON and answers simple questions about it from its raw texts.
 * Type and status stay strings, so values not known here survive reading, and the label and state
 * checks interpret them on demand.
 */
#include "data/models/email_log.h"

#include "core/utils/json_io.h"

#include <QHash>

using namespace Qt::StringLiterals;

EmailLog EmailLog::fromJson(const nlohmann::ordered_json &json)
{
    jsonio::requireObject(json, "e-mail log");
    using namespace jsonio;
    // created_at is read as required, while sent_at is optional, so an entry can exist without a
    // sending time.
    return {
        .id = readString(json, "id"),
        .recipientEmail = readString(json, "recipient_email"),
        .subject = readOptionalString(json, "subject"),
        .type = readString(json, "type"),
        .status = readString(json, "status"),
        .errorMessage = readOptionalString(json, "error_message"),
        .resendable = readBoolOr(json, "resendable", false),
        .metadata = readOptionalObject(json, "metadata"),
        .projectId = readOptionalString(json, "project_id"),
        .clientId = readOptionalString(json, "client_id"),
        .sentAt = readOptionalDateTime(json, "sent_at"),
        .createdAt = readDateTime(json, "created_at"),
        .bodyHtml = readOptionalString(json, "body_html"),
    };
}

QString EmailLog::typeLabel() const
{
    static const QHash<QString, QString> labels {
        { u"workflow"_s, u"Workflow"_s },
        { u"contract"_s, u"Contract"_s },
        { u"quote"_s, u"Quote"_s },
        { u"activity_reminder"_s, u"Activity Reminder"_s },
        { u"magic_link"_s, u"Portal Access"_s },
        { u"stage_notification"_s, u"Stage Notification"_s },
        { u"campaign"_s, u"Campaign"_s },
        { u"invoice"_s, u"Invoice"_s },
        { u"custom"_s, u"Custom"_s },
    };
    // The second argument is the fallback: "magic_link" gives "Portal Access", while an unlisted
    // type such as "survey" is shown unchanged.
    return labels.value(type, type);
}

bool EmailLog::isFailed() const
{
    // The comparison is exact and case-sensitive, so "Failed" does not count.
    return status == u"failed"_s;
}

bool EmailLog::isQueued() const
{
    return status == u"queued"_s;
}
