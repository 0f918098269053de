#pragma once

#include "backend/messaging/mail_message.h"
#include "backend/messaging/smtp_client.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

class KeptMails;
class MailDelivery;

/// One message the service would send.
struct OutgoingMail {
    std::string type; // "quote", "invoice", "invitation", "custom", "test", "code", ...
    std::string recipient; // an e-mail address, or a phone number for a text message
    std::string subject;
    std::string body;
    Json projectId; // text or null
    Json clientId; // text or null
    Json attachmentIds = Json::array(); // ids of the project's files sent with it
    Json cc = Json::array(); // the copies' addresses, kept with the entry
    Json metadata = Json::object(); // what the log shows of it: attachments, the sender
    std::string senderEmail = {}; // the member who sent it by hand; empty for an automatic one
    // The template's own reply-to rule ("company", "custom", "sender"); empty: the company's.
    std::string replyToMode = {};
    std::string replyToEmail = {};
    std::vector<MailAttachment> files = {}; // what the mail carries
    // The document it goes out for, as fields of its log entry (`quote_id` or `invoice_id`):
    // the document's page lists its own mails by them.
    Json about = Json::object();
};

/// The fields by which a log entry names the document its mail went out for.
inline constexpr const char *kMailDocumentFields[] = { "quote_id", "invoice_id" };

/// How one of the company's mails goes out: its body in the company's frame, the name it is
/// sent under and where replies go.
struct DressedMail {
    std::string html;
    std::string fromName;
    std::string replyTo;
};

/// The most people one mail goes to, its copies included.
inline constexpr std::size_t kMostRecipients = 50;

/// Why `text` cannot stand in a mail's header as given: a line break, which would start a header
/// of the sender's own, or, for an `address`, more characters than an address can have.
/// Nothing when it can.
std::optional<std::string> headerFault(std::string_view text, bool address);

/// Where a company's outgoing mail goes: one entry in its e-mail log, and the message as a mail
/// program reads it (RFC 5322 with MIME, its files attached) dressed in the company's look. A
/// company that saved a mail server has the message sent through it (`MailDelivery`), the entry
/// "queued" until the server took it; without one the message goes to the folder (named by the
/// entry's id) and the entry stays "queued" with no sending time, because nothing was delivered
/// to anybody. The log gets one line of it and the entry its body, both with their links'
/// tokens masked; the mail itself is kept sealed (`KeptMails`) for a resend. A recipient at a
/// ".invalid" domain, which can never exist, is logged "failed" with the reason, so that failures
/// and resends can be tried here. The message leaves (the log's line, the folder's file, the
/// server's queue) only once the write that made it has committed, and never on a user's behalf:
/// an operator signed in as the user sends nobody mail.
class Outbox {
public:
    using Log = std::function<void(const QString &)>;
    using Dress = std::function<DressedMail(std::int64_t companyId, const OutgoingMail &mail)>;
    /// The operator signed in as the user whose write is under way, when one is.
    using ActingOperator = std::function<std::optional<std::int64_t>()>;

    Outbox(Database &db, Records &records, Log log, ActingOperator actingOperator,
        QString folder = {}, Dress dress = {}, MailDelivery *delivery = nullptr,
        KeptMails *kept = nullptr)
        : _db(db)
        , _records(records)
        , _log(std::move(log))
        , _actingOperator(std::move(actingOperator))
        , _folder(std::move(folder))
        , _dress(std::move(dress))
        , _delivery(delivery)
        , _kept(kept)
    { }

    /// Logs the message and adds its e-mail log entry; gives the entry. Refuses (422) a mail
    /// whose recipient, copies or subject cannot stand in its headers, whatever a sender made
    /// them from, or that goes to more than kMostRecipients people, and (403 "impersonation")
    /// every mail while an operator is signed in as the user. `tried` hears how the company's
    /// mail server took it, when the mail goes to one.
    Json send(std::int64_t companyId, const OutgoingMail &mail,
        std::function<void(const ServerAnswer &)> tried = {});
    /// The mail of e-mail log entry `entry` to send again: as it went, its links live, when it
    /// was kept; else as the entry shows it.
    [[nodiscard]] OutgoingMail again(std::int64_t companyId, const Json &entry) const;
    /// Whether the company's mails go through a mail server of its own.
    [[nodiscard]] bool throughServer(std::int64_t companyId) const;
    /// What the reply to a sending says became of its mail: queued on the company's mail
    /// server, or, without one, written to the e-mail log and the outbox folder only.
    [[nodiscard]] std::string sentNotice(std::int64_t companyId) const;
    /// Whether the message of the company's e-mail log entry `entry` that `send` gave goes to
    /// the folder once its write commits: as far as this stand-in sends mail.
    [[nodiscard]] bool writesFileOf(std::int64_t companyId, const Json &entry) const;

private:
    void writeFile(const Json &entry, const QByteArray &message);

    Database &_db;
    Records &_records;
    Log _log;
    ActingOperator _actingOperator;
    QString _folder;
    Dress _dress;
    MailDelivery *_delivery;
    KeptMails *_kept;
};

} // namespace backend
