/*
 * Builds the `TeamRepository` on the watched data source; `inline` makes the provider one object
 * across all translation units.
 */
#pragma once

#include "data/datasources/team/team_datasource_provider.h"
#include "data/repositories/team/team_repository.h"

#include "state/providers.h"

#include <memory>

inline const auto teamRepositoryProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<TeamRepository>(ref.watch(teamDataSourceProvider));
    },
    state::Lifetime::KeepAlive);
