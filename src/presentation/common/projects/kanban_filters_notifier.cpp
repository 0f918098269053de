/*
 * Changes the board's filters by publishing a modified copy of the current state, so the held
 * value is not edited in place.
 */
#include "presentation/common/projects/projects_board_provider.h"

namespace {

// Works on its own copy of the set. With {Urgent, High}, toggling High gives {Urgent}; toggling
// Low then gives {Urgent, Low}.
template <typename T> QSet<T> toggled(QSet<T> set, const T &value)
{
    if (!set.remove(value))
        set.insert(value);
    return set;
}

} // namespace

void KanbanFiltersNotifier::togglePriority(ProjectPriority priority)
{
    setState(state().copyWith({ .priorities = toggled(state().priorities, priority) }));
}

void KanbanFiltersNotifier::toggleProjectType(const QString &projectTypeId)
{
    setState(state().copyWith(
        { .selectedProjectTypeIds = toggled(state().selectedProjectTypeIds, projectTypeId) }));
}

void KanbanFiltersNotifier::toggleShowOverdueOnly()
{
    setState(state().copyWith({ .showOverdueOnly = !state().showOverdueOnly }));
}

void KanbanFiltersNotifier::toggleShowCancelled()
{
    setState(state().copyWith({ .showCancelled = !state().showCancelled }));
}

void KanbanFiltersNotifier::toggleWipLimits()
{
    setState(state().copyWith({ .wipLimitsEnabled = !state().wipLimitsEnabled }));
}

void KanbanFiltersNotifier::setSortBy(KanbanSortBy sortBy)
{
    const KanbanFilters current = state();
    // Choosing the current key again flips the direction, and another key starts with
    // sortAscending false: from priority/false, choosing priority gives priority/true, then
    // deadline gives deadline/false.
    if (current.sortBy == sortBy)
        setState(current.copyWith({ .sortAscending = !current.sortAscending }));
    else
        setState(current.copyWith({ .sortBy = sortBy, .sortAscending = false }));
}

void KanbanFiltersNotifier::setAssignedUserId(const std::optional<QString> &userId)
{
    // An empty optional in Changes means "keep", so removing the assignee needs the flag.
    if (userId)
        setState(state().copyWith({ .assignedUserId = userId }));
    else
        setState(state().copyWith({ .clearAssignedUserId = true }));
}

void KanbanFiltersNotifier::clearFilters()
{
    // Resets the sort, the WIP display and the cancelled switch as well.
    setState(KanbanFilters {});
}
