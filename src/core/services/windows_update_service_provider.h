#pragma once

#include "core/services/windows_update_service.h"

#include "state/providers.h"

/// The self-update of the run: the configured release feed, the user's private download
/// folder, and this platform's verifier, which lets no installer start.
std::shared_ptr<WindowsUpdateService> buildWindowsUpdateService(state::Ref &ref);

inline const auto windowsUpdateServiceProvider
    = state::provider(buildWindowsUpdateService, state::Lifetime::KeepAlive);
