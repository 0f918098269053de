#include "presentation/features/integrations/quickbooks/browse/sheets/invoice_order_match.h"

namespace invoicematch {

QString orderNameForMatching(const Order &)
{
    return {};
}

bool isNameMatch(const Order &, const QString &)
{
    return false;
}

bool isAmountClose(const Order &, double)
{
    return false;
}

QList<Order> orderedForInvoice(QList<Order> orders, const QString &, double)
{
    return orders;
}

} // namespace invoicematch
