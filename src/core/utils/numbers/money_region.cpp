/*
 * Holds one country code for the whole process; a reference from country() sees later setCountry
 * calls.
 */
#include "core/utils/numbers/money_region.h"

namespace moneyregion {

namespace {

QString companyCountry;

} // namespace

const QString &country()
{
    return companyCountry;
}

void setCountry(QString countryCode)
{
    companyCountry = std::move(countryCode);
}

} // namespace moneyregion
