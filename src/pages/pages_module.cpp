/*
 * Exposes the route builder, the feature bindings and the location switch as one table of function
 * pointers.
 */
#include "pages/pages_module.h"

#include "pages/activity_quick_view_binding.h"
#include "pages/app_route_table.h"
#include "pages/kitchen_card_binding.h"
#include "pages/location_consent_binding.h"
#include "pages/support_panel_binding.h"
#include "presentation/features/location_tracking/providers/location_tracker_provider.h"

#include "state/container.h"

namespace {

void bindFeatures(state::Container &container)
{
    bindKitchenCard(container);
    bindActivityQuickView(container);
    bindLocationConsent(container);
    bindSupportPanel(container);
}

QCoro::Task<> shareLocation(state::Container &container, bool share)
{
    // Held in the coroutine's frame, so the handle to the tracker lasts until the start or stop
    // has finished.
    const auto tracker = container.read(locationTrackerProvider);
    if (share)
        co_await tracker->startSharing();
    else
        co_await tracker->stopSharing();
}

} // namespace

extern "C" Q_DECL_EXPORT const PagesModule *torvanel_pages_module()
{
    // Built on the first call; later calls return the same address, and the caller must not delete
    // it.
    static const PagesModule module { &buildAppRoutes, &bindFeatures, &shareLocation };
    return &module;
}
