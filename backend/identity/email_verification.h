#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"

#include <QString>

#include <functional>

namespace backend {

class Outbox;
class Uploads;

/// Stores a new one-day verification link for the user's address and writes it to `log`; a link
/// sent before stops working. Gives the link's path and query, below the API's root.
QString issueVerificationLink(Database &db, const std::function<void(const QString &)> &log,
    std::int64_t userId, const std::string &email);

/// The signed-in user's e-mail verification (the paths under /email). A link asked for again
/// goes out through the mail server of the user's company, when it saved one, in the user's
/// language; the reply says whether it did. The link is always written to the log too.
class EmailVerification {
public:
    using Log = std::function<void(const QString &)>;

    EmailVerification(Database &db, Log log, Outbox &outbox, const Uploads &uploads);

    // The actions under /email.
    Response status(const Request &request);
    Response sendVerification(const Request &request);
    /// Answers the reader's browser with a page in the user's language.
    Response verify(const Request &request);

private:
    Database &_db;
    Log _log;
    Outbox &_outbox;
    const Uploads &_uploads;
};

} // namespace backend
