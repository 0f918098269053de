#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/administration/email_log_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto emailLogDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<EmailLogDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);
