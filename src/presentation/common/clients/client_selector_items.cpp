/*
 * Decides what the client picker lists and which name its closed field shows, with functions that
 * keep no state and work on values the caller passes in. The name comes from
 * knownClientDisplayName, whose result needsClientDetail can take to tell whether the client's
 * record must still be read.
 */
#include "presentation/common/clients/client_selector_items.h"

using Items = QVariantList;

state::AsyncValue<Items> accountsAndClients(const state::AsyncValue<QList<Client>> &clients,
    const std::optional<state::AsyncValue<QList<Account>>> &accounts, const QString &query)
{
    return clients.when(
        [&](const QList<Client> &found) {
            Items items;
            if (accounts) {
                const QString wanted = query.trimmed().toLower();
                // Accounts without a value, because they are loading or have failed, add nothing,
                // so the clients found are still listed.
                for (const Account &account : accounts->valueOr({})) {
                    if (wanted.isEmpty() || account.name.toLower().contains(wanted))
                        items.append(QVariant::fromValue(account));
                }
            }
            for (const Client &client : found)
                items.append(QVariant::fromValue(client));
            return state::AsyncValue<Items>::data(items);
        },
        [](const std::exception_ptr &failure) { return state::AsyncValue<Items>::error(failure); },
        [] { return state::AsyncValue<Items>::loading(); });
}

std::optional<QString> knownClientDisplayName(const std::optional<QString> &remembered,
    const std::optional<QString> &clientName, const std::optional<QString> &accountName)
{
    // An empty text still counts as remembered and wins over the owner's names; needsClientDetail
    // then treats it as no name.
    if (remembered)
        return remembered;
    if (clientName)
        return clientName;
    return accountName;
}

bool needsClientDetail(
    const std::optional<QString> &knownName, const std::optional<QString> &clientId)
{
    return (!knownName || knownName->isEmpty()) && clientId && !clientId->isEmpty();
}

bool holdsClient(const std::optional<QString> &clientId, const std::optional<QString> &displayName)
{
    return (clientId && !clientId->isEmpty()) || (displayName && !displayName->isEmpty());
}
