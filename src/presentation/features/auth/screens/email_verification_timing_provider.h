#pragma once

#include "presentation/features/auth/screens/email_verification_screen.h"

#include "state/providers.h"

/// The verification page's timing; tests shorten it.
inline const auto emailVerificationTimingProvider = state::provider(
    [](state::Ref &) { return EmailVerificationTiming {}; }, state::Lifetime::KeepAlive);
