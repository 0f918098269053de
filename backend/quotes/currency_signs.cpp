#include "backend/quotes/currency_signs.h"

#include <utility>

namespace backend {

namespace {

// The signs of the currencies a company may price in, for a locale whose own currency is another.
const std::pair<const char *, const char16_t *> kCurrencySigns[]
    = { { "USD", u"US$" }, { "BRL", u"R$" }, { "EUR", u"€" }, { "GBP", u"£" }, { "CAD", u"CA$" },
          { "MXN", u"MX$" }, { "AUD", u"A$" } };

} // namespace

QString currencySign(const QString &code, const QLocale &locale)
{
    const QString iso = code.toUpper();
    if (iso == locale.currencySymbol(QLocale::CurrencyIsoCode))
        return locale.currencySymbol(QLocale::CurrencySymbol);
    for (const auto &[listed, sign] : kCurrencySigns) {
        if (iso == QLatin1String(listed))
            return QString::fromUtf16(sign);
    }
    return iso;
}

} // namespace backend
