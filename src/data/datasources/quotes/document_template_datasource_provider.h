/*
 * Provides a keep-alive document template data source, built on the API client obtained by
 * watching the HTTP client provider.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/quotes/document_template_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto documentTemplateDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<DocumentTemplateDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);
