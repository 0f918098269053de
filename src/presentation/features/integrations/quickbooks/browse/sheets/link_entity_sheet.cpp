#include "presentation/features/integrations/quickbooks/browse/sheets/link_entity_sheet.h"

std::optional<int> pickRecordToLink(
    QWidget *, const QString &, const QString &, const LinkEntityRows &)
{
    return std::nullopt;
}
