#include "presentation/common/support/screenshot_service_provider.h"

#include "core/providers/shared_state_providers.h"
#include "core/utils/time/app_clock.h"
#include "presentation/common/session/auth_provider.h"

std::shared_ptr<ScreenshotService> buildScreenshotService(state::Ref &ref)
{
    const auto clock = ref.watch(appClockProvider);
    auto service
        = std::make_shared<ScreenshotService>([clock] { return clock->now().toMSecsSinceEpoch(); });
    // A capture belongs to the user who took it: it goes when that user signs out or another
    // takes over.
    auto owner = std::make_shared<std::optional<QString>>();
    ref.listen(
        authProvider,
        [weak = std::weak_ptr(service), owner](const auto &, const AuthState &next) {
            const std::optional<QString> user
                = next.user ? std::optional(next.user->id) : std::nullopt;
            if (user == *owner)
                return;
            *owner = user;
            if (const auto alive = weak.lock())
                alive->clearPendingCapture();
        },
        true);
    return service;
}
