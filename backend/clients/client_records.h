#pragma once

#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>

namespace backend {

struct Session;

/// The client with what the backend counts for it: its projects (all and active), jobs, quotes
/// and orders, the amount still due on its orders and what is left of its credit limit.
Json withClientFigures(Records &records, std::int64_t companyId, Json client);

/// The company's clients and accounts beyond their stored fields: the tag filter of the
/// client list and the filter options it offers, a client's controls (purchase orders, credit
/// limit, lock, deactivation, portal access), and the grouping of loose clients into accounts
/// by the domain of their e-mail addresses.
class ClientRecords {
public:
    explicit ClientRecords(Records &records)
        : _records(records)
    { }

    /// Answers a client or account action; nothing when `path` names none.
    std::optional<Response> handle(
        const Session &session, const Request &request, const QStringList &path);

private:
    std::optional<Response> listByTags(std::int64_t companyId, const Request &request);
    Response filterOptions(std::int64_t companyId);
    Response control(
        const Session &session, std::int64_t clientId, const QString &word, const Request &request);
    Response groupingSuggestions(std::int64_t companyId);
    Response groupClients(std::int64_t companyId, const Json &body);

    /// The client with the figures its page shows: counts, what its orders still owe and the
    /// credit left.
    Response withFigures(std::int64_t companyId, Json client);
    Response remove(const Session &session, std::int64_t clientId, bool detachProjects);
    /// The account's contact people under `contacts`, as the backend answers them.
    Response accountContacts(std::int64_t companyId, std::int64_t accountId);
    /// An account is deleted only once no client belongs to it.
    void refuseAccountWithClients(std::int64_t companyId, std::int64_t accountId);
    /// Refuses a new or changed client whose e-mail another client has, and a discount given
    /// without the right to give it.
    void checkWrite(const Session &session, const Json &body, std::optional<std::int64_t> clientId);
    std::vector<Json> all(std::int64_t companyId, const char *collection);

    Records &_records;
};

} // namespace backend
