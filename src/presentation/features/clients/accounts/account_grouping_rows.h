#pragma once

#include "data/models/clients/account_grouping.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

struct ClientGrouping;

/// One proposal as the user adjusts it: the account's name and type, the clients to include,
/// and whether its request is under way.
struct GroupingRow {
    AccountGroupingSuggestion suggestion;
    QString name;
    QString type;
    QSet<QString> selected;
    bool busy = false;

    explicit GroupingRow(AccountGroupingSuggestion proposal);

    [[nodiscard]] bool allSelected() const;
    /// Whether the row shows for a search: the text in its name, proposal, existing account,
    /// domain or any client's name or e-mail, in any case.
    [[nodiscard]] bool matches(const QString &search) const;
    /// What doing the row sends: linking to the existing account, or a new account of the row's
    /// name and type. None while the row is busy, without a client, or for a new account
    /// without a name.
    [[nodiscard]] std::optional<ClientGrouping> request(bool linkExisting) const;
    /// The account's name as the success message gives it.
    [[nodiscard]] QString accountName(bool linkExisting) const;
};
