/*
 * Checks, with plain values and no server or widget, the rules that turn a finished calendar
 * activity into dates, a stage change and request bodies. Date and stage rules run as
 * parameterised tables, where a row holds the input beside the expected result. The follow-up
 * tests feed one FollowUpInput to the builders for a task, a return visit and a paperwork release,
 * then compare the JSON they return. What a builder leaves out is tested as closely as what it
 * writes, since a missing key and an empty value are different results here.
 */
#include "presentation/common/calendar/completion_dates.h"
#include "presentation/common/calendar/completion_stage_choice.h"
#include "presentation/common/calendar/follow_up_submission.h"

#include "data/models/calendar/scheduled_activity.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace completionrulestest {

// The name becomes the suffix of the generated test, so it must be unique in its suite and hold
// only letters, digits and underscores, as GoogleTest requires.
struct WorkdayCase {
    const char *name;
    QDate from;
    QDate next;
};

class NextWorkday : public testing::TestWithParam<WorkdayCase> { };

TEST_P(NextWorkday, SkipsTheWeekend)
{
    // The result is strictly later than the given day, even when that day is itself a workday:
    // Monday the 14th gives Tuesday the 15th. Friday the 18th, Saturday the 19th and Sunday the
    // 20th all meet at Monday the 21st.
    EXPECT_EQ(nextWorkdayAfter(GetParam().from), GetParam().next);
}

// 2026-12-18 is a Friday.
INSTANTIATE_TEST_SUITE_P(Days, NextWorkday,
    testing::Values(WorkdayCase { "monday", QDate(2026, 12, 14), QDate(2026, 12, 15) },
        WorkdayCase { "thursday", QDate(2026, 12, 17), QDate(2026, 12, 18) },
        WorkdayCase { "friday", QDate(2026, 12, 18), QDate(2026, 12, 21) },
        WorkdayCase { "saturday", QDate(2026, 12, 19), QDate(2026, 12, 21) },
        WorkdayCase { "sunday", QDate(2026, 12, 20), QDate(2026, 12, 21) },
        WorkdayCase { "acrossTheYear", QDate(2027, 12, 31), QDate(2028, 1, 3) }),
    [](const auto &info) { return std::string(info.param.name); });

// Today is passed in rather than read from the clock, so the rows give the same result on whatever
// day the tests run.
struct PaperworkCase {
    const char *name;
    QDate visit;
    QDate today;
    QDate paperwork;
};

class PaperworkDate : public testing::TestWithParam<PaperworkCase> { };

TEST_P(PaperworkDate, IsTheDayBeforeTheVisitButNeverPast)
{
    // The result is the later of today and the day before the visit. A visit on the 21st seen from
    // the 16th gives the 20th; a visit on the 20th seen on the 20th would give the 19th, which is
    // past, so today is kept.
    EXPECT_EQ(paperworkDateFor(GetParam().visit, GetParam().today), GetParam().paperwork);
}

INSTANTIATE_TEST_SUITE_P(Days, PaperworkDate,
    testing::Values(
        // A Monday visit asks on the Sunday before: weekends are not skipped.
        PaperworkCase {
            "mondayVisit", QDate(2026, 12, 21), QDate(2026, 12, 16), QDate(2026, 12, 20) },
        PaperworkCase { "tomorrow", QDate(2026, 12, 21), QDate(2026, 12, 20), QDate(2026, 12, 20) },
        PaperworkCase { "today", QDate(2026, 12, 20), QDate(2026, 12, 20), QDate(2026, 12, 20) },
        PaperworkCase {
            "firstOfTheMonth", QDate(2027, 1, 1), QDate(2026, 12, 1), QDate(2026, 12, 31) }),
    [](const auto &info) { return std::string(info.param.name); });

// The name is the slug in capitals, so a rule that mixed up the two would return text no row
// expects. Fields not set here keep their defaults, which makes two stages built from the same
// slug alike.
KanbanStage stage(const char *slug, bool active = true)
{
    KanbanStage made;
    made.slug = QString::fromUtf8(slug);
    made.name = made.slug.toUpper();
    made.isActive = active;
    return made;
}

struct StageCase {
    const char *name;
    // Empty when the activity has no project and therefore no stage to start from.
    std::optional<QString> current;
    std::vector<const char *> offered; // slugs, in order
    // Empty when the user never touched the choice, which is not the same as picking the current
    // stage again, though both send nothing.
    std::optional<QString> picked;
    std::optional<QString> sent;
};

class StageChoice : public testing::TestWithParam<StageCase> { };

TEST_P(StageChoice, OffersTheCurrentStageFirstAndSendsOnlyAChange)
{
    const StageCase &c = GetParam();
    // The list holds an inactive stage and a repeated slug on purpose. With "install" current,
    // both of its entries give way to the single one at the front: install, lead, done. With
    // "measure" current, "install" is offered twice, so repeats are dropped only for the current
    // slug.
    const QList<KanbanStage> stages { stage("lead"), stage("measure", false), stage("install"),
        stage("install"), stage("done") };
    std::vector<std::string> offered;
    for (const KanbanStage &option : completionStageOptions(stages, c.current))
        offered.push_back(option.slug.toStdString());
    std::vector<std::string> expected(c.offered.begin(), c.offered.end());
    EXPECT_EQ(offered, expected);
    // A pick is sent only if it differs from the current stage: "done" over "install" sends
    // "done", while "install" over "install" sends nothing.
    EXPECT_EQ(completionStageToSend(c.picked, c.current), c.sent);
}

INSTANTIATE_TEST_SUITE_P(Stages, StageChoice,
    testing::Values(StageCase { "keptCurrent", u"install"_s, { "install", "lead", "done" },
                        std::nullopt, std::nullopt },
        StageCase { "pickedCurrentAgain", u"install"_s, { "install", "lead", "done" }, u"install"_s,
            std::nullopt },
        StageCase {
            "pickedAnother", u"install"_s, { "install", "lead", "done" }, u"done"_s, u"done"_s },
        // An inactive current stage is still offered, first.
        StageCase { "inactiveCurrent", u"measure"_s,
            { "measure", "lead", "install", "install", "done" }, std::nullopt, std::nullopt },
        // A fixed stage no kanban stage has: nothing chosen, nothing sent without a pick.
        StageCase { "unknownCurrent", u"contract"_s, { "lead", "install", "install", "done" },
            std::nullopt, std::nullopt },
        StageCase { "noProject", std::nullopt, { "lead", "install", "install", "done" },
            std::nullopt, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

// The given keys are merged over a minimal record and win over it, so a test states only the
// fields it is about.
ScheduledActivity activityOf(const Json &json)
{
    Json record { { "id", "7" }, { "company_id", "1" }, { "status", "in_progress" } };
    record.update(json);
    return ScheduledActivity::fromJson(record);
}

TEST(FollowUpFields, CarryTheActivityAndKeepOnlyWholeNumberPeople)
{
    FollowUpInput input;
    input.title = u"  Follow-up: install "_s;
    input.problem = u" The left door rubs \n"_s;
    // Ids are text in the input but numbers in the request. "u-abc" does not read as a whole
    // number and is dropped, leaving 12 and 40 in the order picked.
    input.assigneeIds = { u"12"_s, u"u-abc"_s, u"40"_s };
    input.dueDate = QDate(2027, 1, 5);
    input.priority = TaskPriority::Urgent;
    const Json task
        = followUpTaskFields(activityOf({ { "type", "install" }, { "project_id", "2" } }), input);
    // Title and problem arrive trimmed. The record has no title of its own, so activity_title in
    // the metadata is the type, "install".
    EXPECT_EQ(task, Json::parse(R"({"title":"Follow-up: install","description":"The left door rubs",
            "priority":"urgent","status":"pending","source_type":"manual",
            "source_action":"follow_up","project_id":"2","assigned_to_ids":[12,40],
            "due_date":"2027-01-05","metadata":{"activity_id":"7","activity_type":"install",
            "activity_title":"install"}})"));
    // The visit's day is the separate argument, the 4th, and not the input's due date, the 5th,
    // which belongs to the task alone.
    EXPECT_EQ(returnVisitFields(u"2"_s, input, QDate(2027, 1, 4)),
        Json::parse(R"({"project_id":"2","type":"repair","scheduled_date":"2027-01-04",
            "status":"scheduled","notes":"The left door rubs","participant_ids":[12,40],
            "force_schedule":true})"));
    // Title and problem share the notes, parted by a blank line, with the spaces and line end
    // around the problem removed.
    EXPECT_EQ(
        paperworkReleaseFields(u"2"_s, u"Follow-up: install"_s, input.problem, QDate(2027, 1, 3)),
        Json::parse(R"({"project_id":"2","type":"paperwork_released",
            "scheduled_date":"2027-01-03","status":"scheduled",
            "notes":"Follow-up: install\n\nThe left door rubs","force_schedule":true})"));
}

TEST(FollowUpFields, LeaveOutWhatWasNotGiven)
{
    FollowUpInput input;
    input.title = u"Follow-up: delivery"_s;
    // People were picked, none with a whole-number id: the list goes, empty.
    input.assigneeIds = { u"u-abc"_s };
    const Json task = followUpTaskFields(activityOf({ { "type", "delivery" } }), input);
    EXPECT_FALSE(task.contains("description"));
    EXPECT_FALSE(task.contains("project_id"));
    EXPECT_FALSE(task.contains("due_date"));
    EXPECT_EQ(task["priority"], "medium");
    EXPECT_EQ(task["assigned_to_ids"], Json::array());
    // With nobody picked the key itself goes away, unlike the empty array above. The visit built
    // below uses this cleared list too, so it has no participant_ids.
    input.assigneeIds.clear();
    EXPECT_FALSE(followUpTaskFields(activityOf({ { "type", "delivery" } }), input)
                     .contains("assigned_to_ids"));
    const Json visit = returnVisitFields(u"2"_s, input, QDate(2027, 1, 4));
    EXPECT_FALSE(visit.contains("notes"));
    EXPECT_FALSE(visit.contains("participant_ids"));
    // A problem of blanks counts as none, so the notes are the bare title without the blank line
    // that would otherwise follow it.
    EXPECT_EQ(
        paperworkReleaseFields(u"2"_s, u"Title"_s, u"  "_s, QDate(2027, 1, 3))["notes"], "Title");
}

TEST(FollowUpFields, AnUploadIsNamedByTheFileAloneNeverItsFolders)
{
    struct Case {
        QString path;
        QString name;
    };
    // Both separators count on whichever platform the test runs, and the last of either kind
    // decides. In the mixed path, cutting at the last forward slash alone would leave a folder and
    // a backslash in front of door.jpg.
    for (const Case &c : QList<Case> { { u"C:\\photos\\door.jpg"_s, u"door.jpg"_s },
             { u"/home/ana/photos/door.jpg"_s, u"door.jpg"_s },
             { u"C:/Users/ana\\door.jpg"_s, u"door.jpg"_s }, { u"door.jpg"_s, u"door.jpg"_s } }) {
        // The rows share one test, so the trace is what tells which path a failure belongs to.
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(uploadFileName(c.path), c.name);
    }
}

} // namespace completionrulestest
