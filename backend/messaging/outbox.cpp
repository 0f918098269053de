#include "backend/messaging/outbox.h"

#include "backend/server/json_text.h"
#include "backend/server/token_masking.h"

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// The longest address a mail can carry: a path of 256 characters, its angle brackets aside.
constexpr std::size_t kLongestAddress = 254;

void checkHeaders(const OutgoingMail &mail)
{
    FieldErrors errors;
    const auto check = [&errors](const char *field, const std::string &text, bool address) {
        if (const auto fault = headerFault(text, address))
            errors.emplace_back(field, *fault);
    };
    check("recipient_email", mail.recipient, true);
    check("subject", mail.subject, false);
    for (const Json &copy : mail.cc)
        check("cc", copy.is_string() ? copy.get<std::string>() : std::string(), true);
    if (mail.cc.size() + 1 > kMostRecipients)
        errors.emplace_back("cc", "A mail goes to at most 50 people, its copies included.");
    if (!errors.empty())
        throw ApiError::validation(std::move(errors));
}

} // namespace

std::optional<std::string> headerFault(std::string_view text, bool address)
{
    if (text.find_first_of("\r\n") != std::string_view::npos)
        return "A line break cannot stand in a mail's header.";
    if (address && text.size() > kLongestAddress)
        return "An address has at most 254 characters.";
    return std::nullopt;
}

Json Outbox::send(std::int64_t companyId, const OutgoingMail &mail)
{
    checkHeaders(mail);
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
