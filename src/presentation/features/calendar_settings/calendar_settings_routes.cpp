#include "presentation/features/calendar_settings/calendar_settings_routes.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
#include "presentation/features/calendar_settings/activity_types/activity_types_settings_screen.h"
#include "presentation/features/calendar_settings/calendar_feed/calendar_feed_screen.h"
#include "presentation/features/calendar_settings/google_calendar/google_calendar_settings_screen.h"
#include "presentation/features/calendar_settings/holiday_messages/holiday_messages_screen.h"
#include "presentation/features/calendar_settings/schedule_templates/schedule_templates_settings_screen.h"
#include "presentation/features/calendar_settings/settings_screen/calendar_settings_screen.h"
#include "presentation/features/calendar_settings/work_hours/work_hours_settings_screen.h"

std::vector<router::Route> calendarSettingsRoutes(state::Container &container)
{
    state::Container *scope = &container;
    return {
        routes::page(routeids::calendarSettings,
            [scope](const router::RouteState &) { return new CalendarSettingsScreen(*scope); }),
        routes::page(routeids::activityTypeSettings,
            [scope](
                const router::RouteState &) { return new ActivityTypesSettingsScreen(*scope); }),
        routes::page(routeids::scheduleTemplates,
            [scope](const router::RouteState &) {
                return new ScheduleTemplatesSettingsScreen(*scope);
            }),
        routes::page(routeids::workHoursSettings,
            [scope](const router::RouteState &) { return new WorkHoursSettingsScreen(*scope); }),
        routes::page(routeids::googleCalendarSettings,
            [scope](
                const router::RouteState &) { return new GoogleCalendarSettingsScreen(*scope); }),
        routes::page(routeids::holidayMessageSettings,
            [scope](const router::RouteState &) { return new HolidayMessagesScreen(*scope); }),
        routes::page(routeids::calendarFeedSettings,
            [scope](const router::RouteState &) { return new CalendarFeedScreen(*scope); }),
    };
}
