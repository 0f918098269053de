#pragma once

#include "core/utils/enum_name.h"
#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstddef>
#include <optional>

class AppClock;

enum class TaskPriority { Low, Medium, High, Urgent };

inline constexpr std::array<jsonio::EnumName<TaskPriority>, 4> kTaskPriorityNames { {
    { TaskPriority::Low, "low" },
    { TaskPriority::Medium, "medium" },
    { TaskPriority::High, "high" },
    { TaskPriority::Urgent, "urgent" },
} };

enum class TaskStatus { Pending, InProgress, Completed, Snoozed, Cancelled };

inline constexpr std::array<jsonio::EnumName<TaskStatus>, 5> kTaskStatusNames { {
    { TaskStatus::Pending, "pending" },
    { TaskStatus::InProgress, "in_progress" },
    { TaskStatus::Completed, "completed" },
    { TaskStatus::Snoozed, "snoozed" },
    { TaskStatus::Cancelled, "cancelled" },
} };

// A text outside the five statuses, and nothing, give `pending`.
TaskStatus taskStatusFromString(const std::optional<QString> &text);

struct TaskPhoto {
    QString id;
    QString url;
    std::optional<QString> thumbUrl;
    std::optional<QString> name;

    static TaskPhoto fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] QString toText() const;
    bool operator==(const TaskPhoto &) const = default;
};

std::size_t qHash(const TaskPhoto &value, std::size_t seed = 0);

// A to-do item of a user, made by hand or raised by another event (its source).
struct Task {
    QString id;
    std::optional<QString> projectId;
    std::optional<QString> assignedTo;
    QString sourceType = QStringLiteral("manual");
    QString title;
    std::optional<QString> description;
    std::optional<QString> icon;
    TaskPriority priority = TaskPriority::Medium;
    TaskStatus status = TaskStatus::Pending;
    std::optional<DateTime> dueDate;
    std::optional<DateTime> completedAt;
    std::optional<OpaqueJson> metadata;
    std::optional<QString> url;
    std::optional<DateTime> createdAt;
    std::optional<QString> projectName;
    std::optional<QString> projectCode;
    std::optional<QString> clientId;
    std::optional<QString> clientName;
    std::optional<QString> assigneeName;
    std::optional<QString> assigneeAvatar;
    std::optional<QString> creatorName;
    std::optional<QString> creatorAvatar;
    QList<TaskPhoto> photos;
    OpaqueJson unread;

    // Due before the start of today, local time, and not completed.
    [[nodiscard]] bool isOverdue(const AppClock &clock) const;
    // The icon to draw: `icon` when the task icon table knows it, else "task_alt".
    [[nodiscard]] QString resolvedIcon() const;
    [[nodiscard]] bool isManual() const;
    // The activity the task was raised from, from its metadata.
    [[nodiscard]] std::optional<QString> activityId() const;

    static Task fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] QString toText() const;
    bool operator==(const Task &) const = default;
};

std::size_t qHash(const Task &value, std::size_t seed = 0);
