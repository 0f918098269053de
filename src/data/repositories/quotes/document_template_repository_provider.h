/*
 * Provides the document template repository over its watched data source, with the KeepAlive
 * lifetime; the lambda names its return type explicitly.
 */
#pragma once

#include "data/datasources/quotes/document_template_datasource_provider.h"
#include "data/repositories/quotes/document_template_repository.h"

#include "state/providers.h"

#include <memory>

inline const auto documentTemplateRepositoryProvider = state::provider(
    [](state::Ref &ref) -> std::shared_ptr<DocumentTemplateRepository> {
        return std::make_shared<DocumentTemplateRepository>(
            ref.watch(documentTemplateDataSourceProvider));
    },
    state::Lifetime::KeepAlive);
