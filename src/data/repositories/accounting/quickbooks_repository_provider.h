/*
 * Supplies a shared QuickBooksRepository through the state container, built from a provided
 * datasource rather than from a bare HTTP client.
 */
#pragma once

#include "data/datasources/accounting/quickbooks_datasource_provider.h"
#include "data/repositories/accounting/quickbooks_repository.h"

#include "state/providers.h"

#include <memory>

inline const auto quickBooksRepositoryProvider
    = state::provider([](state::Ref &ref) -> std::shared_ptr<QuickBooksRepository> {
          return std::make_shared<QuickBooksRepository>(ref.watch(quickBooksDatasourceProvider));
      });
