/*
 * Builds one shared AddressRepository on the datasource that addressDatasourceProvider supplies,
 * so callers obtain it through the provider instead of wiring it themselves.
 */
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
