#pragma once

#include "backend/accounting/quickbooks_books.h"
#include "backend/server/service_consent.h"

namespace backend {

/// The sign-in to QuickBooks: Allow needs `integrations.manage_quickbooks` still and connects
/// the company's pretend books (a realm id and token expiry dates); the way back names the realm.
ServiceConsent quickBooksConsent(Database &db, Records &records, QuickBooksBooks &books);

} // namespace backend
