/*
 * Records a mail in the e-mail log and, when there is a way out for it, builds the finished
 * message for the company's mail server or for a file in the outbox folder. `send` works in a
 * fixed order: refusals, log entry, kept original, then dressing and handing over, because the id
 * the insert returns names the kept copy, the message and the file. The log line and the file wait
 * for the commit, so a request rolled back leaves neither. `again` goes the other way and rebuilds
 * a mail from its entry and the kept original.
 */
#include "backend/messaging/outbox.h"

#include "backend/messaging/kept_mails.h"
#include "backend/messaging/mail_delivery.h"
#include "backend/messaging/mail_words.h"

#include "backend/server/clock.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"
#include "backend/server/token_masking.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// The longest address a mail can carry: a path of 256 characters, its angle brackets aside.
constexpr std::size_t kLongestAddress = 254;

// Gathers the faults of all the fields before throwing, so the sender sees them together. A copy
// that is not a string is checked as empty text, which has no fault, and is left out later when
// `send` collects the recipients.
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
    // The main recipient counts too, hence the + 1: with the 50 that the message names, 49 copies
    // pass and a 50th is refused.
    if (mail.cc.size() + 1 > kMostRecipients)
        errors.emplace_back("cc", "A mail goes to at most 50 people, its copies included.");
    if (!errors.empty())
        throw ApiError::validation(std::move(errors));
}

} // namespace

// Returns the fault in words, or nothing when the text may stand in a header. Line breaks are
// refused in any text, the length is checked for addresses alone: a size of 254 passes, 255 does
// not. Empty text passes.
std::optional<std::string> headerFault(std::string_view text, bool address)
{
    if (text.find_first_of("\r\n") != std::string_view::npos)
        return "A line break cannot stand in a mail's header.";
    if (address && text.size() > kLongestAddress)
        return "An address has at most 254 characters.";
    return std::nullopt;
}

bool Outbox::throughServer(std::int64_t companyId) const
{
    return _delivery && _delivery->serverOf(companyId).has_value();
}

// Looks the server up afresh and does not remember what `send` did, so the notice fits the mail
// only while the company's settings stay the same between the two calls.
std::string Outbox::sentNotice(std::int64_t companyId) const
{
    return throughServer(companyId)
        ? "The e-mail is queued on the company's mail server; the e-mail log shows when it is "
          "sent, or why it failed."
        : "The company has no mail server set up: the e-mail was written to the e-mail log and "
          "the outbox folder only, not delivered.";
}

// Returns the log entry as inserted. `tried` is passed on with a mail queued for the server; on
// the other paths it is dropped without being called.
Json Outbox::send(std::int64_t companyId, const OutgoingMail &mail,
    std::function<void(const ServerAnswer &)> tried)
{
    // Whoever receives a mail takes it for the user's own: an operator sends none for them.
    if (_actingOperator && _actingOperator())
        refuseEffectInsideImpersonation();
    checkHeaders(mail);
    const std::optional<MailServer> server
        = _delivery ? _delivery->serverOf(companyId) : std::nullopt;
    // The log is read by more people than the mail: the links' tokens stay out of it.
    const QString line
        = (server ? u"mail to the company's server, "_s : u"mail not delivered (local backend), "_s)
        + fromStd(mail.type) + u" to "_s + fromStd(mail.recipient) + u": "_s
        + maskTokens(fromStd(mail.subject)) + u"\n"_s + maskTokens(fromStd(mail.body));
    // Runs after this function has returned, so the line is captured by value.
    _db.afterCommit([this, line] { _log(line); });
    // `.invalid` is a top-level domain reserved never to exist, so such a mail is logged as failed
    // at once and goes no further than the log.
    const bool unreachable = QString::fromStdString(mail.recipient).endsWith(u".invalid"_s);
    Json metadata = mail.metadata;
    metadata["delivery"] = server ? "waiting for the company's mail server"
                                  : "written to the local backend's log only";
    // A list of attachments already in the metadata is left alone; a mail rebuilt by `again`
    // brings its earlier one along.
    if (!mail.files.empty() && !metadata.contains("attachments")) {
        Json files = Json::array();
        for (const MailAttachment &file : mail.files)
            files.push_back(Json { { "file_name", file.fileName }, { "size", file.bytes.size() } });
        metadata["attachments"] = files;
    }
    Json entry { { "type", mail.type }, { "status", unreachable ? "failed" : "queued" },
        { "recipient_email", mail.recipient }, { "subject", mail.subject },
        { "body_html", toStd(maskTokens(fromStd(mail.body))) }, { "project_id", mail.projectId },
        { "client_id", mail.clientId }, { "sent_at", nullptr },
        { "error_message",
            unreachable ? Json(companyReader(_db, companyId)
                                   .say({ "The recipient's domain does not exist: mail to ",
                                       "O domínio do destinatário não existe: o e-mail para ",
                                       "El dominio del destinatario no existe: el correo a " })
                + mail.recipient
                + companyReader(_db, companyId)
                      .say({ " cannot be delivered.", " não pode ser entregue.",
                          " no se puede entregar." }))
                        : Json() },
        { "resendable", true }, { "metadata", metadata } };
    if (!mail.attachmentIds.empty())
        entry["attachment_ids"] = mail.attachmentIds;
    for (const char *field : kMailDocumentFields) {
        if (const auto document = mail.about.find(field); document != mail.about.end())
            entry[field] = *document;
    }
    if (!mail.cc.empty())
        entry["cc"] = mail.cc;
    const Json logged = _records.insert({ companyId, "email-logs", std::nullopt }, entry);
    // The entry holds the body with its tokens masked, so the original is kept apart under the
    // entry's id, with the sender, reply settings and files that the entry lacks.
    if (_kept)
        _kept->keep(companyId, idText(logged["id"]),
            { mail.body, mail.senderEmail, mail.replyToMode, mail.replyToEmail, mail.files });
    // The log entry is the whole result without a dresser, for an unreachable address, or with
    // neither server nor folder. A server is enough without a folder, and a folder without a
    // server.
    if (!_dress || unreachable || (!server && _folder.isEmpty()))
        return logged;
    const DressedMail dressed = _dress(companyId, mail);
    // The sender name saved with the mail server is the one the company chose to send under.
    MailParts parts { .fromName
        = server && !server->fromName.empty() ? server->fromName : dressed.fromName,
        .fromAddress
        = server && !server->fromEmail.empty() ? server->fromEmail : MailDelivery::kLocalFrom,
        .to = mail.recipient,
        .cc = {},
        // The reply-to address comes from the company's settings, a template or a member's
        // account; a line break in it would start a header of its own.
        .replyTo = headerFault(dressed.replyTo, true) ? std::string() : dressed.replyTo,
        .subject = mail.subject,
        .messageId = idText(logged["id"]) + "@torvanel.invalid",
        .date = clockNow(),
        .html = dressed.html,
        .attachments = mail.files };
    // The list of those the server delivers to, main recipient first; `parts.cc` holds the copies
    // alone, for the header.
    std::vector<std::string> recipients { mail.recipient };
    for (const Json &copy : mail.cc) {
        if (!copy.is_string())
            continue;
        parts.cc.push_back(copy.get<std::string>());
        recipients.push_back(copy.get<std::string>());
    }
    const QByteArray message = mailMessage(parts);
    if (server)
        _delivery->enqueue(companyId, idText(logged["id"]), recipients, message, std::move(tried));
    else
        _db.afterCommit([this, logged, message] { writeFile(logged, message); });
    return logged;
}

// Starts from what the log holds and then lets the kept original, if one is found, replace the
// body, sender, reply settings and files. Without it the body stays as logged, with masked tokens.
OutgoingMail Outbox::again(std::int64_t companyId, const Json &entry) const
{
    // A missing or null field becomes empty text; reading a null as a string would throw.
    const auto text = [&entry](const char *key) {
        const auto found = entry.find(key);
        return found != entry.end() && found->is_string() ? found->get<std::string>()
                                                          : std::string();
    };
    Json metadata = entry.value("metadata", Json::object());
    if (!metadata.is_object())
        metadata = Json::object();
    // This note tells how the earlier attempt went; `send` writes a new one.
    metadata.erase("delivery");
    OutgoingMail mail { .type = text("type"),
        .recipient = text("recipient_email"),
        .subject = text("subject"),
        .body = text("body_html"),
        .projectId = entry.value("project_id", Json()),
        .clientId = entry.value("client_id", Json()),
        .attachmentIds = entry.value("attachment_ids", Json::array()),
        .cc = entry.value("cc", Json::array()),
        .metadata = metadata };
    for (const char *field : kMailDocumentFields) {
        if (const auto document = entry.find(field); document != entry.end())
            mail.about[field] = *document;
    }
    if (const std::optional<KeptMail> kept
        = _kept ? _kept->find(companyId, idText(entry.value("id", Json()))) : std::nullopt) {
        mail.body = kept->body;
        mail.senderEmail = kept->senderEmail;
        mail.replyToMode = kept->replyToMode;
        mail.replyToEmail = kept->replyToEmail;
        mail.files = kept->files;
    }
    return mail;
}

// Repeats the conditions under which `send` writes a file, for an entry already logged. Making the
// folder comes after the cheaper checks, so none is created for a mail that failed or goes through
// a server.
bool Outbox::writesFileOf(std::int64_t companyId, const Json &entry) const
{
    // A folder that cannot be made, or not written in, takes no mail.
    return _dress && !_folder.isEmpty() && entry.value("status", Json()) != "failed"
        && !throughServer(companyId) && QDir().mkpath(_folder) && QFileInfo(_folder).isWritable();
}

// Runs after the commit, when the entry can no longer be undone, so a failure is logged and not
// thrown. An entry with the id `41` goes to `41.eml`; a write that takes fewer bytes than the
// message has counts as failed.
void Outbox::writeFile(const Json &entry, const QByteArray &message)
{
    QDir().mkpath(_folder);
    QFile file(
        QDir(_folder).filePath(QString::fromStdString(entry["id"].get<std::string>()) + u".eml"_s));
    if (!file.open(QIODevice::WriteOnly) || file.write(message) != message.size())
        _log(u"the outbox file of mail "_s + fromStd(entry["id"].get<std::string>())
            + u" could not be written"_s);
}

} // namespace backend
