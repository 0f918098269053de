#pragma once

#include "data/datasources/clients/address_datasource_provider.h"
#include "data/models/clients/address.h"
#include "data/repositories/clients/address_repository.h"

#include "state/providers.h"

#include <QList>
#include <QString>

#include <memory>

inline const auto addressRepositoryProvider = state::provider([](state::Ref &ref) {
    return std::make_shared<AddressRepository>(ref.watch(addressDatasourceProvider));
});

/// The addresses of one client.
inline const auto clientAddressesProvider = state::futureProviderFamily<QString>(
    [](state::Ref &ref, QString clientId) -> QCoro::Task<QList<Address>> {
        const auto repository = ref.watch(addressRepositoryProvider);
        co_return co_await repository->getClientAddresses(clientId);
    });
