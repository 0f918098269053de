#pragma once

#include "data/models/team/member_day_override.h"
#include "data/models/team/work_schedule.h"
#include "presentation/common/team/team_manager.h"

#include <optional>

/// The working values of the day override sheet.
struct DayOverrideValues {
    bool overrideOn = false;
    WorkDaySchedule day;

    /// On when the date has an override; each field the override's, else the regular day's.
    static DayOverrideValues start(
        const std::optional<MemberDayOverride> &existing, const WorkDaySchedule &regular);
    /// Working hours on: 08:00 to 18:00 where empty. Off: every time emptied.
    void setEnabled(bool enabled);
    /// The request of a save with the override on; empty times are left out.
    [[nodiscard]] DayOverrideInput request(const QString &isoDate) const;
};
