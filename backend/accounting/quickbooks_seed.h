#pragma once

#include "backend/accounting/quickbooks_books.h"
#include "backend/server/records.h"

#include <cstdint>

namespace backend {

/// Fills the pretend QuickBooks company of a company that connects for the first time as a
/// cabinet shop's books look after some years: the company's first clients as customers too,
/// about sixty customers (a few inactive), invoices paid and open, estimates in every state,
/// items, vendors, payments, tax codes and payment methods. Dates count back from the stand-in's
/// day; every amount is whole cents and each document's lines add up to its total.
void seedQuickBooksCompany(QuickBooksBooks &books, Records &records, std::int64_t companyId);

} // namespace backend
