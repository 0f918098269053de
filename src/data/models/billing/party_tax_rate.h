#pragma once

#include "data/models/billing/tax_rate.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/// Whom a quote is for, as its sales tax reads it.
struct TaxParty {
    /// The rate the billed account names, when it names one.
    std::optional<QString> accountRateId;
    /// The states of the party (a code or a name), the account's first, then the client's.
    QStringList states;
    /// The company's default rate of its pricing settings.
    std::optional<QString> defaultRateId;
};

/// The rate a quote for `party` takes among the company's `rates`: the active one its account
/// names, else the active one of its state (by code or name), else the company's default; none
/// when none applies. The stand-in takes the rate of a quote it prices by the same rule.
[[nodiscard]] std::optional<TaxRate> partyTaxRate(
    const QList<TaxRate> &rates, const TaxParty &party);
