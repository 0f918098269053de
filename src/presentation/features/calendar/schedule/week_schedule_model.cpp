/*
 * Turns the loaded week and the viewer's preferences into the rows and columns of the schedule,
 * and a dropped chip back into an update. Rows come first: scheduleRows filters the members and
 * activity types, and scheduleHourColumns and scheduleSqftByDate work from the rows they are
 * given, so their results follow the same filters. ScheduleRow::activitiesIn then joins a row and
 * a column into the content of a cell. Nothing is kept between calls, and both days and hours are
 * matched as text, so their format has to be the same everywhere.
 */
#include "presentation/features/calendar/schedule/week_schedule_model.h"

#include "data/models/calendar/daily_workload.h"

#include <nlohmann/json.hpp>

#include <algorithm>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

constexpr int kFirstScheduleHour = 7;
constexpr int kLastScheduleHour = 18;

QString scheduleDayText(QDate date)
{
    return date.toString(u"yyyy-MM-dd"_s);
}

bool hasSelectedType(const ScheduledActivity &activity, const QStringList &selectedTypes)
{
    return selectedTypes.contains(activity.typeKeyOrName());
}

} // namespace

QList<ScheduledActivity> ScheduleRow::activitiesIn(const ScheduleColumn &column) const
{
    // A date the row doesn't have gives an empty list and adds no entry to the map.
    const QList<ScheduledActivity> all = byDate.value(column.date);
    if (!column.hourly)
        return all;
    QList<ScheduledActivity> shown;
    for (const ScheduledActivity &activity : all) {
        // Two empty optionals compare equal, so an activity without a readable hour falls into the
        // column without a time. "09:30" becomes "09:00" and falls into that hour's column.
        if (scheduleHourSlot(activity.scheduledTime) == column.time)
            shown.append(activity);
    }
    return shown;
}

std::optional<int> scheduleHourOf(const std::optional<QString> &time)
{
    if (!time || time->size() < 2)
        return std::nullopt;
    bool ok = false;
    const int hour = time->left(2).toInt(&ok);
    // toInt alone also accepts a sign or a leading space, so "+9" would pass as 9 without the
    // digit checks.
    if (!ok || !time->at(0).isDigit() || !time->at(1).isDigit())
        return std::nullopt;
    return hour;
}

std::optional<QString> scheduleHourSlot(const std::optional<QString> &time)
{
    const std::optional<int> hour = scheduleHourOf(time);
    if (!hour)
        return std::nullopt;
    // Must give the same text as the times written in scheduleHourColumns, since activitiesIn
    // compares the two as strings: hour 9 gives "09:00".
    return u"%1:00"_s.arg(*hour, 2, 10, QChar(u'0'));
}

QDate scheduleMonday(QDate date)
{
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so a Thursday goes back 3 days and a
    // Sunday 6, to the Monday before it.
    return date.addDays(1 - date.dayOfWeek());
}

QMap<QString, QList<ScheduledActivity>> scheduleByType(
    const ActivitiesByDate &byDate, const QStringList &selectedTypes)
{
    QMap<QString, QList<ScheduledActivity>> kept;
    for (const auto &[date, activities] : byDate) {
        // Looking the date up before filtering creates its entry, which keeps the date even when
        // no activity passes.
        QList<ScheduledActivity> &day = kept[date];
        for (const ScheduledActivity &activity : activities) {
            if (selectedTypes.isEmpty() || hasSelectedType(activity, selectedTypes))
                day.append(activity);
        }
    }
    return kept;
}

QList<ScheduleRow> scheduleRows(const WeekScheduleData &schedule, const WeekSchedulePrefs &prefs,
    const QStringList &selectedTypes, const QString &unassignedName)
{
    QList<ScheduleRow> rows;
    for (const MemberSchedule &member : schedule.members) {
        if (!prefs.isVisible(member.userId))
            continue;
        rows.append(
            { member.userId, member.memberId, member.name, member.avatar, member.facilityName,
                member.departmentName, scheduleByType(member.byDate, selectedTypes) });
    }
    // The user and member ids stay unset, which is what marks this row as the unassigned one. It
    // is added even when it holds no work.
    ScheduleRow unassigned;
    unassigned.name = unassignedName;
    unassigned.byDate = scheduleByType(schedule.unassigned, selectedTypes);
    rows.append(unassigned);
    return rows;
}

QList<ScheduleColumn> scheduleDayColumns(const QStringList &days, QDate today)
{
    const QString todayText = scheduleDayText(today);
    QList<ScheduleColumn> columns;
    for (const QString &day : days)
        columns.append({ day, std::nullopt, false, day == todayText });
    return columns;
}

QList<ScheduleColumn> scheduleHourColumns(
    const QList<ScheduleRow> &rows, const QString &date, const QDateTime &now)
{
    int first = kFirstScheduleHour;
    int last = kLastScheduleHour;
    for (const ScheduleRow &row : rows) {
        for (const ScheduledActivity &activity : row.byDate.value(date)) {
            // Activities at "06:15" and "20:00" widen the range to 6 through 20, while those
            // without a readable hour leave it alone.
            if (const std::optional<int> hour = scheduleHourOf(activity.scheduledTime)) {
                first = std::min(first, *hour);
                last = std::max(last, *hour);
            }
        }
    }
    const bool today = date == scheduleDayText(now.date());
    // Still marked hourly although it has no time: otherwise activitiesIn would put the whole
    // day's activities in it.
    QList<ScheduleColumn> columns { { date, std::nullopt, true, false } };
    for (int hour = first; hour <= last; ++hour)
        columns.append({ date, u"%1:00"_s.arg(hour, 2, 10, QChar(u'0')), true,
            today && now.time().hour() == hour });
    return columns;
}

QMap<QString, double> scheduleSqftByDate(const QList<ScheduleRow> &rows)
{
    // date -> project (or lone activity) -> that day's activities of it
    QMap<QString, QMap<QString, QList<ScheduledActivity>>> groups;
    for (const ScheduleRow &row : rows) {
        for (auto day = row.byDate.cbegin(); day != row.byDate.cend(); ++day) {
            // Grouping runs across the rows, so two members on one project that day end up in a
            // single group, measured once. An activity without a project is grouped under its own
            // id.
            for (const ScheduledActivity &activity : day.value())
                groups[day.key()][activity.projectId.value_or(activity.id)].append(activity);
        }
    }
    QMap<QString, double> totals;
    for (auto day = groups.cbegin(); day != groups.cend(); ++day) {
        for (const QList<ScheduledActivity> &group : day.value()) {
            const double sqft = projectDaySqft(group);
            // The lookup in totals creates an entry, so it is made only for a positive area, which
            // keeps dates without work out of the result.
            if (sqft > 0)
                totals[day.key()] += sqft;
        }
    }
    return totals;
}

int scheduleHiddenCount(const WeekScheduleData &schedule, const WeekSchedulePrefs &prefs)
{
    return int(std::count_if(schedule.members.begin(), schedule.members.end(),
        [&prefs](const MemberSchedule &member) { return !prefs.isVisible(member.userId); }));
}

QList<std::pair<QString, qint64>> scheduleHiddenWithTypes(const WeekScheduleData &schedule,
    const WeekSchedulePrefs &prefs, const QStringList &selectedTypes)
{
    QList<std::pair<QString, qint64>> hidden;
    if (selectedTypes.isEmpty())
        return hidden;
    for (const MemberSchedule &member : schedule.members) {
        if (prefs.isVisible(member.userId))
            continue;
        // Stops at the first match, so a member is listed once however many activities fit.
        const bool hasWork = std::any_of(
            member.byDate.begin(), member.byDate.end(), [&selectedTypes](const auto &day) {
                return std::any_of(day.second.begin(), day.second.end(),
                    [&selectedTypes](const ScheduledActivity &activity) {
                        return hasSelectedType(activity, selectedTypes);
                    });
            });
        if (hasWork)
            hidden.append({ member.name, member.userId });
    }
    return hidden;
}

std::optional<Json> scheduleMoveUpdate(
    const ScheduleDrag &drag, const ScheduleColumn &target, std::optional<qint64> targetUserId)
{
    // Two missing user ids are equal too, so a chip dropped back on the unassigned row's same day
    // counts as not moved.
    const bool sameCell = target.date == drag.fromDate && targetUserId == drag.fromUserId;
    // In hour columns the slot must match as well. A "09:30" chip dropped back on "09:00" sends
    // nothing and keeps its minutes, while on "10:00" it sends that time.
    if (sameCell
        && (!target.hourly || target.time == scheduleHourSlot(drag.activity.scheduledTime)))
        return std::nullopt;
    Json update = Json::object();
    update["id"] = drag.activity.id.toStdString();
    update["scheduled_date"] = target.date.toStdString();
    // Leaving the key out and sending null differ: a day column omits the time, the column without
    // a time sends null.
    if (target.hourly)
        update["scheduled_time"] = target.time ? Json(target.time->toStdString()) : Json();
    update["assigned_to"] = targetUserId ? Json(*targetUserId) : Json();
    return update;
}

QStringList scheduleTypesToggled(QStringList selected, const QString &key)
{
    // removeAll returns how many it removed, so zero means the key wasn't selected yet.
    if (!selected.removeAll(key))
        selected.append(key);
    return selected;
}

QStringList scheduleTypesGrouped(const QStringList &selected, const QStringList &group)
{
    // Order doesn't matter: equal sizes and every group key found mean the same selection, as long
    // as neither list repeats a key.
    const bool same = selected.size() == group.size()
        && std::all_of(group.begin(), group.end(),
            [&selected](const QString &key) { return selected.contains(key); });
    return same ? QStringList() : group;
}

std::optional<QString> shortJobAddress(
    const std::optional<QString> &address, const std::optional<QString> &formattedAddress)
{
    QStringList parts;
    for (const QString &part : formattedAddress.value_or(QString()).split(u',')) {
        // Blank parts are skipped, so "1 Main St, , Springfield, IL" gives "1 Main St,
        // Springfield". A missing address splits into one blank part and falls through to the
        // plain one.
        if (!part.trimmed().isEmpty())
            parts.append(part.trimmed());
    }
    if (parts.size() >= 2)
        return parts.at(0) + u", "_s + parts.at(1);
    if (parts.size() == 1)
        return parts.first();
    const QString plain = address.value_or(QString()).trimmed();
    if (plain.isEmpty())
        return std::nullopt;
    return plain;
}
