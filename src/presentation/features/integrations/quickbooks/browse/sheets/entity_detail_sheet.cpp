#include "presentation/features/integrations/quickbooks/browse/sheets/entity_detail_sheet.h"

void showEntityDetailSheet(
    state::Scope &, QWidget *, const QString &, const nlohmann::ordered_json &)
{ }
