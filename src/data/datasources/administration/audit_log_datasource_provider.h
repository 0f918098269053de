#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/administration/audit_log_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto auditLogDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<AuditLogDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);
