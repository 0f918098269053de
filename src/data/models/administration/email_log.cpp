#include "data/models/administration/email_log.h"

#include "core/utils/record_fields.h"

#include <QHash>

using namespace Qt::StringLiterals;

using jsonio::Json;

namespace {

const auto &emailLogFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = EmailLog;
    static const auto fields = describe("EmailLog", field("id", &R::id, readString),
        field("recipient_email", &R::recipientEmail, readString),
        field("subject", &R::subject, readOptionalString), field("type", &R::type, readString),
        field("status", &R::status, readString),
        field("error_message", &R::errorMessage, readOptionalString),
        field("resendable", &R::resendable, readBoolOr, false),
        field("metadata", &R::metadata, readOptionalObject),
        field("project_id", &R::projectId, readOptionalString),
        field("client_id", &R::clientId, readOptionalString),
        field("sent_at", &R::sentAt, readOptionalDateTime),
        field("created_at", &R::createdAt, readDateTime),
        field("body_html", &R::bodyHtml, readOptionalString));
    return fields;
}

} // namespace

EmailLog EmailLog::fromJson(const Json &json)
{
    jsonio::requireObject(json, "e-mail log");
    return recordfields::readFields(json, emailLogFields());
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
    return labels.value(type, type);
}

bool EmailLog::isFailed() const
{
    return status == u"failed"_s;
}

bool EmailLog::isQueued() const
{
    return status == u"queued"_s;
}
