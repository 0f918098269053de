/*
 * Overlays the field steps still waiting in the queue on a copy of a route. routeAsMade walks them
 * in list order, sets route steps on the route itself and passes stop steps to applyToStop for the
 * stop whose id matches, so a later step overrides an earlier status. A stop with "navigate" then
 * "start" waiting ends as InProgress, with both navigatedAt and actualArrival filled.
 */
#include "presentation/features/scheduling/providers/route_as_made.h"

#include "presentation/common/calendar/field_action_queue_manager.h"

using namespace Qt::StringLiterals;

namespace {

QString momentText(const DateTime &moment)
{
    return moment.toQDateTime().toUTC().toString(Qt::ISODateWithMs);
}

void applyToStop(DailyRouteStop &stop, const WaitingFieldAction &each)
{
    const QString &step = each.action.step;
    if (step == u"navigate"_s) {
        stop.status = RouteStopStatus::EnRoute;
        stop.navigatedAt = momentText(each.madeAt);
    } else if (step == u"start"_s) {
        stop.status = RouteStopStatus::InProgress;
        stop.actualArrival = momentText(each.madeAt);
    } else if (step == u"complete"_s) {
        stop.status = RouteStopStatus::Completed;
        stop.actualDeparture = momentText(each.madeAt);
    } else if (step == u"skip"_s) {
        stop.status = RouteStopStatus::Skipped;
        // Both branches give an iterator of the same body, so the comparison with end() below
        // holds. Without a reason that is a string, the existing notes stay.
        const auto reason = each.action.body.is_object() ? each.action.body.find("reason")
                                                         : each.action.body.end();
        if (reason != each.action.body.end() && reason->is_string())
            stop.notes = QString::fromStdString(reason->get<std::string>());
    }
}

} // namespace

DailyRoute routeAsMade(DailyRoute route, const QList<WaitingFieldAction> &waiting)
{
    for (const WaitingFieldAction &each : waiting) {
        if (each.standsAside())
            continue;
        if (each.action.kind == FieldAction::Kind::Route) {
            // Any route step other than "complete" counts as the start.
            const bool completes = each.action.step == u"complete"_s;
            route.status = completes ? DailyRouteStatus::Completed : DailyRouteStatus::InProgress;
            (completes ? route.completedAt : route.startedAt) = momentText(each.madeAt);
            continue;
        }
        if (each.action.kind != FieldAction::Kind::RouteStop)
            continue;
        for (DailyRouteStop &stop : route.stops)
            if (stop.id == each.action.itemId)
                applyToStop(stop, each);
    }
    return route;
}
