#pragma once

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

// One activity of a schedule template, on a day counted from the template's first day.
struct ScheduleTemplateItem {
    QString id;
    QString activityType;
    qint64 offsetDays = 0;
    std::optional<QString> startTime;
    std::optional<qint64> durationMinutes;
    QList<qint64> participantIds;
    std::optional<QString> notes;
    bool syncToGoogle = true;
    qint64 sortOrder = 0;

    static ScheduleTemplateItem fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const ScheduleTemplateItem &) const = default;
};

std::size_t qHash(const ScheduleTemplateItem &value, std::size_t seed = 0);

// An item as a template write sends it: no id or sort order (the order of the list is the
// order), and the start time, duration and notes only when set.
[[nodiscard]] nlohmann::ordered_json scheduleTemplateItemPayload(const ScheduleTemplateItem &item);

// A named set of activities that the company schedules together.
struct ScheduleTemplate {
    QString id;
    QString name;
    std::optional<QString> description;
    qint64 sortOrder = 0;
    bool isActive = true;
    QList<ScheduleTemplateItem> items;

    // The largest day offset of the items; 0 without items.
    [[nodiscard]] qint64 spanDays() const;

    static ScheduleTemplate fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const ScheduleTemplate &) const = default;
};

std::size_t qHash(const ScheduleTemplate &value, std::size_t seed = 0);
