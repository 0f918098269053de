#pragma once

#include "data/models/billing/tax_rate.h"
#include "data/models/clients/account.h"
#include "data/models/clients/client.h"
#include "data/models/team/team_member.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class AppLocalizations;
struct DisplayCurrency;

/// One line of an account's facts: a small icon and its text.
struct AccountFactLine {
    QString icon;
    QString text;

    bool operator==(const AccountFactLine &) const = default;
};

/// What the commission summary shows: its chips in order, and the notes (empty: none).
struct CommissionFacts {
    QStringList chips;
    QString notes;

    bool operator==(const CommissionFacts &) const = default;
};

/// What the account card of the project form shows, top to bottom.
struct AccountInfoFacts {
    QString accountName;
    /// The dealer kind of a trade client with an account; none for others.
    std::optional<QString> dealerChip;
    /// The client's commission, shown in the account card when the client has an account.
    std::optional<CommissionFacts> commission;
    /// Tax, discount, payment terms and project manager of a selected account.
    QList<AccountFactLine> pricing;
    /// Phone and e-mail of a selected account.
    QList<AccountFactLine> contacts;

    bool operator==(const AccountInfoFacts &) const = default;
};

/// Where the account facts read names from; none while loading or after a failure.
struct AccountFactSources {
    std::optional<QList<TaxRate>> taxRates;
    std::optional<QList<TeamMember>> members;
    bool moneyShown = true;
    /// The company's country, which reads the phones.
    std::optional<QString> country;
};

/// A percentage without decimals when whole, else with two ("10", "12.50").
QString discountPercentText(double value);
/// One decimal ("7.0").
QString oneDecimalText(double value);

/// The client's commission summary; none when the client has no commission.
std::optional<CommissionFacts> clientCommissionFacts(const std::optional<Client> &client,
    bool moneyShown, const DisplayCurrency &currency, const AppLocalizations &l10n);

/// The account card's content for the chosen client and account.
AccountInfoFacts accountInfoFacts(const std::optional<Client> &client,
    const std::optional<Account> &account, const AccountFactSources &sources,
    const DisplayCurrency &currency, const AppLocalizations &l10n);
