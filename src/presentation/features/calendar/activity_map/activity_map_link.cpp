/*
 * Carries a map's period and filters through a location and back, and works them out from what the
 * calendar shows. The item names written by activityMapLocation are the ones activityMapArgsOf
 * reads, so a name changed in one must change in the other. Both ends of a period are inclusive
 * days.
 */
#include "presentation/features/calendar/activity_map/activity_map_link.h"

#include "core/route_ids/workspace_route_ids.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/features/calendar/widgets/calendar_filters.h"

#include <QLocale>

#include <QUrlQuery>

using namespace Qt::StringLiterals;

QString activityMapLocation(const ActivityMapArgs &args)
{
    QUrlQuery query;
    query.addQueryItem(u"start"_s, args.start.toString(Qt::ISODate));
    query.addQueryItem(u"end"_s, args.end.toString(Qt::ISODate));
    query.addQueryItem(u"label"_s, args.periodLabel);
    // A QSet has no fixed order, so the types are sorted to give equal filters the same location.
    QStringList types(args.typeFilter.cbegin(), args.typeFilter.cend());
    types.sort();
    for (const QString &type : std::as_const(types))
        query.addQueryItem(u"type"_s, type);
    for (const QString &person : args.assignedUserIds)
        query.addQueryItem(u"person"_s, person);
    QUrl url(locationOf(routeids::calendarMap));
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

ActivityMapArgs activityMapArgsOf(const QUrl &location, state::Container &scope)
{
    const QUrlQuery query(location);
    // A missing item reads as an empty string, which is no valid date, so it takes the fallback
    // too; start and end fall back separately.
    const auto day = [&query, &scope](const QString &name) {
        const QDate read
            = QDate::fromString(query.queryItemValue(name, QUrl::FullyDecoded), Qt::ISODate);
        return read.isValid() ? read : userToday(scope);
    };
    ActivityMapArgs args { .start = day(u"start"_s),
        .end = day(u"end"_s),
        .periodLabel = query.queryItemValue(u"label"_s, QUrl::FullyDecoded) };
    for (const QString &type : query.allQueryItemValues(u"type"_s, QUrl::FullyDecoded))
        args.typeFilter.insert(type);
    args.assignedUserIds = query.allQueryItemValues(u"person"_s, QUrl::FullyDecoded);
    return args;
}

ActivityMapArgs activityMapArgsFor(
    CalendarViewMode mode, QDate focused, const CalendarFilters &filters, const QLocale &locale)
{
    ActivityMapArgs args { .typeFilter = filters.typeKeys, .assignedUserIds = filters.personIds };
    switch (mode) {
    case CalendarViewMode::Day:
        args.start = focused;
        args.end = focused;
        args.periodLabel = locale.toString(focused, u"ddd, MMM d"_s);
        break;
    case CalendarViewMode::Month:
        args.start = QDate(focused.year(), focused.month(), 1);
        // The last day comes by stepping back from the next month, which handles month length: 15
        // February 2024 gives 1 March less a day, 29 February.
        args.end = args.start.addMonths(1).addDays(-1);
        args.periodLabel = locale.toString(focused, u"MMMM yyyy"_s);
        break;
    case CalendarViewMode::Week:
        args.start = calendarWeekStart(focused);
        // Six days on, as the end is included: a week starting on Jun 30 ends on Jul 6, labelled
        // "Jun 30 - Jul 6".
        args.end = args.start.addDays(6);
        args.periodLabel = locale.toString(args.start, u"MMM d"_s) + u" - "_s
            + locale.toString(args.end, u"MMM d"_s);
        break;
    }
    return args;
}
