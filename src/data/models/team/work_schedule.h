#pragma once

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <utility>

// One day of a work week: off, or open from a start to an end with an optional lunch break.
struct WorkDaySchedule {
    bool enabled = false;
    std::optional<QString> start;
    std::optional<QString> end;
    std::optional<QString> lunchStart;
    std::optional<QString> lunchEnd;

    // A copy with the fields that `edit` sets.
    [[nodiscard]] WorkDaySchedule copyWith(
        const std::function<void(WorkDaySchedule &)> &edit) const;

    static WorkDaySchedule fromJson(const nlohmann::ordered_json &json);
    // `enabled`, then each time only when it is set.
    [[nodiscard]] nlohmann::ordered_json toJson() const;
};

// A work week by day key, "monday" to "sunday".
class WorkSchedule {
public:
    using Day = std::pair<QString, WorkDaySchedule>;

    static const QList<QString> &dayKeys();
    // Monday to Friday 08:00 to 18:00 with lunch from 12:00 to 13:00; the weekend off.
    static WorkSchedule defaultSchedule();
    // The seven days in order; a day that is missing or not an object is off. Other keys are
    // left out.
    static WorkSchedule fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;

    // The stored day, or a day off when the key is absent.
    [[nodiscard]] WorkDaySchedule operator[](const QString &dayKey) const;
    // A copy with the day set: an existing key keeps its place, a new one goes last.
    [[nodiscard]] WorkSchedule copyWithDay(const QString &dayKey, WorkDaySchedule day) const;
    [[nodiscard]] const QList<Day> &days() const { return _days; }

private:
    QList<Day> _days;
};
