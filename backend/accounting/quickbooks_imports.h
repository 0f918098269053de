#pragma once

#include "backend/accounting/quickbooks_books.h"
#include "backend/accounting/quickbooks_mappings.h"
#include "backend/server/database.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"
#include "backend/server/session.h"

namespace backend {

/// One QuickBooks record brought over as a record of the company, mapped to it at once.
class QuickBooksImports {
public:
    QuickBooksImports(
        Database &db, Records &records, QuickBooksBooks &books, QuickBooksMappings &mappings)
        : _db(db)
        , _records(records)
        , _books(books)
        , _mappings(mappings)
    { }

    /// POST /quickbooks/import-customer: a client of the body's name and contact details, mapped
    /// to the QuickBooks customer; 422 when that customer is not the company's or is mapped.
    Response importCustomer(const Session &session, const Json &body);
    /// POST /quickbooks/import-invoice: an order of the invoice's lines and total, in whole
    /// cents, mapped to the invoice; 422 when the invoice is not the company's or is mapped.
    Response importInvoice(const Session &session, const Json &body);
    /// POST /quickbooks/associate-project (`entity_type` quote, invoice or payment, `entity_id`,
    /// `project_id`): the document, brought from QuickBooks without a project, becomes one of
    /// the project's; each id names a record of the company, the document has no project yet
    /// and the project is the document's client's (422 on the key otherwise). Answers the
    /// document.
    Response associateProject(std::int64_t companyId, const Json &body);

private:
    Json requireUnmapped(std::int64_t companyId, const char *kind, const char *key,
        const char *linkKey, const Json &body);

    Database &_db;
    Records &_records;
    QuickBooksBooks &_books;
    QuickBooksMappings &_mappings;
};

} // namespace backend
