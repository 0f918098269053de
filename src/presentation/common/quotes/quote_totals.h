#pragma once

#include <QString>

#include <functional>
#include <optional>

class AppLocalizations;
struct Quote;

/// How the quote page writes an amount: in the quote's currency for the page's language, or
/// "***" while money figures are hidden.
struct QuoteMoneyFormat {
    QString currency;
    QString localeTag;
    bool visible = true;

    [[nodiscard]] QString operator()(double amount) const;
    /// The decimal point of the locale the amounts are written in.
    [[nodiscard]] QChar decimalPoint() const;
};

/// The subtotal before the discount: the backend's subtotal is after it.
[[nodiscard]] double quoteSubtotalBeforeDiscount(const Quote &quote);

/// "Discount", and for a percentage " @ -7.5%" after it (no decimals for a whole number).
[[nodiscard]] QString quoteDiscountLabel(const AppLocalizations &l10n, const Quote &quote);

/// The deposit as the quote's terms write it, on the page and in the PDF: "30% of the total
/// ($300.00)" when it is that share of the total (stored, or not yet stored), else the amount,
/// else none.
[[nodiscard]] std::optional<QString> quoteDepositShareText(
    const Quote &quote, const std::function<QString(double)> &money, const AppLocalizations &l10n);

/// What a material option costs more or less than the quote; none below half a cent.
[[nodiscard]] std::optional<double> materialOptionDifference(double optionTotal, double quoteTotal);

/// The difference as "+$120.00" or "-$5.00".
[[nodiscard]] QString signedMoney(double difference, const QuoteMoneyFormat &money);
