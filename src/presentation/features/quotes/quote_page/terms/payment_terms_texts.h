#pragma once

#include <QString>
#include <QStringList>

class AppLocalizations;
struct PricingSettings;
struct Quote;
struct QuoteChanges;
struct QuoteMoneyFormat;

/// The label of a kind of payment terms: instalments, pay in full ("cash" or "pay_in_full"),
/// custom for anything else.
[[nodiscard]] QString paymentTermsLabel(const QString &kind, const AppLocalizations &l10n);

/// The quote states how it is paid: its terms are present and not empty.
[[nodiscard]] bool quoteHasPaymentTerms(const Quote &quote);

/// The deposit as the terms card writes it: "30% of the total ($300.00)" when it is that share of
/// the total (stored, or not yet stored), else the amount, else "-".
[[nodiscard]] QString quoteDepositText(
    const Quote &quote, const QuoteMoneyFormat &money, const AppLocalizations &l10n);

/// The lines of a terms description worth a row each: trimmed, blank ones left out.
[[nodiscard]] QStringList instalmentBreakdownLines(const QString &description);

/// What applying the company's default terms writes into the quote: the kind as stored, the
/// deposit (its amount a share of the total, to the cent) only when one is required, the count
/// only for instalments.
[[nodiscard]] QuoteChanges companyDefaultTermsChanges(
    const PricingSettings &settings, const Quote &quote);
