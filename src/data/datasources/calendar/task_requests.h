#pragma once

#include <QString>

#include <optional>

/// Which tasks a list asks for; the flags are sent only when set.
struct TaskListFilter {
    std::optional<QString> projectId;
    bool createdByMe = false;
    bool all = false;
    bool followUps = false;
    int perPage = 20;
};
