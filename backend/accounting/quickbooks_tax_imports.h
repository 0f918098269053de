#pragma once

#include "backend/accounting/quickbooks_books.h"
#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>

namespace backend {

/// Brings the pretend QuickBooks company's tax codes, tax rates and payment methods in. Each
/// reply counts what was `imported` (new here), `matched` (already here as it stands there)
/// and `updated` (here, brought back to what QuickBooks holds), so a second import matches
/// instead of making copies.
/// The company's copy of a pretend QuickBooks tax code as the client reads it; none before the
/// code was imported.
std::optional<Json> importedTaxCode(const Json &code);
/// The company's copies of its QuickBooks tax codes, in QuickBooks' order.
Json importedTaxCodes(QuickBooksBooks &books, std::int64_t companyId);

class QuickBooksTaxImports {
public:
    QuickBooksTaxImports(Records &records, QuickBooksBooks &books)
        : _records(records)
        , _books(books)
    { }

    /// POST /quickbooks/import-tax-codes: a copy of each code, listed under `tax_codes`.
    Response importTaxCodes(std::int64_t companyId);
    /// POST /quickbooks/import-tax-rates: each QuickBooks rate linked to one of the company's
    /// tax rates, found by name or made.
    Response importTaxRates(std::int64_t companyId);
    /// POST /quickbooks/import-payment-methods: each QuickBooks method linked to one of the
    /// company's payment methods, found by name or made.
    Response importPaymentMethods(std::int64_t companyId);

private:
    Records &_records;
    QuickBooksBooks &_books;
};

} // namespace backend
