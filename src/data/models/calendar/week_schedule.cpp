/*
 * Reads the backend's week schedule into member rows and lists of activities by date, and makes
 * copies of it without the cancelled ones. WeekScheduleData::fromJson unwraps `data` and hands
 * each member to MemberSchedule::fromJson; the members' activities and the unassigned ones share
 * the same reader and the same filter. Both fromJson functions run inside readNamingRecord, so a
 * read failure carries the record's name. The filters work on copies and leave the schedule they
 * are called on unchanged.
 */
#include "data/models/calendar/week_schedule.h"

#include "core/utils/numbers/number_text.h"
#include "data/models/calendar/calendar_record_failure.h"

using jsonio::Json;

namespace {

// The value under a key when it has the wanted kind; absent and null give nothing.
const Json *optionalOfKind(const Json &object, std::string_view key, bool (Json::*isKind)() const,
    std::string_view expected)
{
    // `isKind` is a pointer to one of Json's own checks, such as `&Json::is_object`, so one helper
    // serves objects and lists. A present value of another kind is a failure and doesn't pass for
    // an absent one.
    const Json *value = jsonio::find(object, key);
    if (value && !(value->*isKind)())
        jsonio::failType(key, expected);
    return value;
}

// A date whose value is not a list has no activities.
ActivitiesByDate readActivitiesByDate(const Json &object, std::string_view key)
{
    ActivitiesByDate byDate;
    const Json *dates = optionalOfKind(object, key, &Json::is_object, "an object");
    if (!dates)
        return byDate;
    // The JSON type keeps keys in the order they were inserted, and a list of pairs preserves it;
    // a sorted or hashed map would lose the reply's order.
    for (const auto &[date, list] : dates->items()) {
        QList<ScheduledActivity> activities;
        if (list.is_array()) {
            for (const Json &element : list) {
                // Stricter than for the date's value: `"2024-05-03": null` gives that date an
                // empty list, but `"2024-05-03": [null]` fails the read.
                if (!element.is_object())
                    jsonio::failType(key, "lists of objects");
                activities.append(ScheduledActivity::fromJson(element));
            }
        }
        // Appended also when the list is empty. The key is stored as text, without checking that
        // it spells a date.
        byDate.append({ QString::fromStdString(date), activities });
    }
    return byDate;
}

// A date with one planned and one cancelled activity keeps the planned one; a date with only
// cancelled ones stays, with an empty list.
ActivitiesByDate withoutCancelledActivities(const ActivitiesByDate &byDate)
{
    ActivitiesByDate kept;
    for (const auto &[date, activities] : byDate) {
        QList<ScheduledActivity> open;
        for (const ScheduledActivity &activity : activities) {
            if (activity.status != ScheduledActivityStatus::Cancelled)
                open.append(activity);
        }
        kept.append({ date, open });
    }
    return kept;
}

// An integer as it is; anything else read as the whole number its text spells, else 0.
qint64 readUserId(const Json &object, std::string_view key)
{
    const Json *value = jsonio::find(object, key);
    if (!value)
        return 0;
    // The JSON parser stores non-negative integers as unsigned, so a parsed -3 is taken here while
    // 42 goes through its text below. An unsigned value can exceed the range of qint64, and `get`
    // would convert it without a check.
    if (value->is_number_integer() && !value->is_number_unsigned())
        return value->get<qint64>();
    return numbertext::parseWhole(jsonio::textForm(*value)).value_or(0);
}

// The object is kept whole; none of its keys is interpreted here.
std::optional<OpaqueJson> readMemberWorkHours(const Json &object, std::string_view key)
{
    const Json *value = optionalOfKind(object, key, &Json::is_object, "an object");
    return value ? std::optional(OpaqueJson(*value)) : std::nullopt;
}

} // namespace

MemberSchedule MemberSchedule::fromJson(const Json &json)
{
    return calendarrecords::readNamingRecord("MemberSchedule", [&] {
        jsonio::requireObject(json, "MemberSchedule");
        MemberSchedule member;
        member.byDate = readActivitiesByDate(json, "by_date");
        member.userId = readUserId(json, "user_id");
        member.memberId = jsonio::textFormOrEmpty(json, "member_id");
        member.name = jsonio::textFormOrEmpty(json, "name");
        member.avatar = jsonio::readOptionalString(json, "avatar");
        member.workHours = readMemberWorkHours(json, "work_hours");
        member.facilityName = jsonio::readOptionalString(json, "facility_name");
        member.departmentName = jsonio::readOptionalString(json, "department_name");
        member.departmentColor = jsonio::readOptionalString(json, "department_color");
        return member;
    });
}

// Everything but `byDate` is carried over as it is, so a member whose activities were all
// cancelled still has a row.
MemberSchedule MemberSchedule::withoutCancelled() const
{
    MemberSchedule copy = *this;
    copy.byDate = withoutCancelledActivities(byDate);
    return copy;
}

WeekScheduleData WeekScheduleData::fromJson(const Json &json)
{
    return calendarrecords::readNamingRecord("WeekScheduleData", [&] {
        jsonio::requireObject(json, "WeekScheduleData");
        const Json *data = optionalOfKind(json, "data", &Json::is_object, "an object");
        // Absent and null reach this line as a null pointer and fail too, which makes `data` the
        // one part of the reply that must be there. Without `meta`, `days`, `members` or
        // `unassigned` the matching fields just stay empty.
        if (!data)
            jsonio::failType("data", "an object");
        WeekScheduleData schedule;
        if (const Json *meta = optionalOfKind(*data, "meta", &Json::is_object, "an object")) {
            schedule.startDate = jsonio::textFormOrEmpty(*meta, "start_date");
            schedule.endDate = jsonio::textFormOrEmpty(*meta, "end_date");
        }
        if (const Json *days = optionalOfKind(*data, "days", &Json::is_array, "a list")) {
            for (const Json &day : *days)
                schedule.days.append(jsonio::textForm(day));
        }
        if (const Json *members = optionalOfKind(*data, "members", &Json::is_array, "a list")) {
            for (const Json &member : *members) {
                // Checked before the member is read, so the failure names the `members` key. One
                // bad entry fails the whole schedule.
                if (!member.is_object())
                    jsonio::failType("members", "a list of objects");
                schedule.members.append(MemberSchedule::fromJson(member));
            }
        }
        schedule.unassigned = readActivitiesByDate(*data, "unassigned");
        return schedule;
    });
}

WeekScheduleData WeekScheduleData::withoutCancelled() const
{
    WeekScheduleData copy = *this;
    copy.unassigned = withoutCancelledActivities(unassigned);
    // Only the copy's list is cleared; the loop below reads this object's own `members`, which the
    // clearing doesn't touch. `days` and the two range dates are kept.
    copy.members.clear();
    for (const MemberSchedule &member : members)
        copy.members.append(member.withoutCancelled());
    return copy;
}
