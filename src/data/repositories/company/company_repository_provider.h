/*
 * Builds the CompanyRepository with the KeepAlive lifetime; its permission catalogue cache lives
 * in the instance, so a rebuilt repository starts empty.
 */
#pragma once

#include "data/datasources/company/company_datasource_provider.h"
#include "data/repositories/company/company_repository.h"

#include "state/providers.h"

#include <memory>

inline const auto companyRepositoryProvider = state::provider(
    [](state::Ref &ref) -> std::shared_ptr<CompanyRepository> {
        return std::make_shared<CompanyRepository>(ref.watch(companyDataSourceProvider));
    },
    state::Lifetime::KeepAlive);
