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

    /// Answers an address path; nothing when `path` names none.
    std::optional<Response> handle(
        const Session &session, const Request &request, const QStringList &path);

private:
    struct Found {
        RecordScope scope;
        Json address;
    };

    Response add(std::int64_t companyId, const Json &body);
    Found find(std::int64_t companyId, std::int64_t addressId);
    /// The address keeps its flags; the client's other addresses lose the ones it holds.
    void keepFlagsUnique(const RecordScope &scope, const Json &address);

    Records &_records;
};

} // namespace backend
