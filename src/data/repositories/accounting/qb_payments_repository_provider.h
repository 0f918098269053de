/*
 * Gives users of the state container a shared QbPaymentsRepository, built by a lambda over the
 * datasource that another provider supplies.
 */
#pragma once

#include "data/datasources/accounting/qb_payments_datasource_provider.h"
#include "data/repositories/accounting/qb_payments_repository.h"

#include "state/providers.h"

#include <memory>

inline const auto qbPaymentsRepositoryProvider
    = state::provider([](state::Ref &ref) -> std::shared_ptr<QbPaymentsRepository> {
          return std::make_shared<QbPaymentsRepository>(ref.watch(qbPaymentsDatasourceProvider));
      });
