/*
 * Narrows a list of accounts by type, status and search text, all of which must match. The search
 * text is lowered once for the whole list and handed down, and the result keeps the original
 * order.
 */
#include "presentation/features/clients/accounts/accounts_filter.h"

#include <algorithm>

namespace {

// Expects the text already in lower case; a field that is not set never matches.
bool holdsLowered(const std::optional<QString> &field, const QString &lowered)
{
    return field && field->toLower().contains(lowered);
}

bool accountMatchesSearch(const Account &account, const QString &lowered)
{
    return account.name.toLower().contains(lowered) || holdsLowered(account.email, lowered)
        || (account.phone && account.phone->contains(lowered))
        || holdsLowered(account.taxId, lowered) || holdsLowered(account.city, lowered);
}

bool passes(const Account &account, const AccountsFilter &filter, const QString &lowered)
{
    // An unset type or status sets no condition, and an empty search lets through whatever passed
    // these two, so an empty filter keeps every account.
    if (filter.type && account.type != filter.type)
        return false;
    if (filter.status && account.status != filter.status)
        return false;
    return lowered.isEmpty() || accountMatchesSearch(account, lowered);
}

} // namespace

QList<Account> filterAccounts(const QList<Account> &accounts, const AccountsFilter &filter)
{
    const QString lowered = filter.search.toLower();
    QList<Account> kept;
    std::copy_if(accounts.cbegin(), accounts.cend(), std::back_inserter(kept),
        [&](const Account &account) { return passes(account, filter, lowered); });
    return kept;
}
