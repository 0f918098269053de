/*
 * Provides one EmailVerificationDatasource built on the watched API client; KeepAlive is the
 * lifetime it asks of the state library.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/identity/email_verification_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto emailVerificationDatasourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<EmailVerificationDatasource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);
