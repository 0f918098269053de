/*
 * Declares the keys, loaders and provider families for client lists. The key is all that a caller
 * hands to a loader, so whatever should change the result has to be a field of it. Equal keys must
 * also hash equally: operator== takes in new fields by itself, while qHash is written by hand.
 */
#pragma once

#include "data/models/clients/client.h"
#include "data/models/clients/client_requests.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <cstddef>
#include <optional>

struct ClientsListKey {
    bool all = false;
    bool includeInactive = false;

    bool operator==(const ClientsListKey &) const = default;
};
std::size_t qHash(const ClientsListKey &key, std::size_t seed = 0);

struct ClientsSearchKey {
    int perPage = 20;
    // No value and an empty string are unequal keys for the same wish, so callers should agree on
    // one; ClientSelectorField turns an empty query into no value.
    std::optional<QString> search;

    bool operator==(const ClientsSearchKey &) const = default;
};
std::size_t qHash(const ClientsSearchKey &key, std::size_t seed = 0);

struct AccountClientsKey {
    QString accountId;
    std::optional<QString> search;

    bool operator==(const AccountClientsKey &) const = default;
};
std::size_t qHash(const AccountClientsKey &key, std::size_t seed = 0);

QCoro::Task<QList<Client>> loadClientsList(state::Ref &ref, ClientsListKey key);
/// Searched again whenever the full client list changes.
QCoro::Task<QList<Client>> loadClientsSearch(state::Ref &ref, ClientsSearchKey key);
/// Every client of the account, inactive ones included; loaded again with the full list.
QCoro::Task<QList<Client>> loadAccountClients(state::Ref &ref, AccountClientsKey key);
QCoro::Task<ClientFilterOptions> loadClientFilterOptions(state::Ref &ref);

inline const auto clientsListProvider
    = state::futureProviderFamily<ClientsListKey>(loadClientsList);
inline const auto clientsSearchProvider
    = state::futureProviderFamily<ClientsSearchKey>(loadClientsSearch);
inline const auto accountClientsProvider
    = state::futureProviderFamily<AccountClientsKey>(loadAccountClients);
inline const auto clientFilterOptionsProvider = state::futureProvider(loadClientFilterOptions);
