#include "presentation/common/catalog/catalog_rights.h"

#include "presentation/common/session/signed_in_right.h"

using namespace Qt::StringLiterals;

bool mayManageCatalog(state::Scope &scope)
{
    return signedInMay(scope, u"pricing.manage_price_lists"_s);
}
