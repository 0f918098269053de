/*
 * Stands in for mail delivery: a mail is written to the log and stored as an `email-logs` record
 * of the company, and the stored record is returned.
 */
#include "backend/outbox.h"

#include "backend/json_text.h"

using namespace Qt::StringLiterals;

namespace backend {

Json Outbox::send(std::int64_t companyId, const OutgoingMail &mail)
{
    _log(u"mail not delivered (local backend), "_s + fromStd(mail.type) + u" to "_s
        + fromStd(mail.recipient) + u": "_s + fromStd(mail.subject) + u"\n"_s + fromStd(mail.body));
    // `status` stays "queued" and `sent_at` null because nothing here delivers the mail.
    Json entry { { "type", mail.type }, { "status", "queued" },
        { "recipient_email", mail.recipient }, { "subject", mail.subject },
        { "body_html", mail.body }, { "project_id", mail.projectId },
        { "client_id", mail.clientId }, { "sent_at", nullptr }, { "error_message", nullptr },
        { "resendable", true },
        { "metadata", Json { { "delivery", "written to the local backend's log only" } } } };
    // Without attachments the key is absent rather than an empty list.
    if (!mail.attachmentIds.empty())
        entry["attachment_ids"] = mail.attachmentIds;
    return _records.insert({ companyId, "email-logs", std::nullopt }, entry);
}

} // namespace backend
