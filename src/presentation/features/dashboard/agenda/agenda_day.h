#pragma once

#include "data/models/calendar/scheduled_activity.h"
#include "presentation/common/calendar/calendar_data_provider.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class AppLocalizations;

/// How many activities the agenda lists before "View n more".
inline constexpr int kAgendaShown = 10;

/// The day `offset` days after `today` (before it for a negative offset).
QDate agendaDay(QDate today, int offset);

/// The calendar to load for the day: everyone's, from the day to the next.
CalendarDataKey agendaCalendarKey(QDate day);

/// The day's activities from `days`, the untimed first, then by their time as the backend
/// writes it.
QList<ScheduledActivity> agendaActivities(const CalendarDays &days, QDate day);

/// The segment of the day switcher an offset selects: 0 for today, 1 for tomorrow, none else.
std::optional<int> agendaSegment(int offset);

/// What the switcher names the day by: "Yesterday", nothing for today and tomorrow (their
/// segments say it), else the abbreviated weekday, month and day.
QString agendaDayLabel(int offset, QDate day, const AppLocalizations &l10n);

/// The people of an activity: whoever it is assigned to, then the other participants.
QList<User> agendaPeople(const ScheduledActivity &activity);
