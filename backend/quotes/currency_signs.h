#pragma once

#include <QLocale>
#include <QString>

namespace backend {

// The sign of a currency as the locale writes it: the locale's own currency's sign, else the sign
// that tells the currency apart ("US$", "R$"), else its code.
QString currencySign(const QString &code, const QLocale &locale);

} // namespace backend
