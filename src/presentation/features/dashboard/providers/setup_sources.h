#pragma once

#include "data/datasources/administration/webhooks_datasource_provider.h"
#include "data/datasources/catalog/catalog_datasource_provider.h"
#include "data/models/catalog/catalog.h"

#include "state/providers.h"

#include <QList>

#include <qcoro/qcorotask.h>

/// Every catalog line of the company, the inactive ones too: the setup checklist looks for the
/// company's own price list among them.
inline const auto allCatalogLinesProvider
    = state::futureProvider([](state::Ref &ref) -> QCoro::Task<QList<CatalogLine>> {
          const auto catalog = ref.watch(catalogDataSourceProvider);
          co_return co_await catalog->getLines(true);
      });

/// How many webhooks the company has set up.
inline const auto companyWebhookCountProvider
    = state::futureProvider([](state::Ref &ref) -> QCoro::Task<qsizetype> {
          const auto webhooks = ref.watch(webhooksDataSourceProvider);
          const auto found = co_await webhooks->getWebhooks();
          co_return found.size();
      });
