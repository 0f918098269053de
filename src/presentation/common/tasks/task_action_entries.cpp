/*
 * Chooses a task's actions and their order from its status, its links and the sheet's kind, with
 * isTaskNavigation telling the page links, which lead the dashboard's list, from the rest.
 */
#include "presentation/common/tasks/task_action_entries.h"

#include "core/route_ids/workspace_route_ids.h"

using namespace Qt::StringLiterals;

namespace {

// A project task whose link leads to that project has no separate details entry.
bool hasDetailsLink(const Task &task)
{
    if (!task.url || task.url->isEmpty())
        return false;
    // Just the start of the path is compared, not the id after it. The slash keeps a longer name
    // with the same beginning from matching, and without a projectId the same link does count as
    // details.
    return !(task.projectId && task.url->startsWith(locationOf(routeids::projects) + u'/'));
}

} // namespace

QList<TaskActionEntry> taskActionEntries(const Task &task, TaskSheetKind kind)
{
    const bool dashboard = kind == TaskSheetKind::Dashboard;
    const bool completed = task.status == TaskStatus::Completed;
    QList<TaskActionEntry> entries;
    if (task.projectId)
        entries.append(TaskActionEntry::ViewProject);
    if (dashboard && task.clientId)
        entries.append(TaskActionEntry::ViewClient);
    if (dashboard && task.activityId())
        entries.append(TaskActionEntry::ViewCalendar);
    if (dashboard && hasDetailsLink(task))
        entries.append(TaskActionEntry::ViewDetails);
    entries.append(completed ? TaskActionEntry::Reopen : TaskActionEntry::Complete);
    if (dashboard && !completed)
        entries.append(TaskActionEntry::Snooze);
    entries.append(TaskActionEntry::Edit);
    entries.append(TaskActionEntry::Discussion);
    // An open task that is not manual can be dismissed and a manual one deleted in either status,
    // so a completed task that is not manual gets neither.
    if (!task.isManual() && !completed)
        entries.append(TaskActionEntry::Dismiss);
    if (task.isManual())
        entries.append(TaskActionEntry::Delete);
    if (!dashboard && hasDetailsLink(task))
        entries.append(TaskActionEntry::ViewDetails);
    return entries;
}

bool isTaskNavigation(TaskActionEntry entry)
{
    // An entry not named here counts as an action on the task, Discussion included.
    switch (entry) {
    case TaskActionEntry::ViewProject:
    case TaskActionEntry::ViewClient:
    case TaskActionEntry::ViewCalendar:
    case TaskActionEntry::ViewDetails:
        return true;
    default:
        return false;
    }
}
