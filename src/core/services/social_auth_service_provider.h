#pragma once

#include "core/services/social_auth_service.h"

#include "state/providers.h"

#include <memory>

/// One service per container.
std::shared_ptr<SocialAuthService> createSocialAuthService(state::Ref &ref);
inline const auto socialAuthServiceProvider
    = state::provider(createSocialAuthService, state::Lifetime::KeepAlive);
