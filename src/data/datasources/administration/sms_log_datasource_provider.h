#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/administration/sms_log_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto smsLogDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<SmsLogDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);
