#pragma once

#include <QString>

/// The country of the signed-in company ("PT"), as which money is written in every language;
/// empty without a company or for one that names no country. The session keeps it.
namespace moneyregion {

[[nodiscard]] const QString &country();
void setCountry(QString countryCode);

} // namespace moneyregion
