#pragma once

#include "data/models/clients/account.h"

#include <QList>
#include <QString>

#include <optional>

/// What the accounts list lets through: one account type, one status ("active" or "inactive")
/// and a search text.
struct AccountsFilter {
    std::optional<QString> type;
    std::optional<QString> status;
    QString search;

    /// A type or status is chosen; the search text does not count.
    [[nodiscard]] bool hasFilters() const { return type.has_value() || status.has_value(); }
    bool operator==(const AccountsFilter &) const = default;
};

/// The accounts the filter lets through, in their order. The search text is lower-cased, never
/// trimmed, and found in the lower-cased name, e-mail, tax id or city, or in the phone as stored.
[[nodiscard]] QList<Account> filterAccounts(
    const QList<Account> &accounts, const AccountsFilter &filter);
