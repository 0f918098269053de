/*
 * Works out and words the figures around a quote's total: subtotal, discount, deposit and the
 * price gap of a material option. Amounts become text through a formatter that can also mask them,
 * so the callers decide on visibility in one place. An absent optional means there is nothing to
 * show, which is different from an amount of zero.
 */
#include "presentation/common/quotes/quote_totals.h"

#include "core/utils/icu_text.h"
#include "data/models/quotes/quote.h"
#include "data/models/quotes/quote_figures_of.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/commissions_invoice_documents.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

QString QuoteMoneyFormat::operator()(double amount) const
{
    if (!visible)
        return u"***"_s;
    // ISO currency codes are upper case, so a stored "usd" is passed on as "USD".
    return icutext::formatCurrency(localeTag, currency.toUpper(), amount);
}

QChar QuoteMoneyFormat::decimalPoint() const
{
    const QString point = QLocale(localeTag).decimalPoint();
    return point.isEmpty() ? u'.' : point.at(0);
}

double quoteSubtotalBeforeDiscount(const Quote &quote)
{
    // A subtotal of 900 with a discount of 100 gives 1000; a discount of zero or less leaves the
    // subtotal alone.
    return quote.discountAmount > 0 ? quote.subtotal + quote.discountAmount : quote.subtotal;
}

std::optional<QString> quoteDepositShareText(
    const Quote &quote, const std::function<QString(double)> &money, const AppLocalizations &l10n)
{
    // Without a positive percentage there is no share to name, so the stored amount stands alone,
    // or nothing is shown.
    if (!quote.depositPercentage || *quote.depositPercentage <= 0) {
        if (quote.depositAmount)
            return money(*quote.depositAmount);
        return std::nullopt;
    }
    // The amount stored, else the percentage of the total; the base is said where the amount is
    // that share of it, and an amount that is not was typed.
    documentfigures::Inputs in = quoteFigureInputs(quote);
    // Set on the local copy only, so the deposit is worked out as a required one without changing
    // the quote.
    in.deposit.required = true;
    const documentfigures::Cents amount = documentfigures::figuresOf(in).deposit;
    const QString shown = money(documentfigures::fromCents(amount));
    // Compared in whole cents to keep floating-point noise out. With a total of 1000 and 30%, a
    // stored 300 matches 30000 cents and gets the phrase, while a stored 250 is shown alone.
    if (quote.depositAmount
        && amount
            != documentfigures::percentOf(
                documentfigures::toCents(quote.total), *quote.depositPercentage))
        return shown;
    // Rounded for display only, so 33.3 reads "33%"; the comparison above uses the exact
    // percentage.
    return texts::depositShareOfTotal(
        l10n, QString::number(std::round(*quote.depositPercentage)) + u"%"_s, shown);
}

QString quoteDiscountLabel(const AppLocalizations &l10n, const Quote &quote)
{
    QString label = texts::discount(l10n);
    if (quote.discountType != u"percentage")
        return label;
    const double value = quote.discountValue;
    const bool whole = value == std::floor(value);
    // 10 gives " @ -10%" and 7.5 gives " @ -7.5%"; finer values are rounded to one decimal.
    return label + u" @ -"_s + QString::number(value, 'f', whole ? 0 : 1) + u"%"_s;
}

// Positive when the option costs more. A gap of 0.004 would print as zero, so it counts as none.
std::optional<double> materialOptionDifference(double optionTotal, double quoteTotal)
{
    const double difference = optionTotal - quoteTotal;
    if (difference == 0 || std::abs(difference) < 0.005)
        return std::nullopt;
    return difference;
}

QString signedMoney(double difference, const QuoteMoneyFormat &money)
{
    // The absolute value keeps the formatter from adding a second minus. Zero would take the minus
    // sign, so pass a nonzero difference, as `materialOptionDifference` gives.
    return (difference > 0 ? u"+"_s : u"-"_s) + money(std::abs(difference));
}
