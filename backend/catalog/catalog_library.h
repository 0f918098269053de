#pragma once

#include "backend/server/http_types.h"
#include "backend/server/records.h"

namespace backend {

struct Session;

/// The library of ready manufacturer lines with list prices. Each company holds its own copy of
/// the library's lines, hidden from its catalogue until it turns one on, so a line keeps one id
/// whether it is seen in the library or among the company's lines.
class CatalogLibrary {
public:
    explicit CatalogLibrary(Records &records)
        : _records(records)
    { }

    /// GET /catalog/library: the manufacturers with their lines, counts of items and priced items.
    Response list(const Session &session);
    /// POST /catalog/library/activate and deactivate, with `line_id` (or every line of
    /// `manufacturer_id`).
    Response setActive(const Session &session, const Request &request, bool active);
    /// The list prices per linear foot of the library's lines by run kind, and how many lines
    /// they come from.
    static Json typicalRates();
    /// True for a library line the company has not turned on.
    static bool hiddenLine(const Json &line);

private:
    std::vector<Json> companyCopies(std::int64_t companyId);

    Records &_records;
};

} // namespace backend
