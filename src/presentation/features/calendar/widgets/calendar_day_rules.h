#pragma once

#include "data/models/calendar/scheduled_activity.h"
#include "data/models/team/member_day_override.h"
#include "data/models/team/team_member.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

class AppLocalizations;

// What the day view needs of one day's activities, and who is off that day.

// Minutes from midnight of the activity's start, none without a readable time.
[[nodiscard]] std::optional<int> activityStartMinutes(const ScheduledActivity &activity);
// The timed activities by their time text, then the untimed ones.
[[nodiscard]] QList<ScheduledActivity> orderedDayActivities(QList<ScheduledActivity> activities);
// The user ids working on the activity: its assignee and the participants whose ids are
// numbers.
[[nodiscard]] QSet<qint64> activityPeople(const ScheduledActivity &activity);
// The ids of the activities that overlap another of the same person's; a stop that ends when
// the next starts does not overlap it, nor does one without a length.
[[nodiscard]] QSet<QString> detectDayConflicts(const QList<ScheduledActivity> &ordered);
// "Today", "Tomorrow", "Yesterday", else empty.
[[nodiscard]] QString calendarDayLabel(const AppLocalizations &l10n, QDate day, QDate today);
// The names of the members a disabled override takes off on the day, in code-unit order.
[[nodiscard]] QStringList membersOffOnDate(
    const QList<TeamMember> &members, const QList<MemberDayOverride> &overrides, QDate day);
// The name of the first participant a disabled override takes off on the activity's day; empty
// when there is none, or the activity has no day or no participants.
[[nodiscard]] QString participantOffOnDay(const ScheduledActivity &activity,
    const QList<TeamMember> &members, const QList<MemberDayOverride> &overrides);
