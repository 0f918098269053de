#pragma once

#include "backend/accounting/quickbooks_books.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <QString>

#include <cstdint>

namespace backend {

/// The pretend QuickBooks records as the browse pages read them: one page of customers,
/// invoices, estimates, items, vendors or payments, with keys in camelCase, a customer's link to
/// its client, the lines of invoices and estimates, and how many records match in all.
class QuickBooksBrowse {
public:
    QuickBooksBrowse(Records &records, QuickBooksBooks &books)
        : _records(records)
        , _books(books)
    { }

    /// GET /quickbooks/browse/{entity}: `limit` (1 to 100, 25 unless given), `offset` (the
    /// 1-based position of the page's first row), `search` over names and numbers, `status` as
    /// the entity's tab offers it. 404 for an entity the books do not keep; 422 for a query
    /// value out of its range.
    Response page(std::int64_t companyId, const QString &entity, const Request &request);

private:
    Records &_records;
    QuickBooksBooks &_books;
};

} // namespace backend
