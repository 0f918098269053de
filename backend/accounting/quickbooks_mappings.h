#pragma once

#include "backend/accounting/quickbooks_books.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace backend {

/// Which local record each pretend QuickBooks record stands for: customers, products,
/// estimates, invoices, payments, payment methods and tax rates. A mapping is the pretend
/// record's link to the local one, so a run keeps it and a removal clears only the link.
class QuickBooksMappings {
public:
    QuickBooksMappings(Records &records, QuickBooksBooks &books)
        : _records(records)
        , _books(books)
    { }

    /// A mapping list: the path's word ("customers", "payment-methods"...), the keys its
    /// rows and bodies name the local and the QuickBooks record by, and the word under which
    /// the program reads the list.
    struct Keys {
        const char *path;
        const char *localKey;
        const char *pretendKey;
        const char *resource;
        /// What the mapping marks on its local record as well, when it does ("payments").
        const char *marked = nullptr;
    };
    static std::vector<Keys> kinds();
    /// GET /quickbooks/mappings/{kind}.
    Response list(std::int64_t companyId, const QString &kind);
    /// POST /quickbooks/mappings/{kind}: both records must be the company's (422 on the key);
    /// 409 when either of them is mapped already.
    Response create(std::int64_t companyId, const QString &kind, const Json &body);
    /// DELETE /quickbooks/mappings/{kind}/{id}; 404 for a mapping the company lacks.
    Response remove(std::int64_t companyId, const QString &kind, std::int64_t id);

    /// GET /quickbooks/payment-methods and /tax-rates: the pretend side's lists; /tax-codes:
    /// the company's copies of the pretend codes imported.
    Response paymentMethods(std::int64_t companyId);
    Response taxRates(std::int64_t companyId);
    Response taxCodes(std::int64_t companyId);
    /// GET /quickbooks/mappings/tax-categories and PUT (`mappings`: `category`, `tax_code_id`,
    /// an imported tax code of the company's QuickBooks or null): the tax code each category
    /// takes.
    Response taxCategories(std::int64_t companyId);
    Response setTaxCategories(std::int64_t companyId, const Json &body);

private:
    Json taxCategoryRow(std::int64_t companyId, const Json &mapping);

    Records &_records;
    QuickBooksBooks &_books;
};

} // namespace backend
