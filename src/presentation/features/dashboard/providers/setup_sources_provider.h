#pragma once

#include "core/network/backend_resources.h"
#include "data/datasources/administration/webhooks_datasource_provider.h"
#include "presentation/common/company/company_tax_rates_provider.h"

#include "state/providers.h"

#include <QList>

#include <qcoro/qcorotask.h>

/// How many webhooks the company has set up.
inline const auto companyWebhookCountProvider
    = state::futureProvider([](state::Ref &ref) -> QCoro::Task<qsizetype> {
          ref.reads({ backendresource::webhooks });
          const auto webhooks = ref.watch(webhooksDataSourceProvider);
          const auto found = co_await webhooks->getWebhooks();
          co_return found.size();
      });

/// The company's tax rates, by which the checklist knows whether taxes are set up; the same
/// holder the forms watch.
inline const auto &setupTaxRatesProvider = companyTaxRatesProvider;
