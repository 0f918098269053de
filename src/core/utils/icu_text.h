#pragma once

#include "core/constants/localization_constants.h"

#include <QDateTime>
#include <QString>

#include <optional>

// The locale-data formats Qt lacks: date skeletons and currency patterns, compact ones included.
// A locale is given as its language tag ("pt-BR").
namespace icutext {

/// The tag ICU reads a locale by: "pt-BR", or the language alone.
QString languageTag(const LocaleCode &locale);

/// The wall-clock fields of `fields` (its own date and time, whatever its zone) in the locale's
/// best pattern for `skeleton` ("yMMMd", "jm").
QString formatSkeleton(const QString &localeTag, const QString &skeleton, const QDateTime &fields);
/// The locale's currency pattern with the currency's symbol; the currency's own number of
/// decimals unless `decimalDigits` is given.
QString formatCurrency(const QString &localeTag, const QString &currencyCode, double amount,
    std::optional<int> decimalDigits = std::nullopt);
/// The locale's short compact form ("$1.2K") with the currency's symbol.
QString formatCompactCurrency(const QString &localeTag, const QString &currencyCode, double amount);
/// The currency's name in the locale's language ("Dólar americano" for USD in "pt-BR"); empty
/// when the locale data has none.
QString currencyName(const QString &localeTag, const QString &currencyCode);

} // namespace icutext
