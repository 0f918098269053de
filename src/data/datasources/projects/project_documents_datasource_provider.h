#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/projects/project_documents_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto projectDocumentsDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<ProjectDocumentsDataSource>(ref.watch(httpClientProvider));
    },
    state::Lifetime::KeepAlive);
