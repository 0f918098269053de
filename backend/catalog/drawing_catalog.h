#pragma once

#include "backend/server/http_types.h"
#include "backend/server/records.h"

namespace backend {

class Database;
struct Session;

/// The catalog as the kitchen editor reads it: the company's lines, a line's items in pages of
/// up to 500, and the starter line of standard box sizes, made once per company.
class DrawingCatalog {
public:
    DrawingCatalog(Database &db, Records &records)
        : _db(db)
        , _records(records)
    { }

    /// The active lines; every line with `include_inactive` 1.
    Response lines(const Session &session, const Request &request);
    /// Filtered by `line_id`, `kind`, `ids[]` and a `query` (or `q`) found in the SKU or the
    /// description; without `pricing.view_prices` the items come without their `list_price`.
    Response items(const Session &session, const Request &request);
    /// One item, as `items` gives it.
    Response item(const Session &session, std::int64_t id);
    /// The starter line, made with its items on the first call: in the sizes of the shop's units
    /// (inches, or centimetres for a shop that measures in metres, each box then described by
    /// its kind and width), named in the company's language.
    Response starter(const Session &session);

private:
    Json makeStarter(std::int64_t companyId, std::int64_t userId);

    Database &_db;
    Records &_records;
};

} // namespace backend
