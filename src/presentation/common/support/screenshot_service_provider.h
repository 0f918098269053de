#pragma once

#include "presentation/common/support/screenshot_service.h"

#include "state/providers.h"

#include <memory>

/// The run's screenshot service; its pending capture goes when the user signs out.
std::shared_ptr<ScreenshotService> buildScreenshotService(state::Ref &ref);

inline const auto screenshotServiceProvider
    = state::provider(buildScreenshotService, state::Lifetime::KeepAlive);
