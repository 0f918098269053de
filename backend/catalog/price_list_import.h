#pragma once

#include "backend/server/http_types.h"
#include "backend/server/records.h"

namespace backend {

struct Session;

/// A price list brought into one of the company's own lines.
/// `importRows` (`line_id`, `source`, `items`) creates or updates the line's items by SKU, after
/// checking every row: a SKU, a list price of zero or more and one of the eight kinds, each SKU
/// once (422 naming `items.<n>.<field>` otherwise, and nothing stored); it answers `created`,
/// `updated` and `skipped` (always empty: every row names an item of the line).
/// `parse` reads an uploaded PDF's text layer, one "SKU description price" a line, into
/// `items` (the kind guessed from the SKU and said so in `issues`) with a `note`; a picture is
/// refused with 422, since no OCR runs here.
class PriceListImport {
public:
    explicit PriceListImport(Records &records)
        : _records(records)
    { }

    Response importRows(const Session &session, const Request &request);
    Response parse(const Session &session, const Request &request);

private:
    /// The company's own line the body names: 404 for none, 403 for one of the library.
    Json ownLine(std::int64_t companyId, const Json &body);

    Records &_records;
};

} // namespace backend
