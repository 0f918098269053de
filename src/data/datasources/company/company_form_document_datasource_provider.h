/*
 * Gives the app its CompanyFormDocumentDataSource, built on the client that apiClientProvider
 * supplies and registered with the KeepAlive lifetime.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/company/company_form_document_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto companyFormDocumentDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<CompanyFormDocumentDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);
