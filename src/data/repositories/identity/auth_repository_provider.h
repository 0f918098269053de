/*
 * Declares the builder of the shared AuthRepository and wraps it in a KeepAlive provider.
 */
#pragma once

#include "data/repositories/identity/auth_repository.h"

#include "state/providers.h"

#include <memory>

std::shared_ptr<AuthRepository> createAuthRepository(state::Ref &ref);
inline const auto authRepositoryProvider
    = state::provider(createAuthRepository, state::Lifetime::KeepAlive);
