#pragma once

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>

// A saved group of users of the week schedule.
struct WeekSchedulePreset {
    QString name;
    QList<qint64> userIds;

    static WeekSchedulePreset fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    bool operator==(const WeekSchedulePreset &) const = default;
};

// One user's view preferences of the members' week schedule.
struct WeekSchedulePrefs {
    // Without duplicates, in the order first seen.
    QList<qint64> hiddenUserIds;
    bool dayView = false;
    QList<WeekSchedulePreset> presets;

    [[nodiscard]] bool isVisible(qint64 userId) const;

    // A copy with the fields that `edit` sets.
    [[nodiscard]] WeekSchedulePrefs copyWith(
        const std::function<void(WeekSchedulePrefs &)> &edit) const;

    static WeekSchedulePrefs fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    bool operator==(const WeekSchedulePrefs &) const = default;
};
