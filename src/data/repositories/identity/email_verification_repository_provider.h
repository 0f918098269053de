/*
 * Builds the e-mail verification repository over its data source and offers it as a KeepAlive
 * provider.
 */
#pragma once

#include "data/datasources/identity/email_verification_datasource_provider.h"
#include "data/repositories/identity/email_verification_repository.h"

#include "state/providers.h"

#include <memory>

inline const auto emailVerificationRepositoryProvider = state::provider(
    [](state::Ref &ref) {
        /* The repository co-owns the data source it gets here. */
        return std::make_shared<EmailVerificationRepository>(
            ref.watch(emailVerificationDatasourceProvider));
    },
    state::Lifetime::KeepAlive);
