#pragma once

#include "core/utils/time/date_time.h"
#include "data/models/billing/tax_rate.h"

#include <QString>
#include <QUrl>

#include <optional>

class AppLocalizations;

/// A default discount as the account's page shows it: a whole number without decimals, any
/// other with one, then "%".
[[nodiscard]] QString accountDiscountText(double percentage);

/// The address a website row opens: "https://" put in front of a bare name; none for another
/// scheme than http or https, or for a text that is no address.
[[nodiscard]] std::optional<QUrl> accountWebsiteUrl(const QString &website);

/// The day of `date` in the user's zone `zone`, written as the language writes a short date.
[[nodiscard]] QString accountDateText(
    const DateTime &date, const AppLocalizations &l10n, const QString &zone);

/// The account's default tax rate: "Tax Exempt" when exempt; else its rate as "Name (7.0%)",
/// or the rate's id while the rates are not known or none has it; else "Automatic (account
/// state)".
[[nodiscard]] QString accountTaxRateText(bool taxExempt, const std::optional<QString> &rateId,
    const std::optional<QList<TaxRate>> &rates, const AppLocalizations &l10n);
