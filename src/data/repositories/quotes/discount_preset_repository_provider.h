/*
 * Provides the discount preset repository over its watched data source; no lifetime is named, so
 * the default of `state::provider` applies.
 */
#pragma once

#include "data/datasources/quotes/discount_preset_datasource_provider.h"
#include "data/repositories/quotes/discount_preset_repository.h"

#include "state/providers.h"

#include <memory>

inline const auto discountPresetRepositoryProvider = state::provider([](state::Ref &ref) {
    return std::make_shared<DiscountPresetRepository>(ref.watch(discountPresetDatasourceProvider));
});
