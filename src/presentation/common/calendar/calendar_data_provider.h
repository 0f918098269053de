#pragma once

#include "data/models/calendar/scheduled_activity.h"
#include "data/models/calendar/week_schedule.h"

#include "state/providers.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <tuple>
#include <utility>

// The activities of each day, keyed "yyyy-MM-dd".
using CalendarDays = QMap<QString, QList<ScheduledActivity>>;

// Which calendar to load: the assignees (empty for everyone), the first and last day as
// "yyyy-MM-dd", and the salespeople (empty for all).
using CalendarDataKey = std::tuple<QStringList, QString, QString, QStringList>;

[[nodiscard]] CalendarDataKey calendarDataKey(
    const QStringList &assignedUserIds, QDate start, QDate end, const QStringList &salespersonIds);

// The calendar reply's days, the cancelled activities left out when `hideCancelled`.
[[nodiscard]] CalendarDays readCalendarDays(const nlohmann::ordered_json &body, bool hideCancelled);
// Adds a copy of every activity carried over from an earlier day to each day it was carried
// over, within the range.
[[nodiscard]] CalendarDays paintCarriedOverDays(CalendarDays days, QDate start, QDate end);

QCoro::Task<CalendarDays> loadCalendarData(state::Ref &ref, CalendarDataKey key);
QCoro::Task<CalendarDays> loadPaintedCalendarData(state::Ref &ref, CalendarDataKey key);

// Periods stay cached once loaded, so paging back and forth asks nothing again; a write to the
// activities reloads them.
inline const auto calendarDataProvider
    = state::futureProviderFamily<CalendarDataKey>(loadCalendarData, state::Lifetime::KeepAlive);
// What the calendar's views show: the days with their carried-over copies.
inline const auto paintedCalendarDataProvider = state::futureProviderFamily<CalendarDataKey>(
    loadPaintedCalendarData, state::Lifetime::KeepAlive);

// The first and last day of a week schedule, as "yyyy-MM-dd".
using WeekScheduleRange = std::pair<QString, QString>;

[[nodiscard]] WeekScheduleRange weekScheduleRange(QDate start, QDate end);

QCoro::Task<WeekScheduleData> loadWeekSchedule(state::Ref &ref, WeekScheduleRange range);

// The team's schedule of a range, one entry per range shown; a write to the activities reloads
// it.
inline const auto weekScheduleProvider
    = state::futureProviderFamily<WeekScheduleRange>(loadWeekSchedule, state::Lifetime::KeepAlive);
