#pragma once

#include "data/models/clients/account.h"

#include <QList>
#include <QString>

#include <optional>

/// The one account a typed client name designates: the only account of that name, else the
/// only one whose name starts with it; none for fewer than three characters.
std::optional<Account> accountMatchingTypedName(
    const QList<Account> &accounts, const QString &typed);
/// The accounts whose name holds every word of the search, in any order.
QList<Account> accountsMatchingSearch(const QList<Account> &accounts, const QString &search);
