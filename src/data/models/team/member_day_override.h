#pragma once

#include "core/utils/time/date_time.h"
#include "data/models/team/work_schedule.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

// A team member's hours for one date that differ from the usual week; `enabled` false marks a
// day off.
struct MemberDayOverride {
    QString id;
    QString teamMemberId;
    DateTime date;
    bool enabled = true;
    std::optional<QString> start;
    std::optional<QString> end;
    std::optional<QString> lunchStart;
    std::optional<QString> lunchEnd;

    // Same year, month and day, each date taken as it stands.
    [[nodiscard]] bool matchesDate(const DateTime &day) const;
    [[nodiscard]] WorkDaySchedule toWorkDaySchedule() const;
    // 2024-05-03: the year padded to four digits.
    static QString formatDate(const DateTime &date);

    static MemberDayOverride fromJson(const nlohmann::ordered_json &json);
    // `date` and `enabled`, then each time only when it is set.
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const MemberDayOverride &) const = default;
};

std::size_t qHash(const MemberDayOverride &value, std::size_t seed = 0);
