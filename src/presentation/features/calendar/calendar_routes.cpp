/*
 * Builds the calendar's routes, each turning a location into a screen. The workload, activity and
 * map pages are children of the calendar page, with paths taken below its own, while editing and
 * the week schedule stand beside it. Every builder shares the one container, and ids and filters
 * come from the location alone.
 */
#include "presentation/features/calendar/calendar_routes.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
#include "presentation/features/calendar/activity_detail/activity_detail_screen.h"
#include "presentation/features/calendar/activity_map/activity_map_link.h"
#include "presentation/features/calendar/activity_map/activity_map_screen.h"
#include "presentation/features/calendar/edit_activity/edit_activity_screen.h"
#include "presentation/features/calendar/schedule/week_schedule_screen.h"
#include "presentation/features/calendar/screens/calendar_screen.h"
#include "presentation/features/calendar/screens/daily_workload_screen.h"

using namespace Qt::StringLiterals;

namespace {

// The id comes from the path, under the same "id" name that the map card fills in when it opens an
// activity.
router::Route activityDetail(state::Container *scope)
{
    const QString name = routeids::calendarActivity.name.toString();
    return routes::keyedPage(pathBelow(routeids::calendar, routeids::calendarActivity), name,
        [scope](const router::RouteState &state) -> QWidget * {
            return new ActivityDetailScreen(*scope, state.pathParameters.value(u"id"_s));
        });
}

// Registered from its own route id without pathBelow, which is why it is listed beside the
// calendar and not among its children.
router::Route editActivity(state::Container *scope)
{
    return routes::keyedPage(
        routeids::calendarActivityEdit, [scope](const router::RouteState &state) -> QWidget * {
            return new EditActivityScreen(*scope, state.pathParameters.value(u"id"_s));
        });
}

router::Route dailyWorkload(state::Container *scope)
{
    const QString name = routeids::calendarWorkload.name.toString();
    return routes::page(pathBelow(routeids::calendar, routeids::calendarWorkload), name,
        [scope](
            const router::RouteState &) -> QWidget * { return new DailyWorkloadScreen(*scope); });
}

// The whole location is handed to activityMapArgsOf, as the period and filters travel in its
// query. The arguments are read when the page is built, and a date that does not read becomes the
// user's today at that moment.
router::Route activityMap(state::Container *scope)
{
    const QString name = routeids::calendarMap.name.toString();
    return routes::page(pathBelow(routeids::calendar, routeids::calendarMap), name,
        [scope](const router::RouteState &state) -> QWidget * {
            return new ActivityMapScreen(*scope, activityMapArgsOf(state.uri, *scope));
        });
}

router::Route weekSchedule(state::Container *scope)
{
    return routes::page(
        routeids::calendarSchedule, [scope](const router::RouteState &) -> QWidget * {
            return new WeekScheduleScreen(*scope);
        });
}

} // namespace

std::vector<router::Route> calendarRoutes(state::Container &container)
{
    // The builders run after this function has returned, so they copy a pointer instead of
    // referring to the parameter. The container must outlive the routes.
    state::Container *scope = &container;
    return {
        routes::withChildren(routes::page(routeids::calendar,
                                 [scope](const router::RouteState &state) {
                                     const QString id
                                         = state.queryParameters.value(u"activityId"_s);
                                     // A missing or empty activityId both become nullopt, so the
                                     // screen is not given an empty id.
                                     return new CalendarScreen(
                                         *scope, id.isEmpty() ? std::nullopt : std::optional(id));
                                 }),
            { dailyWorkload(scope), activityDetail(scope), activityMap(scope) }),
        editActivity(scope),
        weekSchedule(scope),
    };
}
