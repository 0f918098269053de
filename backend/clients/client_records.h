#pragma once

#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace backend {

struct Session;

/// The clients with what the backend counts for each: its projects (all and active), jobs,
/// quotes and orders, what its orders bring in and still owe, and what is left of its credit
/// limit. One read of the records serves every client of the list.
void addClientFigures(Database &db, std::int64_t companyId, std::vector<Json> &clients);
/// One client with its figures.
Json withClientFigures(Database &db, std::int64_t companyId, Json client);

/// The company's clients and accounts beyond their stored fields: the tag filter of the
/// client list and the filter options it offers, a client's controls (purchase orders, credit
/// limit, lock, deactivation, portal access), and the grouping of loose clients into accounts
/// by the domain of their e-mail addresses.
class ClientRecords {
public:
    ClientRecords(Database &db, Records &records)
        : _db(db)
        , _records(records)
    { }

    /// Refuses a new or changed client (POST /clients, PUT or PATCH /clients/{id}) whose e-mail
    /// another client has, and a discount given without the right to give it; the collection
    /// then stores it.
    void checkWrite(const Session &session, const Json &body, std::optional<std::int64_t> clientId);
    /// GET /clients narrowed by tags; nothing for the other lists, which the collection serves.
    std::optional<Response> listByTags(std::int64_t companyId, const Request &request);
    /// GET /clients/filter-options.
    Response filterOptions(std::int64_t companyId);
    /// GET /clients/{id}: the client with the figures its page shows: counts, what its orders
    /// still owe and the credit left.
    Response withFigures(std::int64_t companyId, Json client);
    /// DELETE /clients/{id}, with `detach_projects=1`.
    Response remove(const Session &session, std::int64_t clientId, bool detachProjects);
    /// POST /clients/{id}/po-required, /credit-limit (DELETE too), /lock, /unlock, /deactivate,
    /// /reactivate and /portal-access (`word`).
    Response control(
        const Session &session, std::int64_t clientId, const QString &word, const Request &request);
    /// GET /accounts/{id}/contacts: the account's contact people under `contacts`, as the
    /// backend answers them.
    Response accountContacts(std::int64_t companyId, std::int64_t accountId);
    /// DELETE /accounts/{id} is checked here, then done by the collection: an account is deleted
    /// only once no client belongs to it.
    void refuseAccountWithClients(std::int64_t companyId, std::int64_t accountId);
    /// A client just made with `create_account` and no account of its own gets one made of its
    /// details, under the account name it gave or else its own, and is linked to it; answers
    /// the client as it then stands.
    Json withNewAccount(std::int64_t companyId, const Json &body, Json client);
    /// An account just made with `create_client` gets a client of the same details inside it.
    void addTwinClient(std::int64_t companyId, const Json &body, const Json &account);
    /// GET /accounts/grouping-suggestions and POST /accounts/group-clients.
    Response groupingSuggestions(std::int64_t companyId);
    Response groupClients(std::int64_t companyId, const Json &body);

private:
    std::vector<Json> all(std::int64_t companyId, const char *collection);
    /// The client other than `except` whose address, trimmed and in lower case, is `email`
    /// (given so).
    std::optional<std::int64_t> clientWithEmail(
        std::int64_t companyId, const std::string &email, std::optional<std::int64_t> except);

    /// The same for an address with letters beyond ASCII.
    std::optional<std::int64_t> clientWithUnicodeEmail(
        std::int64_t companyId, const std::string &email, std::optional<std::int64_t> except);

    void endPortalLinks(std::int64_t companyId, std::int64_t clientId);

    Database &_db;
    Records &_records;
};

} // namespace backend
