#pragma once

#include <nlohmann/json_fwd.hpp>

#include <QDate>
#include <QString>

#include <optional>

/// What the create-task dialog gives back: the title and description trimmed, the priority by
/// its name, the member only when the task goes to someone else.
struct CreateTaskResult {
    QString title;
    std::optional<QString> description;
    QString priority;
    std::optional<QString> assignee;
    std::optional<QDate> dueDate;
    std::optional<QString> projectId;
    bool operator==(const CreateTaskResult &) const = default;
};

/// What the edit-task dialog gives back; the clear flags say that a value the task had was
/// removed.
struct EditTaskResult {
    QString title;
    std::optional<QString> description;
    QString priority;
    std::optional<QString> assignee;
    bool clearAssignee = false;
    std::optional<QDate> dueDate;
    bool clearDueDate = false;
    bool operator==(const EditTaskResult &) const = default;
};

/// The body of a new task: optional fields only when given.
nlohmann::ordered_json createTaskFields(const CreateTaskResult &result);
/// The changes of an edit: the description always (null empties it); the assignee and the due
/// date set, cleared with null, or left out when the task had none and still has none.
nlohmann::ordered_json editTaskFields(const EditTaskResult &result);
