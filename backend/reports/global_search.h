#pragma once

#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>

namespace backend {

struct Session;

/// GET /global-search: the company's clients, accounts, projects, quotes, orders and invoices
/// whose names, numbers or contact details hold the query, a few of each kind, with the number
/// found of every kind.
class GlobalSearch {
public:
    explicit GlobalSearch(Records &records)
        : _records(records)
    { }

    /// GET /global-search.
    Response search(const Session &session, const Request &request);

private:
    Records &_records;
};

} // namespace backend
