#pragma once

#include "core/utils/json/opaque_json.h"
#include "data/models/team/member_day_override.h"
#include "data/models/team/work_schedule.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

struct TeamMember;

/// The calendar arithmetic and the working-week rules of the members schedule. Weeks are counted
/// in calendar dates, never in hours, so a clock change inside a week moves nothing.
namespace membersschedule {

/// The Monday of the date's week.
QDate mondayOf(QDate date);
/// The seven dates from the Monday, one calendar day apart.
QList<QDate> daysOf(QDate monday);
/// "yyyy-MM-dd" in ASCII digits: the week key and the date of every override request.
QString isoDate(QDate date);
/// "monday" to "sunday", as the work week keys its days.
QString dayKeyOf(QDate date);

/// The member's regular week: their own hours, else the company's, else the default week. A day
/// the chosen week lacks is a day off; the company's hours never fill a member's gaps.
WorkSchedule regularWeek(const TeamMember &member, const std::optional<OpaqueJson> &business);

/// The week's overrides by member id, each member's in the order fetched.
QHash<QString, QList<MemberDayOverride>> byMember(const QList<MemberDayOverride> &overrides);
/// The first of the member's overrides on that date.
std::optional<MemberDayOverride> overrideOn(const QList<MemberDayOverride> &overrides, QDate date);

/// What the day shows: the override when there is one, else the regular week's day.
struct ShownDay {
    WorkDaySchedule day;
    bool overridden = false;
};
ShownDay shownDay(
    const WorkSchedule &week, const std::optional<MemberDayOverride> &change, QDate date);

/// A stored "HH:mm" on the user's clock; an em dash for none.
QString hm(const std::optional<QString> &time);

} // namespace membersschedule
