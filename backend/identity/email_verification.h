#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"

#include <functional>

namespace backend {

/// Stores a new one-day verification link for the user's address and writes it to `log`, where
/// a real backend would e-mail it; a link sent before stops working.
void issueVerificationLink(Database &db, const std::function<void(const QString &)> &log,
    std::int64_t userId, const std::string &email);

/// The signed-in user's e-mail verification (the paths under /email). The link that a real
/// backend would e-mail is written to the log instead.
class EmailVerification {
public:
    using Log = std::function<void(const QString &)>;

    EmailVerification(Database &db, Log log);

    // The actions under /email.
    Response status(const Request &request);
    Response sendVerification(const Request &request);
    Response verify(const Request &request);

private:
    Database &_db;
    Log _log;
};

} // namespace backend
