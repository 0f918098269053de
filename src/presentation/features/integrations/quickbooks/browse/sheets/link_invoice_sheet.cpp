#include "presentation/features/integrations/quickbooks/browse/sheets/link_invoice_sheet.h"

InvoiceOrderChoice pickOrderForInvoice(state::Scope &, QWidget *, const nlohmann::ordered_json &,
    const QString &, const QString &, double, const QList<Order> &)
{
    return {};
}
