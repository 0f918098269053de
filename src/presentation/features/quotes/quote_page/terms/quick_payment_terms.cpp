/*
 * Maps a quick choice to the payment fields a quote stores and to the description that goes with
 * them, from the arguments alone.
 */
#include "presentation/features/quotes/quote_page/terms/quick_payment_terms.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/quote_approval_sending_lines.h"
#include "presentation/features/quotes/quote_page/quote_cents.h"

using namespace Qt::StringLiterals;

namespace {

constexpr double kQuickDepositPercent = 50;

} // namespace

QuickPaymentTermsFields quickPaymentTermsFields(QuickPaymentTerms choice, double total)
{
    if (choice == QuickPaymentTerms::payInFull)
        return { .paymentTerms = u"cash"_s, .depositRequired = false };
    // For a total of 1000.00 the deposit is worked out in cents, 50000 of 100000, and written as
    // 500.00 beside the percentage.
    return { .paymentTerms = u"custom"_s,
        .depositRequired = true,
        .depositPercentage = kQuickDepositPercent,
        .depositAmount = fromCents(percentOfCents(toCents(total), kQuickDepositPercent)) };
}

std::optional<QString> quickPaymentTermsDescription(
    QuickPaymentTerms choice, const AppLocalizations &l10n)
{
    if (choice == QuickPaymentTerms::payInFull)
        return std::nullopt;
    return texts::quickTermsDeposit50(l10n);
}
