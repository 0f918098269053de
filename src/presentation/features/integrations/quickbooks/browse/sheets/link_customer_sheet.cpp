#include "presentation/features/integrations/quickbooks/browse/sheets/link_customer_sheet.h"

std::optional<Client> pickClientToLink(QWidget *, const QString &, const QList<Client> &)
{
    return std::nullopt;
}
