#pragma once

#include "data/models/calendar/scheduled_activity.h"
#include "data/models/calendar/week_schedule.h"
#include "data/models/calendar/week_schedule_prefs.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <utility>

// One column of the week schedule: a day, or in the day view one hour of the day (no time for
// the column of activities without a readable hour).
struct ScheduleColumn {
    QString date; // yyyy-MM-dd
    std::optional<QString> time; // "09:00"
    bool hourly = false;
    bool highlight = false;

    bool operator==(const ScheduleColumn &) const = default;
};

// One row of the week schedule: a member, or the unassigned work (no user and no member id).
struct ScheduleRow {
    std::optional<qint64> userId;
    std::optional<QString> memberId;
    QString name;
    std::optional<QString> avatar;
    std::optional<QString> facilityName;
    std::optional<QString> departmentName;
    QMap<QString, QList<ScheduledActivity>> byDate;

    // The row's activities shown in the column, in the backend's order.
    [[nodiscard]] QList<ScheduledActivity> activitiesIn(const ScheduleColumn &column) const;
};

// What a dragged chip carries: the activity and the cell it left.
struct ScheduleDrag {
    ScheduledActivity activity;
    QString fromDate;
    std::optional<qint64> fromUserId;
};

// The hour a time text begins with ("09:30" gives 9); none when the first two characters are no
// number, as in "9:30".
[[nodiscard]] std::optional<int> scheduleHourOf(const std::optional<QString> &time);
// The hour's column, "09:00", for a time text.
[[nodiscard]] std::optional<QString> scheduleHourSlot(const std::optional<QString> &time);
[[nodiscard]] QDate scheduleMonday(QDate date);

// Only the activities of the selected types; every date stays, also when emptied. No selection
// keeps everything.
[[nodiscard]] QMap<QString, QList<ScheduledActivity>> scheduleByType(
    const ActivitiesByDate &byDate, const QStringList &selectedTypes);

// The visible members in the schedule's order, then always the unassigned row.
[[nodiscard]] QList<ScheduleRow> scheduleRows(const WeekScheduleData &schedule,
    const WeekSchedulePrefs &prefs, const QStringList &selectedTypes,
    const QString &unassignedName);
[[nodiscard]] QList<ScheduleColumn> scheduleDayColumns(const QStringList &days, QDate today);
// The column without a time, then the hours 7 to 18 widened to every shown activity's hour.
[[nodiscard]] QList<ScheduleColumn> scheduleHourColumns(
    const QList<ScheduleRow> &rows, const QString &date, const QDateTime &now);
// Each date's square feet of work, a project counted once per day across all rows; dates
// without work are absent.
[[nodiscard]] QMap<QString, double> scheduleSqftByDate(const QList<ScheduleRow> &rows);

[[nodiscard]] int scheduleHiddenCount(
    const WeekScheduleData &schedule, const WeekSchedulePrefs &prefs);
// The hidden members, by name and user id, who have work of a selected type.
[[nodiscard]] QList<std::pair<QString, qint64>> scheduleHiddenWithTypes(
    const WeekScheduleData &schedule, const WeekSchedulePrefs &prefs,
    const QStringList &selectedTypes);

// The batch update a drop sends; none when the chip went back where it was. Week columns keep
// the time, the column without a time clears it, the unassigned row unassigns.
[[nodiscard]] std::optional<nlohmann::ordered_json> scheduleMoveUpdate(
    const ScheduleDrag &drag, const ScheduleColumn &target, std::optional<qint64> targetUserId);

// The type selection after toggling one key, in the order the keys were chosen.
[[nodiscard]] QStringList scheduleTypesToggled(QStringList selected, const QString &key);
// A department's group replaces the selection, or clears it when it is the selection already.
[[nodiscard]] QStringList scheduleTypesGrouped(
    const QStringList &selected, const QStringList &group);

// The first two parts of the formatted address, else the plain address; none without either.
[[nodiscard]] std::optional<QString> shortJobAddress(
    const std::optional<QString> &address, const std::optional<QString> &formattedAddress);
