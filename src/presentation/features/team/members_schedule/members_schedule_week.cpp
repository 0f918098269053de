/*
 * Turns dates into weeks and keys, and decides which hours a day shows. A caller picks the regular
 * week, looks up the date's override and passes both to shownDay(). The functions keep no state.
 */
#include "presentation/features/team/members_schedule/members_schedule_week.h"

#include "core/utils/time/clock_preference.h"
#include "data/models/team/team_member.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace membersschedule {

// dayOfWeek() runs from 1 for Monday to 7 for Sunday: a Thursday moves by 1 - 4 = -3 days, a
// Monday by 0.
QDate mondayOf(QDate date)
{
    return date.addDays(1 - date.dayOfWeek());
}

QList<QDate> daysOf(QDate monday)
{
    QList<QDate> days;
    for (int i = 0; i < 7; ++i)
        days.append(monday.addDays(i));
    return days;
}

QString isoDate(QDate date)
{
    return u"%1-%2-%3"_s.arg(date.year(), 4, 10, QChar(u'0'))
        .arg(date.month(), 2, 10, QChar(u'0'))
        .arg(date.day(), 2, 10, QChar(u'0'));
}

// Needs a valid date: an invalid one has day 0, which would index -1.
QString dayKeyOf(QDate date)
{
    return WorkSchedule::dayKeys().at(date.dayOfWeek() - 1);
}

WorkSchedule regularWeek(const TeamMember &member, const std::optional<OpaqueJson> &business)
{
    // An empty object still counts as the member's own hours; only a missing or non-object value
    // falls through to the company's.
    if (member.workHours && member.workHours->json().is_object())
        return WorkSchedule::fromJson(member.workHours->json());
    if (business && business->json().is_object())
        return WorkSchedule::fromJson(business->json());
    return WorkSchedule::defaultSchedule();
}

QHash<QString, QList<MemberDayOverride>> byMember(const QList<MemberDayOverride> &overrides)
{
    QHash<QString, QList<MemberDayOverride>> grouped;
    for (const MemberDayOverride &change : overrides)
        grouped[change.teamMemberId].append(change);
    return grouped;
}

std::optional<MemberDayOverride> overrideOn(const QList<MemberDayOverride> &overrides, QDate date)
{
    for (const MemberDayOverride &change : overrides) {
        if (change.date.toQDateTime().date() == date)
            return change;
    }
    return std::nullopt;
}

ShownDay shownDay(
    const WorkSchedule &week, const std::optional<MemberDayOverride> &change, QDate date)
{
    // An override replaces the whole day, lunch included; nothing is merged from the regular week.
    if (change)
        return { change->toWorkDaySchedule(), true };
    return { week[dayKeyOf(date)], false };
}

QString hm(const std::optional<QString> &time)
{
    return time ? ClockPreference::hm(*time) : u"\u2014"_s;
}

} // namespace membersschedule
