#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <string_view>

namespace backend {

/// The company's data as its outside applications read it, with an API token in the
/// `Authorization: Bearer` header in place of a session.
class PublicApi {
public:
    PublicApi(Database &db, Records &records)
        : _db(db)
        , _records(records)
    { }

    /// GET /public/clients: a page of the token's company's clients (`page`, `per_page` up to
    /// 100), for a token with the `clients:read` scope or with no scopes at all.
    Response clients(const Request &request);

private:
    /// The company of the request's token once it may use `scope`: 401 for a missing, unknown,
    /// revoked or expired token, 403 for a token without the scope. Stamps the token's
    /// `last_used_at`.
    std::int64_t tokenCompany(const Request &request, std::string_view scope);

    Database &_db;
    Records &_records;
};

} // namespace backend
