/*
 * Overrides the shared quick view provider with a callback that opens the calendar's sheet, so
 * callers reach it through the provider without including the calendar feature's header.
 */
#include "pages/activity_quick_view_binding.h"

#include "presentation/common/calendar/activity_quick_view_hook.h"
#include "presentation/features/calendar/quick_view/activity_quick_view.h"

#include "state/container.h"

void bindActivityQuickView(state::Container &container)
{
    container.overrideWithValue(activityQuickViewProvider,
        ActivityQuickView(
            [](QWidget *context, state::Scope &scope, const ScheduledActivity &activity) {
                ActivityQuickViewSheet::show(context, scope, activity);
            }));
}
