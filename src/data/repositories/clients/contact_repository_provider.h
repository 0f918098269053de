/*
 * Builds the shared ContactRepository on the datasource taken from contactDatasourceProvider,
 * which keeps the wiring in one place.
 */
#pragma once

#include "data/datasources/clients/contact_datasource_provider.h"
#include "data/repositories/clients/contact_repository.h"

#include "state/providers.h"

#include <memory>

inline const auto contactRepositoryProvider = state::provider([](state::Ref &ref) {
    return std::make_shared<ContactRepository>(ref.watch(contactDatasourceProvider));
});
