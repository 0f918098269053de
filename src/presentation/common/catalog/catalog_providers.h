#pragma once

#include "core/network/backend_resources.h"
#include "data/datasources/catalog/catalog_datasource.h"
#include "data/datasources/catalog/catalog_datasource_provider.h"
#include "data/models/catalog/catalog.h"

#include "state/providers.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <tuple>

/// Which items of a line a list shows: the kind (empty for every kind), the line and the
/// search text (empty for no search).
using LineItemsKey = std::tuple<QString, QString, QString>;

QCoro::Task<QList<CatalogItem>> loadLineItems(state::Ref &ref, LineItemsKey key);

/// The items of one line, page after page up to the data source's cap.
inline const auto lineItemsProvider = state::futureProviderFamily<LineItemsKey>(loadLineItems);

/// Every catalog line of the company, the inactive ones too.
inline const auto allLinesProvider
    = state::futureProvider([](state::Ref &ref) -> QCoro::Task<QList<CatalogLine>> {
          ref.reads({ backendresource::catalog });
          const auto catalog = ref.watch(catalogDataSourceProvider);
          co_return co_await catalog->getLines(true);
      });

/// The makers of the shared catalog library with their lines.
inline const auto catalogLibraryProvider
    = state::futureProvider([](state::Ref &ref) -> QCoro::Task<QList<LibraryManufacturer>> {
          ref.reads({ backendresource::catalog });
          const auto catalog = ref.watch(catalogDataSourceProvider);
          co_return co_await catalog->getLibrary();
      });

/// The company's manufacturers with the public ones it switched on, in the backend's order.
inline const auto manufacturersProvider
    = state::futureProvider([](state::Ref &ref) -> QCoro::Task<QList<Manufacturer>> {
          ref.reads({ backendresource::catalog });
          const auto catalog = ref.watch(catalogDataSourceProvider);
          co_return co_await catalog->getManufacturers();
      });
