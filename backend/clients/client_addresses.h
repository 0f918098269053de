#pragma once

#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>

namespace backend {

struct Session;

/// A client's addresses reached by their own path: added for a client of the company, changed,
/// removed, and made the client's one primary or one billing address.
class ClientAddresses {
public:
    explicit ClientAddresses(Records &records)
        : _records(records)
    { }

    /// POST /addresses.
    Response add(std::int64_t companyId, const Json &body);
    /// Refuses an address id that is no address of the company's clients (404).
    void requireAddress(std::int64_t companyId, const QString &addressId);
    /// POST /addresses/{id}/set-primary or /set-billing: `flag` is `is_primary` or `is_billing`.
    Response setFlag(std::int64_t companyId, std::int64_t addressId, const char *flag);
    /// PUT or PATCH /addresses/{id}: the address keeps its client.
    Response change(std::int64_t companyId, std::int64_t addressId, const Request &request);
    /// DELETE /addresses/{id}.
    Response remove(const Session &session, std::int64_t addressId);
    /// After a client's create or update, `client` as stored: while the client has no address
    /// record, the address its form holds becomes its first one, the primary.
    void keepFormAddress(std::int64_t companyId, const Json &client);

private:
    struct Found {
        RecordScope scope;
        Json address;
    };

    Found find(std::int64_t companyId, std::int64_t addressId);
    /// The address keeps its flags; the client's other addresses lose the ones it holds.
    void keepFlagsUnique(const RecordScope &scope, const Json &address);

    Records &_records;
};

} // namespace backend
