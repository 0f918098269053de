#pragma once

#include "core/network/backend_resources.h"
#include "data/repositories/company/company_repository.h"
#include "data/repositories/company/company_repository_provider.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/features/settings/numbering/document_numbering_rules.h"

#include "state/providers.h"

#include <nlohmann/json.hpp>

/// The numbers the signed-in company's next documents and project will take; none asked without
/// a company. Read again when documents of any kind are made.
inline const auto nextDocumentNumbersProvider
    = state::futureProvider([](state::Ref &ref) -> QCoro::Task<NextDocumentNumbers> {
          const std::optional<QString> companyId = ref.watch(currentCompanyIdProvider);
          if (!companyId)
              co_return NextDocumentNumbers {};
          ref.reads({ backendresource::company, backendresource::quotes, backendresource::orders,
              backendresource::invoices, backendresource::payments, backendresource::projects });
          const auto repository = ref.watch(companyRepositoryProvider);
          auto loading = repository->getNextDocumentNumbers(*companyId);
          const nlohmann::ordered_json numbers = co_await std::move(loading);
          co_return NextDocumentNumbers::fromJson(numbers);
      });
