#pragma once

#include "backend/server/body_shape.h"

namespace backend {

/// PUT /quickbooks/settings: the automatic sync's settings, each optional.
BodyShape quickBooksSettingsBody();
/// Refuses (422, keyed by the setting) an interval or a number of attempts that is not one of
/// those offered.
void requireOfferedSettings(const Json &body);
/// POST /quickbooks/sync-execute.
BodyShape quickBooksExecuteBody();
/// POST /quickbooks/bulk-export.
BodyShape quickBooksExportBody();
/// POST /quickbooks/mappings/{kind}: the local record's and the QuickBooks record's ids under
/// the kind's keys; a payment's mapping may name what was paid.
BodyShape quickBooksMappingBody(const char *localKey, const char *pretendKey);
/// PUT /quickbooks/mappings/tax-categories.
BodyShape quickBooksTaxCategoriesBody();
/// POST /quickbooks/import-customer: the QuickBooks customer and the client's name and details.
BodyShape quickBooksCustomerImportBody();
/// POST /quickbooks/import-invoice: the QuickBooks invoice, its customer's name, total, dates
/// and lines as the browse rows give them.
BodyShape quickBooksInvoiceImportBody();
/// POST /installments/{id}/quickbooks/link: the QuickBooks payment, and what the picker showed
/// of it.
BodyShape quickBooksInstallmentLinkBody();
/// POST /quickbooks/associate-project.
BodyShape quickBooksAssociateProjectBody();

} // namespace backend
