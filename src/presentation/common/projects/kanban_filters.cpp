/*
 * Tells whether a set of board filters narrows the board, and derives changed filter sets without
 * touching the original.
 */
#include "presentation/common/projects/kanban_filters.h"

bool KanbanFilters::hasActiveFilters() const
{
    return !priorities.isEmpty() || !selectedProjectTypeIds.isEmpty() || showOverdueOnly
        || assignedUserId.has_value();
}

KanbanFilters KanbanFilters::copyWith(const Changes &changes) const
{
    KanbanFilters next = *this;
    if (changes.priorities)
        next.priorities = *changes.priorities;
    // An engaged but empty set is a change too: it removes the type restriction, while an absent
    // one keeps it.
    if (changes.selectedProjectTypeIds)
        next.selectedProjectTypeIds = *changes.selectedProjectTypeIds;
    if (changes.showOverdueOnly)
        next.showOverdueOnly = *changes.showOverdueOnly;
    if (changes.showCancelled)
        next.showCancelled = *changes.showCancelled;
    if (changes.sortBy)
        next.sortBy = *changes.sortBy;
    if (changes.sortAscending)
        next.sortAscending = *changes.sortAscending;
    if (changes.wipLimitsEnabled)
        next.wipLimitsEnabled = *changes.wipLimitsEnabled;
    if (changes.assignedUserId)
        next.assignedUserId = changes.assignedUserId;
    // Comes after the assignment above, so the clear flag wins when both are given.
    if (changes.clearAssignedUserId)
        next.assignedUserId.reset();
    return next;
}
