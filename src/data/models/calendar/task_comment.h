/*
 * Value types for a task's discussion and for the task counts. A TaskComment may carry a nested
 * TaskCommentAuthor, whose fields it passes on through two accessors, while TaskStats stands
 * alone. All three compare member by member and have a matching qHash, so they can serve as hash
 * keys.
 */
#pragma once

#include "core/utils/time/date_time.h"

#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

// Who wrote a comment, as the backend nests it under `user`.
struct TaskCommentAuthor {
    std::optional<QString> name;
    std::optional<QString> avatar;

    static TaskCommentAuthor fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const TaskCommentAuthor &) const = default;
};

std::size_t qHash(const TaskCommentAuthor &value, std::size_t seed = 0);

// One comment of a task's discussion.
struct TaskComment {
    QString id;
    QString taskId;
    QString userId;
    QString body;
    // May be missing while `userId` is set, so the id doesn't depend on the nested author.
    std::optional<TaskCommentAuthor> user;
    std::optional<DateTime> createdAt;
    // Nothing and an empty list are different values, also for ==.
    std::optional<QStringList> mentionedUserIds;

    // Nothing in two cases: no author at all, or an author without a name. Look at `user` to tell
    // them apart.
    [[nodiscard]] std::optional<QString> name() const { return user ? user->name : std::nullopt; }
    [[nodiscard]] std::optional<QString> avatar() const
    {
        return user ? user->avatar : std::nullopt;
    }

    static TaskComment fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const TaskComment &) const = default;
};

std::size_t qHash(const TaskComment &value, std::size_t seed = 0);

// The signed-in user's task counts.
struct TaskStats {
    // The counts are stored as read. `total` isn't computed from the others, so changing one of
    // them leaves it as it was.
    qint64 pending = 0;
    qint64 inProgress = 0;
    qint64 completedToday = 0;
    qint64 overdue = 0;
    qint64 snoozed = 0;
    qint64 total = 0;

    static TaskStats fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const TaskStats &) const = default;
};

std::size_t qHash(const TaskStats &value, std::size_t seed = 0);
