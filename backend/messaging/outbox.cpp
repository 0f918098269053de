#include "backend/messaging/outbox.h"

#include "backend/server/json_text.h"
#include "backend/server/token_masking.h"

using namespace Qt::StringLiterals;

namespace backend {

Json Outbox::send(std::int64_t companyId, const OutgoingMail &mail)
{
    _log(u"mail not delivered (local backend), "_s + fromStd(mail.type) + u" to "_s
        + fromStd(mail.recipient) + u": "_s + fromStd(mail.subject) + u"\n"_s + fromStd(mail.body));
    const bool unreachable = QString::fromStdString(mail.recipient).endsWith(u".invalid"_s);
    Json metadata = mail.metadata;
    metadata["delivery"] = "written to the local backend's log only";
    Json entry { { "type", mail.type }, { "status", unreachable ? "failed" : "queued" },
        { "recipient_email", mail.recipient }, { "subject", mail.subject },
        { "body_html", toStd(maskTokens(fromStd(mail.body))) }, { "project_id", mail.projectId },
        { "client_id", mail.clientId }, { "sent_at", nullptr },
        { "error_message",
            unreachable ? Json("The recipient's domain does not exist: mail to " + mail.recipient
                + " cannot be delivered.")
                        : Json() },
        { "resendable", true }, { "metadata", metadata } };
    if (!mail.attachmentIds.empty())
        entry["attachment_ids"] = mail.attachmentIds;
    if (!mail.cc.empty())
        entry["cc"] = mail.cc;
    return _records.insert({ companyId, "email-logs", std::nullopt }, entry);
}

} // namespace backend
