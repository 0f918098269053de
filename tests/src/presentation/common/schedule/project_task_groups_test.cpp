/*
 * Checks how a mixed list of tasks is split into open and completed groups and how each group is
 * ordered. One call takes shuffled tasks, and the ids that come out are compared as plain lists,
 * so an id doubles as the label of its expected place.
 */
#include "presentation/common/schedule/project_tasks_section.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace projecttaskgroupstest {

Task taskOf(const char *id, const char *due, TaskStatus status)
{
    Task task;
    task.id = QString::fromUtf8(id);
    task.status = status;
    // An empty text leaves dueDate unset, which makes the task undated.
    if (*due)
        task.dueDate = DateTime::parse(QString::fromUtf8(due));
    return task;
}

QStringList idsOf(const QList<Task> &tasks)
{
    QStringList ids;
    for (const Task &task : tasks)
        ids.append(task.id);
    return ids;
}

TEST(ProjectTaskGroups, OpenByDueDateUndatedLastAndCompletedTheOtherWayRound)
{
    using S = TaskStatus;
    // Snoozed and InProgress count as open; an undated task closes the open list but heads the
    // completed one.
    const ProjectTaskGroups groups = groupProjectTasks({ taskOf("mar3", "2025-03-03", S::Pending),
        taskOf("undated", "", S::InProgress), taskOf("mar1", "2025-03-01", S::Snoozed),
        taskOf("doneMar3", "2025-03-03", S::Completed), taskOf("doneUndated", "", S::Completed),
        taskOf("doneMar1", "2025-03-01", S::Completed) });
    EXPECT_EQ(idsOf(groups.open), (QStringList { u"mar1"_s, u"mar3"_s, u"undated"_s }));
    EXPECT_EQ(
        idsOf(groups.completed), (QStringList { u"doneUndated"_s, u"doneMar3"_s, u"doneMar1"_s }));
}

} // namespace projecttaskgroupstest
