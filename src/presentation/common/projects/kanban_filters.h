#pragma once

#include "data/models/projects/project.h"

#include <QSet>
#include <QString>

#include <optional>

/// The secondary order of a board column.
enum class KanbanSortBy { createdAt, deadline, priority, clientName, daysInStage };

/// What the projects board shows and how it orders a column; changing it never fetches.
struct KanbanFilters {
    QSet<ProjectPriority> priorities;
    QSet<QString> selectedProjectTypeIds;
    bool showOverdueOnly = false;
    bool showCancelled = false;
    KanbanSortBy sortBy = KanbanSortBy::priority;
    bool sortAscending = false;
    bool wipLimitsEnabled = false;
    std::optional<QString> assignedUserId;

    struct Changes {
        std::optional<QSet<ProjectPriority>> priorities;
        std::optional<QSet<QString>> selectedProjectTypeIds;
        std::optional<bool> showOverdueOnly;
        std::optional<bool> showCancelled;
        std::optional<KanbanSortBy> sortBy;
        std::optional<bool> sortAscending;
        std::optional<bool> wipLimitsEnabled;
        std::optional<QString> assignedUserId;
        bool clearAssignedUserId = false;
    };

    /// Whether anything narrows the board; showing cancelled projects, the sort and the WIP
    /// display do not.
    [[nodiscard]] bool hasActiveFilters() const;
    [[nodiscard]] KanbanFilters copyWith(const Changes &changes) const;
    bool operator==(const KanbanFilters &) const = default;
};
