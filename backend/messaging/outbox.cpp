#include "backend/messaging/outbox.h"

#include "backend/server/clock.h"
#include "backend/server/json_text.h"
#include "backend/server/token_masking.h"

#include <QDir>
#include <QFile>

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

// A header text as RFC 2047 words, so that any language stands in it.
QByteArray encodedWord(const std::string &text)
{
    return "=?UTF-8?B?" + QByteArray::fromStdString(text).toBase64() + "?=";
}

// The stand-in's own sending address: its domain can never exist, so nothing reaches anybody.
constexpr const char *kFromAddress = "mail@torvanel.invalid";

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
    const Json logged = _records.insert({ companyId, "email-logs", std::nullopt }, entry);
    if (!_folder.isEmpty() && _dress)
        writeFile(companyId, mail, logged);
    return logged;
}

bool Outbox::holdsFileOf(const Json &entry) const
{
    return !_folder.isEmpty()
        && QFile::exists(QDir(_folder).filePath(
            QString::fromStdString(entry["id"].get<std::string>()) + u".eml"_s));
}

void Outbox::writeFile(std::int64_t companyId, const OutgoingMail &mail, const Json &entry)
{
    const DressedMail dressed = _dress(companyId, mail);
    QByteArray message;
    message += "From: " + encodedWord(dressed.fromName) + " <" + kFromAddress + ">\r\n";
    message += "To: <" + QByteArray::fromStdString(mail.recipient) + ">\r\n";
    if (!mail.cc.empty()) {
        QByteArrayList copies;
        for (const Json &copy : mail.cc)
            copies << "<" + QByteArray::fromStdString(copy.get<std::string>()) + ">";
        message += "Cc: " + copies.join(", ") + "\r\n";
    }
    // The reply-to address comes from the company's settings or a member's account; a line
    // break in it would start a header of its own.
    if (!dressed.replyTo.empty() && !headerFault(dressed.replyTo, true))
        message += "Reply-To: <" + QByteArray::fromStdString(dressed.replyTo) + ">\r\n";
    message += "Subject: " + encodedWord(mail.subject) + "\r\n";
    message += "Date: " + clockNow().toUTC().toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    message += "Message-ID: <" + QByteArray::fromStdString(entry["id"].get<std::string>())
        + "@torvanel.invalid>\r\n";
    message += "MIME-Version: 1.0\r\n";
    message += "Content-Type: text/html; charset=utf-8\r\n";
    message += "Content-Transfer-Encoding: base64\r\n\r\n";
    const QByteArray body = QByteArray::fromStdString(dressed.html).toBase64();
    for (qsizetype at = 0; at < body.size(); at += 76)
        message += body.mid(at, 76) + "\r\n";
    QDir().mkpath(_folder);
    QFile file(
        QDir(_folder).filePath(QString::fromStdString(entry["id"].get<std::string>()) + u".eml"_s));
    if (!file.open(QIODevice::WriteOnly) || file.write(message) != message.size())
        _log(u"the outbox file of mail "_s + fromStd(entry["id"].get<std::string>())
            + u" could not be written"_s);
}

} // namespace backend
