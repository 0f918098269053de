/*
 * Checks which actions a task's sheet offers, and in which order, for a given task and sheet kind.
 * Each case goes from JSON text through `Task::fromJson` to `taskActionEntries`, so the parsing of
 * the source, status, links and metadata is exercised along with the choice of entries.
 */
#include "presentation/common/tasks/task_action_entries.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace taskactionentriestest {

using E = TaskActionEntry;

struct EntriesCase {
    const char *name;
    const char *task; // the task as the backend sends it, without its company
    TaskSheetKind kind;
    // Compared as a list, so a changed order fails just as a missing entry does.
    QList<TaskActionEntry> entries;
};

class TaskSheetEntries : public testing::TestWithParam<EntriesCase> { };

TEST_P(TaskSheetEntries, OfferWhatTheTaskAllows)
{
    auto json = nlohmann::ordered_json::parse(GetParam().task);
    // Added here so that the cases can leave it out and show just the fields that decide the
    // entries.
    json["company_id"] = "5";
    const Task task = Task::fromJson(json);
    EXPECT_EQ(taskActionEntries(task, GetParam().kind), GetParam().entries);
}

// The two link cases differ in where the url points: `/projects/9` names the task's own project 9,
// so ViewProject stands alone, while `/quotes/3` leads elsewhere and ViewDetails is kept as well.
// The last two cases use the same JSON and differ in the kind alone, which drops Snooze,
// ViewClient and ViewCalendar and moves ViewDetails to the end.
INSTANTIATE_TEST_SUITE_P(Tasks, TaskSheetEntries,
    testing::Values(EntriesCase { "manualOpenTaskOnTheCard", R"({"id":"1","title":"a"})",
                        TaskSheetKind::Dashboard,
                        { E::Complete, E::Snooze, E::Edit, E::Discussion, E::Delete } },
        EntriesCase { "raisedTaskIsDismissedNotDeleted",
            R"({"id":"1","title":"a","source_type":"activity_follow_up"})",
            TaskSheetKind::Dashboard,
            { E::Complete, E::Snooze, E::Edit, E::Discussion, E::Dismiss } },
        EntriesCase { "completedRaisedTaskIsReopenedOnly",
            R"({"id":"1","title":"a","source_type":"stage","status":"completed"})",
            TaskSheetKind::Dashboard, { E::Reopen, E::Edit, E::Discussion } },
        EntriesCase { "aProjectLinkHidesTheDetails",
            R"({"id":"1","title":"a","project_id":"9","url":"/projects/9"})",
            TaskSheetKind::Dashboard,
            { E::ViewProject, E::Complete, E::Snooze, E::Edit, E::Discussion, E::Delete } },
        EntriesCase { "anotherLinkKeepsBoth",
            R"({"id":"1","title":"a","project_id":"9","client_id":"4","url":"/quotes/3",
                "metadata":{"activity_id":77}})",
            TaskSheetKind::Dashboard,
            { E::ViewProject, E::ViewClient, E::ViewCalendar, E::ViewDetails, E::Complete,
                E::Snooze, E::Edit, E::Discussion, E::Delete } },
        EntriesCase { "thePageHasNoSnoozeClientOrCalendarAndEndsWithDetails",
            R"({"id":"1","title":"a","project_id":"9","client_id":"4","url":"/quotes/3",
                "metadata":{"activity_id":77}})",
            TaskSheetKind::TasksPage,
            { E::ViewProject, E::Complete, E::Edit, E::Discussion, E::Delete, E::ViewDetails } }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace taskactionentriestest
