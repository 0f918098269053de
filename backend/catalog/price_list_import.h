#pragma once

#include "backend/server/http_types.h"
#include "backend/server/records.h"

namespace backend {

struct Session;

/// A price list brought into one of the company's lines.
/// `importRows` (`line_id`, `source`, `items`) checks every row first: a SKU, a list price of
/// zero or more and one of the eight kinds, each SKU once (422 naming `items.<n>.<field>`
/// otherwise, and nothing stored). Into the company's own line it creates or updates the items
/// by SKU; into a line of the catalog library it only sets the company's prices of the SKUs the
/// line holds, and lists the other SKUs as `skipped`. It answers `created`, `updated` and
/// `skipped`.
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
    /// The company's line the body names, its own or a library one: 404 for none.
    Json importLine(std::int64_t companyId, const Json &body);

    Records &_records;
};

} // namespace backend
