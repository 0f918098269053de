#pragma once

#include "backend/messaging/mail_message.h"
#include "backend/server/http_types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace backend {

class Database;
class SealedBox;

/// A mail as it went out, kept for a resend: its body with its live links (the e-mail log shows
/// them masked), the reply-to rule and sender it went with and the files it carried.
struct KeptMail {
    std::string body;
    std::string senderEmail;
    std::string replyToMode;
    std::string replyToEmail;
    std::vector<MailAttachment> files;
};

/// Keeps each mail of the outbox sealed beside its e-mail log entry, since a link it carries
/// opens a client's quote or pays an invoice, and gives it back for a resend.
class KeptMails {
public:
    KeptMails(Database &db, const SealedBox &box)
        : _db(db)
        , _box(box)
    { }

    void keep(std::int64_t companyId, const std::string &logId, const KeptMail &mail);
    /// The mail kept for e-mail log entry `logId`; none for an entry logged before mails were
    /// kept, or one whose seal this stand-in's key does not open.
    [[nodiscard]] std::optional<KeptMail> find(std::int64_t companyId, const std::string &logId);

private:
    Database &_db;
    const SealedBox &_box;
};

} // namespace backend
