#pragma once

#include "core/network/backend_resources.h"
#include "data/datasources/catalog/catalog_datasource.h"
#include "data/datasources/catalog/catalog_datasource_provider.h"
#include "data/models/catalog/catalog.h"

#include "state/providers.h"

#include <QList>

/// The company's cost multipliers and sell markups, in the backend's order.
inline const auto multipliersProvider
    = state::futureProvider([](state::Ref &ref) -> QCoro::Task<QList<CompanyMultiplier>> {
          ref.reads({ backendresource::catalog });
          const auto catalog = ref.watch(catalogDataSourceProvider);
          co_return co_await catalog->getMultipliers();
      });

/// The company's labour rates as the catalog page keeps them, in the backend's order.
inline const auto laborRatesAdminProvider
    = state::futureProvider([](state::Ref &ref) -> QCoro::Task<QList<LaborRate>> {
          ref.reads({ backendresource::catalog });
          const auto catalog = ref.watch(catalogDataSourceProvider);
          co_return co_await catalog->getLaborRates();
      });
