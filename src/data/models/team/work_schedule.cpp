/*
 * Holds a work week as an ordered list of day keys and day records, and moves it to and from JSON.
 * Reading and the default week both walk the same key list, which fixes the order of the days.
 * Changes are made on copies, so a schedule already handed out stays as it was.
 */
#include "data/models/team/work_schedule.h"

#include "data/models/calendar/calendar_record_failure.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// An unset time leaves its key out altogether instead of writing a null, and reading takes the
// absent key as unset again.
void writeIfSet(Json &json, const char *key, const std::optional<QString> &time)
{
    if (time)
        json[key] = *time;
}

} // namespace

WorkDaySchedule WorkDaySchedule::copyWith(const std::function<void(WorkDaySchedule &)> &edit) const
{
    WorkDaySchedule copy = *this;
    // `edit` works on the copy, so this record stays unchanged. It must hold a callable: calling
    // an empty std::function throws.
    edit(copy);
    return copy;
}

WorkDaySchedule WorkDaySchedule::fromJson(const Json &json)
{
    return calendarrecords::readNamingRecord("WorkDaySchedule", [&] {
        jsonio::requireObject(json, "WorkDaySchedule");
        return WorkDaySchedule {
            .enabled = jsonio::readBoolOr(json, "enabled", false),
            .start = jsonio::readOptionalString(json, "start"),
            .end = jsonio::readOptionalString(json, "end"),
            .lunchStart = jsonio::readOptionalString(json, "lunch_start"),
            .lunchEnd = jsonio::readOptionalString(json, "lunch_end"),
        };
    });
}

Json WorkDaySchedule::toJson() const
{
    Json json = Json::object();
    json["enabled"] = enabled;
    writeIfSet(json, "start", start);
    writeIfSet(json, "end", end);
    writeIfSet(json, "lunch_start", lunchStart);
    writeIfSet(json, "lunch_end", lunchEnd);
    return json;
}

const QList<QString> &WorkSchedule::dayKeys()
{
    static const QList<QString> keys { u"monday"_s, u"tuesday"_s, u"wednesday"_s, u"thursday"_s,
        u"friday"_s, u"saturday"_s, u"sunday"_s };
    return keys;
}

WorkSchedule WorkSchedule::defaultSchedule()
{
    const WorkDaySchedule workday { .enabled = true,
        .start = u"08:00"_s,
        .end = u"18:00"_s,
        .lunchStart = u"12:00"_s,
        .lunchEnd = u"13:00"_s };
    WorkSchedule schedule;
    for (const QString &key : dayKeys()) {
        // The weekend gets a default record, which is disabled and has no times.
        const bool weekend = key == u"saturday"_s || key == u"sunday"_s;
        schedule._days.append({ key, weekend ? WorkDaySchedule {} : workday });
    }
    return schedule;
}

WorkSchedule WorkSchedule::fromJson(const Json &json)
{
    jsonio::requireObject(json, "WorkSchedule");
    WorkSchedule schedule;
    for (const QString &key : dayKeys()) {
        const auto found = json.find(key.toStdString());
        // The end check has to come first, since `found` may only be dereferenced when the key
        // exists.
        const bool isDay = found != json.end() && found->is_object();
        schedule._days.append(
            { key, isDay ? WorkDaySchedule::fromJson(*found) : WorkDaySchedule {} });
    }
    return schedule;
}

Json WorkSchedule::toJson() const
{
    Json json = Json::object();
    // Writes the days that are stored, in list order, so a schedule built without any days gives
    // an empty object.
    for (const Day &day : _days)
        json[day.first.toStdString()] = day.second.toJson();
    return json;
}

WorkDaySchedule WorkSchedule::operator[](const QString &dayKey) const
{
    for (const Day &day : _days) {
        if (day.first == dayKey)
            return day.second;
    }
    // The caller gets a copy either way, so editing the result does not change the schedule.
    return {};
}

WorkSchedule WorkSchedule::copyWithDay(const QString &dayKey, WorkDaySchedule day) const
{
    WorkSchedule copy = *this;
    for (Day &entry : copy._days) {
        if (entry.first == dayKey) {
            // `day` is moved from here, so the return must follow at once; the append below runs
            // only when no key matched.
            entry.second = std::move(day);
            return copy;
        }
    }
    copy._days.append({ dayKey, std::move(day) });
    return copy;
}
