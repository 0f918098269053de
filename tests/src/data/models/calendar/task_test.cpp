#include "data/models/calendar/task.h"

#include "core/utils/json/json_io.h"
#include "core/utils/time/app_clock.h"
#include "src/core/utils/json_read_outcome.h"

#include "support/case_call.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

std::string taskJson(const char *extra)
{
    return std::string(R"({"id":"t","company_id":"c")") + extra + "}";
}

struct TaskReadCase {
    const char *name;
    const char *extra;
    Outcome outcome;
    testsupport::CaseCall<void(const Task &)> check = {};
};

class TaskRead : public testing::TestWithParam<TaskReadCase> { };

TEST_P(TaskRead, ReadsOrFailsAsAgreed)
{
    const auto &c = GetParam();
    runReadCase(ReadCase<Task> { c.name, taskJson(c.extra).c_str(), c.outcome, c.check });
}

INSTANTIATE_TEST_SUITE_P(Json, TaskRead,
    testing::Values(TaskReadCase { "minimal", "", Outcome::Value,
                        [](const Task &t) {
                            EXPECT_EQ(t.title, QString());
                            EXPECT_EQ(t.sourceType, u"manual"_s);
                            EXPECT_EQ(t.priority, TaskPriority::Medium);
                            EXPECT_EQ(t.status, TaskStatus::Pending);
                            EXPECT_TRUE(t.photos.isEmpty());
                        } },
        TaskReadCase { "unknownPriorityAndStatus", R"(,"priority":"asap","status":"done")",
            Outcome::Value,
            [](const Task &t) {
                EXPECT_EQ(t.priority, TaskPriority::Medium);
                EXPECT_EQ(t.status, TaskStatus::Pending);
            } },
        TaskReadCase { "knownPriorityAndStatus", R"(,"priority":"urgent","status":"in_progress")",
            Outcome::Value,
            [](const Task &t) {
                EXPECT_EQ(t.priority, TaskPriority::Urgent);
                EXPECT_EQ(t.status, TaskStatus::InProgress);
            } },
        TaskReadCase { "dueDateNoDate", R"(,"due_date":"next week")", Outcome::Value,
            [](const Task &t) { EXPECT_FALSE(t.dueDate); } },
        TaskReadCase { "assignedToNumber", R"(,"assigned_to":42)", Outcome::Value,
            [](const Task &t) { EXPECT_EQ(t.assignedTo, u"42"_s); } },
        TaskReadCase { "metadataNotObject", R"(,"metadata":[1])", Outcome::Value,
            [](const Task &t) { EXPECT_FALSE(t.metadata); } },
        TaskReadCase { "photosMixed", R"(,"photos":[{"id":5,"size":10},"x"])", Outcome::Value,
            [](const Task &t) {
                ASSERT_EQ(t.photos.size(), 1);
                EXPECT_EQ(t.photos[0].id, u"5"_s);
                EXPECT_EQ(t.photos[0].url, QString());
            } },
        TaskReadCase { "companyMissing", R"(,"company_id":null)", Outcome::Missing },
        TaskReadCase { "titleNumber", R"(,"title":3)", Outcome::Type },
        TaskReadCase { "dueDateNumber", R"(,"due_date":20240101)", Outcome::Type },
        TaskReadCase { "priorityNumber", R"(,"priority":1)", Outcome::Type },
        TaskReadCase { "projectText", R"(,"project":"p")", Outcome::Type },
        TaskReadCase { "photosObject", R"(,"photos":{})", Outcome::Type },
        TaskReadCase { "photoSizeText", R"(,"photos":[{"size":"10"}])", Outcome::Type },
        TaskReadCase { "colorNumber", R"(,"color":1)", Outcome::Type },
        TaskReadCase { "updatedAtNumber", R"(,"updated_at":1)", Outcome::Type }),
    CaseName());

struct TaskNameCase {
    const char *name;
    const char *extra;
    std::optional<QString> projectName;
    std::optional<QString> clientId;
    std::optional<QString> clientName;
    std::optional<QString> assigneeName;
    std::optional<QString> creatorName;
};

class TaskNames : public testing::TestWithParam<TaskNameCase> { };

TEST_P(TaskNames, NestedObjectsWinOverFlatKeys)
{
    const auto &c = GetParam();
    const Task task = Task::fromJson(Json::parse(taskJson(c.extra)));
    EXPECT_EQ(task.projectName, c.projectName);
    EXPECT_EQ(task.clientId, c.clientId);
    EXPECT_EQ(task.clientName, c.clientName);
    EXPECT_EQ(task.assigneeName, c.assigneeName);
    EXPECT_EQ(task.creatorName, c.creatorName);
}

INSTANTIATE_TEST_SUITE_P(Json, TaskNames,
    testing::Values(
        TaskNameCase { "flat",
            R"(,"project_name":"P","client_id":9,"client_name":"C","assigned_to_name":"A",
            "created_by_name":"B")",
            u"P"_s, u"9"_s, u"C"_s, u"A"_s, u"B"_s },
        TaskNameCase { "nested",
            R"(,"project":{"name":"NP","client":{"id":3,"name":"NC"}},"project_name":"P",
            "client_id":9,"client_name":"C","assignee":{"name":"NA"},"assigned_to_name":"A",
            "creator":{"name":"NB"},"created_by_name":"B")",
            u"NP"_s, u"3"_s, u"NC"_s, u"NA"_s, u"NB"_s },
        TaskNameCase { "projectWithoutClient",
            R"(,"project":{"name":"NP"},"client_id":9,"client_name":"C")", u"NP"_s, u"9"_s, u"C"_s,
            std::nullopt, std::nullopt },
        TaskNameCase { "nestedWithoutName",
            R"(,"assignee":{},"assigned_user":{"name":"U"},"assigned_to_name":"A")", std::nullopt,
            std::nullopt, std::nullopt, std::nullopt, std::nullopt },
        TaskNameCase { "assignedUser", R"(,"assigned_user":{"name":"U"},"assigned_to_name":"A")",
            std::nullopt, std::nullopt, std::nullopt, u"U"_s, std::nullopt }),
    CaseName());

struct TaskOverdueCase {
    const char *name;
    const char *dueDate;
    TaskStatus status;
    bool overdue;
};

class TaskOverdue : public testing::TestWithParam<TaskOverdueCase> { };

TEST_P(TaskOverdue, OnlyADueDayBeforeTodayAndNotCompletedIsOverdue)
{
    const ManualClock clock(QDateTime(QDate(2024, 5, 3), QTime(15, 0)));
    Task task;
    task.status = GetParam().status;
    if (GetParam().dueDate)
        task.dueDate = DateTime::parse(QString::fromUtf8(GetParam().dueDate));
    EXPECT_EQ(task.isOverdue(clock), GetParam().overdue);
}

INSTANTIATE_TEST_SUITE_P(Clock, TaskOverdue,
    testing::Values(
        TaskOverdueCase { "yesterdayLate", "2024-05-02T23:59:00", TaskStatus::Pending, true },
        TaskOverdueCase {
            "yesterdayCompleted", "2024-05-02T23:59:00", TaskStatus::Completed, false },
        TaskOverdueCase { "todayAtMidnight", "2024-05-03T00:00:00", TaskStatus::Pending, false },
        TaskOverdueCase { "lastWeekCancelled", "2024-04-26", TaskStatus::Cancelled, true },
        TaskOverdueCase { "lastWeekSnoozed", "2024-04-26", TaskStatus::Snoozed, true },
        TaskOverdueCase { "noDueDate", nullptr, TaskStatus::Pending, false }),
    CaseName());

TEST(Task, DerivedIconSourceAndActivity)
{
    Task task;
    EXPECT_EQ(task.resolvedIcon(), u"task_alt"_s);
    task.icon = u"build"_s;
    EXPECT_EQ(task.resolvedIcon(), u"build"_s);
    task.icon = u"rocket"_s;
    EXPECT_EQ(task.resolvedIcon(), u"task_alt"_s);

    EXPECT_TRUE(task.isManual());
    task.sourceType = u"Manual"_s;
    EXPECT_FALSE(task.isManual());

    EXPECT_FALSE(task.activityId());
    task.metadata = OpaqueJson(Json::parse(R"({"quote_id":"q"})"));
    EXPECT_FALSE(task.activityId());
    task.metadata = OpaqueJson(Json::parse(R"({"activity_id":"a1"})"));
    EXPECT_EQ(task.activityId(), u"a1"_s);
}

TEST(Task, EnumsPrintTheirTypeAndName)
{
    const Task task = Task::fromJson(Json::parse(taskJson(R"(,"status":"in_progress")")));
    EXPECT_TRUE(
        task.toText().contains(u"priority: TaskPriority.medium, status: TaskStatus.inProgress"_s))
        << task.toText().toStdString();
    EXPECT_EQ(taskStatusFromString(u"snoozed"_s), TaskStatus::Snoozed);
    EXPECT_EQ(taskStatusFromString(std::nullopt), TaskStatus::Pending);
}

} // namespace
