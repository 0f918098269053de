#pragma once

#include <optional>
#include <string>

namespace moneytext {

/// The locale money is written in for a reader of `languageTag` ("pt-BR") in a company of
/// `countryCode` ("PT"): the reader's language as that country writes money ("pt-PT"), so that a
/// Portuguese shop reads "6 517,29 €" and a Mexican one "$56,235.60" in any language. Without a
/// country (not two letters) the reader's own tag.
[[nodiscard]] std::string moneyLocaleTag(
    const std::string &languageTag, const std::string &countryCode);

/// `amount` of `currencyCode` in the currency pattern of `localeTag` with the currency's symbol,
/// every amount grouped alike; the currency's own number of decimals unless `decimals` is given.
/// UTF-8; the code and the amount with two decimals for a currency ICU does not know.
[[nodiscard]] std::string formatMoney(const std::string &localeTag, const std::string &currencyCode,
    double amount, std::optional<int> decimals = std::nullopt);

} // namespace moneytext
