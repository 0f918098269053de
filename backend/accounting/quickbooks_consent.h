#pragma once

#include "backend/accounting/quickbooks_books.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <QString>

#include <cstdint>

namespace backend {

/// The sign-in to QuickBooks as the stand-in plays it: the authorization address leads to the
/// stand-in's own consent page, which needs no session and offers Allow and Deny. Its `state`
/// is random, kept only as a hash, good once and for ten minutes of the stand-in's clock, and
/// bound to the company and the user that asked for it. No token leaves the stand-in.
class QuickBooksConsent {
public:
    QuickBooksConsent(Database &db, Records &records, QuickBooksBooks &books)
        : _db(db)
        , _records(records)
        , _books(books)
    { }

    /// The address the consent pages are reached at (the stand-in's own, or `--public-origin`).
    void setPublicOrigin(QString origin) { _origin = std::move(origin); }

    /// GET /quickbooks/auth-url: the consent page's address with a new state.
    Response authorizationUrl(std::int64_t companyId, std::int64_t userId);
    /// GET /quickbooks-consent?state=...: the page; 400 for a state that is used, late or unknown.
    Response page(const Request &request);
    /// POST /quickbooks-consent/allow and /deny (a form with the state): connects, or not, and
    /// sends the reader back to the application.
    Response decide(const Request &request, bool allow);

private:
    // The state's record, when it is known, unused and not late.
    Json requireState(const QString &state);

    Database &_db;
    Records &_records;
    QuickBooksBooks &_books;
    QString _origin;
};

} // namespace backend
