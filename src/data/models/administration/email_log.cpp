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

bool EmailLog::isFailed() const
{
    return status == u"failed"_s;
}

bool EmailLog::isQueued() const
{
    return status == u"queued"_s;
}
