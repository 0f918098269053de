#pragma once

#include "presentation/features/calendar/activity_map/activity_map_screen.h"
#include "presentation/features/calendar/screens/calendar_periods.h"

#include <QString>
#include <QUrl>

class QLocale;
struct CalendarFilters;

namespace state {
class Container;
}

/// The map's location for a period and filters: each value travels as a query item of its own.
[[nodiscard]] QString activityMapLocation(const ActivityMapArgs &args);
/// The period and filters a map location carries; dates that do not read give the user's today.
[[nodiscard]] ActivityMapArgs activityMapArgsOf(const QUrl &location, state::Container &scope);
/// What the calendar shows, for its map: the day, the week from its first day or the month of
/// `focused`, labelled in `locale`, with the type and person filters (not the salespeople).
[[nodiscard]] ActivityMapArgs activityMapArgsFor(
    CalendarViewMode mode, QDate focused, const CalendarFilters &filters, const QLocale &locale);
