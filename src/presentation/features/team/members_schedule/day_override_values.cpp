/*
 * Works out the sheet's values: start merges a stored override with the regular day, setEnabled
 * keeps the times in step with the working switch, and request turns blank times into absent ones.
 */
#include "presentation/features/team/members_schedule/day_override_values.h"

using namespace Qt::StringLiterals;

namespace {

// Falls back only when the first time is absent; an empty string counts as given.
std::optional<QString> orRegular(
    const std::optional<QString> &first, const std::optional<QString> &second)
{
    return first ? first : second;
}

std::optional<QString> givenTime(const std::optional<QString> &time)
{
    return time && !time->isEmpty() ? time : std::nullopt;
}

} // namespace

DayOverrideValues DayOverrideValues::start(
    const std::optional<MemberDayOverride> &existing, const WorkDaySchedule &regular)
{
    if (!existing)
        return { .overrideOn = false, .day = regular };
    // An override with start 09:00 and no end, on a regular day of 08:00 to 17:00, begins as 09:00
    // to 17:00.
    return { .overrideOn = true,
        .day = { .enabled = existing->enabled,
            .start = orRegular(existing->start, regular.start),
            .end = orRegular(existing->end, regular.end),
            .lunchStart = orRegular(existing->lunchStart, regular.lunchStart),
            .lunchEnd = orRegular(existing->lunchEnd, regular.lunchEnd) } };
}

void DayOverrideValues::setEnabled(bool enabled)
{
    day.enabled = enabled;
    if (enabled) {
        // Times already given are kept; only gaps get the defaults.
        if (!givenTime(day.start))
            day.start = u"08:00"_s;
        if (!givenTime(day.end))
            day.end = u"18:00"_s;
        return;
    }
    day.start.reset();
    day.end.reset();
    day.lunchStart.reset();
    day.lunchEnd.reset();
}

DayOverrideInput DayOverrideValues::request(const QString &isoDate) const
{
    return { .date = isoDate,
        .enabled = day.enabled,
        .start = givenTime(day.start),
        .end = givenTime(day.end),
        .lunchStart = givenTime(day.lunchStart),
        .lunchEnd = givenTime(day.lunchEnd) };
}
