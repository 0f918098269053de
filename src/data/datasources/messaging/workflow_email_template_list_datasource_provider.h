/*
 * Provides a shared WorkflowEmailTemplateListDataSource built on the client watched through
 * apiClientProvider, registered with the KeepAlive lifetime.
 */
#pragma once

#include "core/providers/dio_provider.h"
#include "data/datasources/messaging/workflow_email_template_list_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto workflowEmailTemplateListDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<WorkflowEmailTemplateListDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);
