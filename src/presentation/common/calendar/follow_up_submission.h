#pragma once

#include "data/models/calendar/task.h"

#include <nlohmann/json_fwd.hpp>

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

struct ScheduledActivity;

// What the user entered for the follow-up of an activity that had pending issues.
struct FollowUpInput {
    QString title;
    QString problem;
    QStringList assigneeIds;
    std::optional<QDate> dueDate;
    TaskPriority priority = TaskPriority::Medium;
    QStringList photos; // picked files, in the order they were added
    bool returnVisit = false;
    std::optional<QDate> returnDate; // none: the next workday
    bool paperwork = false;
};

// The body of the follow-up task: the activity it came from in its metadata.
[[nodiscard]] nlohmann::ordered_json followUpTaskFields(
    const ScheduledActivity &activity, const FollowUpInput &input);
// The return visit at the job: a repair on `day` for the people the task is assigned to.
[[nodiscard]] nlohmann::ordered_json returnVisitFields(
    const QString &projectId, const FollowUpInput &input, QDate day);
// The salesperson's release of the paperwork, carrying the task's title and the problem.
[[nodiscard]] nlohmann::ordered_json paperworkReleaseFields(
    const QString &projectId, const QString &taskTitle, const QString &problem, QDate day);
// The name an upload gives the file at `path`: the file's own name, what follows its last
// slash or backslash, never the folders it lies in.
[[nodiscard]] QString uploadFileName(const QString &path);

struct FollowUpOutcome {
    // The key the task is made under, sent or waiting to be.
    QByteArray taskKey;
    bool returnVisitFailed = false;
};
