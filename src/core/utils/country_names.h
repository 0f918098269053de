#pragma once

#include <QString>

namespace countrynames {

/// The country's name in the language ("pt-BR", "sr-Latn", "yue"), from the locale data; the code
/// itself when the data has no name for it.
QString displayName(const QString &countryCode, const QString &languageTag);

/// The flag of a two-letter country code as its pair of regional indicator symbols.
QString flagEmoji(const QString &countryCode);

} // namespace countrynames
