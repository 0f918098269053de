#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"
#include "backend/server/route_rows.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <string>

namespace backend {

/// What one outside service's sign-in, as the stand-in plays it, is made of.
struct ConsentService {
    /// The path word: the page is `/<name>-consent`.
    std::string name;
    /// The application's page the browser is sent back to: `torvanel://<returnTo>?...`.
    std::string returnTo;
    /// The service's name as the page writes it ("QuickBooks").
    std::string title;
    /// What the company asks of the service, after its name on the page.
    std::string asks;
    /// The right the user who asked must still hold when Allow is pressed; none ("") for a
    /// service each member connects for themselves.
    const char *right = "";
    /// The member of the sign-in address reply that holds the address.
    const char *addressKey = "";
    /// The company's states, kept in this collection.
    const char *statesCollection = "";
    /// Connects the company for the user; the query the way back carries.
    std::function<std::string(std::int64_t companyId, std::int64_t userId)> connect;
};

/// The sign-in to an outside service as the stand-in plays it: the sign-in address leads to the
/// stand-in's own consent page, which needs no session and offers Allow and Deny. Its `state`
/// ("<company>.<secret>") is random, kept only as a hash, good once and for ten minutes of the
/// stand-in's clock, and bound to the company and the user that asked for it. No token leaves
/// the stand-in.
class ServiceConsent {
public:
    ServiceConsent(Database &db, Records &records, ConsentService service)
        : _db(db)
        , _records(records)
        , _service(std::move(service))
    { }

    /// The address the consent pages are reached at (the stand-in's own, or `--public-origin`).
    void setPublicOrigin(QString origin) { _origin = std::move(origin); }

    /// GET /<name>/auth-url: the consent page's address with a new state.
    Response authorizationUrl(std::int64_t companyId, std::int64_t userId);
    /// GET /<name>-consent?state=...: the page; 400 for a state that is used, late or unknown.
    Response page(const Request &request);
    /// POST /<name>-consent/allow and /deny (a form with the state): connects (403 when the user
    /// no longer holds the right), or not, and sends the reader back to the application.
    Response decide(const Request &request, bool allow);
    /// The rows of the consent page and its two answers. They take no session: the state names
    /// the company and the user.
    std::vector<Route<OpenCall>> routes();

private:
    // The state's record, when it is known, unused and not late.
    Json requireState(const QString &state);
    Response backToApplication(const std::string &query) const;

    Database &_db;
    Records &_records;
    ConsentService _service;
    QString _origin;
};

} // namespace backend
