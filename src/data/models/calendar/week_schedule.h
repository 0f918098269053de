#pragma once

#include "core/utils/json/opaque_json.h"
#include "data/models/calendar/scheduled_activity.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <utility>

// Activities by date text ("2024-05-03"), in the reply's order.
using ActivitiesByDate = QList<std::pair<QString, QList<ScheduledActivity>>>;

// One member's row of the week schedule.
struct MemberSchedule {
    qint64 userId = 0;
    QString memberId;
    QString name;
    std::optional<QString> avatar;
    std::optional<OpaqueJson> workHours;
    std::optional<QString> facilityName;
    std::optional<QString> departmentName;
    std::optional<QString> departmentColor;
    ActivitiesByDate byDate;

    static MemberSchedule fromJson(const nlohmann::ordered_json &json);
    // Every date keeps its key, also when no activity is left.
    [[nodiscard]] MemberSchedule withoutCancelled() const;
};

// The backend's week schedule of all members for a range of dates.
struct WeekScheduleData {
    QStringList days;
    QList<MemberSchedule> members;
    ActivitiesByDate unassigned;
    QString startDate;
    QString endDate;

    // Takes the whole reply, envelope included.
    static WeekScheduleData fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] WeekScheduleData withoutCancelled() const;
};
