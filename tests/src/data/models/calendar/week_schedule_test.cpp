#include "data/models/calendar/week_schedule.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

WeekScheduleData readWeek(const char *data)
{
    return WeekScheduleData::fromJson(Json::parse(std::string(R"({"data":)") + data + "}"));
}

TEST(WeekScheduleData, AnEmptyReplyGivesEmptyListsAndDates)
{
    const auto week = readWeek("{}");
    EXPECT_TRUE(week.days.isEmpty() && week.members.isEmpty() && week.unassigned.isEmpty());
    EXPECT_EQ(week.startDate, QString());
    EXPECT_EQ(readWeek(R"({"meta":{"start_date":20240503,"end_date":"2024-05-09"}})").startDate,
        u"20240503"_s);
}

TEST(WeekScheduleData, ADateWhoseValueIsNoListHasNoActivities)
{
    const auto week = readWeek(R"({"days":["2024-05-03","2024-05-04"],"unassigned":{
        "2024-05-03":{"x":1},"2024-05-04":[{"id":"a","company_id":"c","sort_order":"2"}]},
        "members":[{"user_id":"7","name":"Ana","by_date":{"2024-05-03":"none"}}]})");
    ASSERT_EQ(week.unassigned.size(), 2);
    EXPECT_TRUE(week.unassigned[0].second.isEmpty());
    EXPECT_EQ(week.unassigned[1].second[0].sortOrder, 2);
    EXPECT_EQ(week.members[0].userId, 7);
    EXPECT_TRUE(week.members[0].byDate[0].second.isEmpty());
}

struct WeekFailureCase {
    const char *name;
    const char *json;
    Outcome outcome;
};

class WeekScheduleFailure : public testing::TestWithParam<WeekFailureCase> { };

TEST_P(WeekScheduleFailure, FailsOnTheWrongKinds)
{
    EXPECT_EQ(outcomeOf([&] { WeekScheduleData::fromJson(Json::parse(GetParam().json)); }),
        GetParam().outcome);
}

INSTANTIATE_TEST_SUITE_P(Json, WeekScheduleFailure,
    testing::Values(WeekFailureCase { "noData", "{}", Outcome::Type },
        WeekFailureCase { "metaList", R"({"data":{"meta":[]}})", Outcome::Type },
        WeekFailureCase { "daysObject", R"({"data":{"days":{}}})", Outcome::Type },
        WeekFailureCase { "memberText", R"({"data":{"members":["Ana"]}})", Outcome::Type },
        WeekFailureCase { "unassignedList", R"({"data":{"unassigned":[]}})", Outcome::Type },
        WeekFailureCase {
            "activityText", R"({"data":{"unassigned":{"2024-05-03":["a"]}}})", Outcome::Type },
        WeekFailureCase { "badActivity",
            R"({"data":{"unassigned":{"2024-05-03":[{"id":"a","company_id":"c",
            "status":"gone"}]}}})",
            Outcome::Argument },
        WeekFailureCase { "avatarNumber", R"({"data":{"members":[{"avatar":1}]}})", Outcome::Type },
        WeekFailureCase {
            "byDateList", R"({"data":{"members":[{"by_date":[]}]}})", Outcome::Type }),
    CaseName());

struct MemberUserIdCase {
    const char *name;
    const char *value;
    qint64 userId;
};

class MemberScheduleUserId : public testing::TestWithParam<MemberUserIdCase> { };

TEST_P(MemberScheduleUserId, ReadsWholeNumbersOnly)
{
    const auto member = MemberSchedule::fromJson(
        Json::parse(std::string(R"({"user_id":)") + GetParam().value + "}"));
    EXPECT_EQ(member.userId, GetParam().userId);
}

INSTANTIATE_TEST_SUITE_P(Json, MemberScheduleUserId,
    testing::Values(MemberUserIdCase { "integer", "12", 12 },
        MemberUserIdCase { "text", R"("12")", 12 }, MemberUserIdCase { "real", "7.0", 0 },
        MemberUserIdCase { "letters", R"("x")", 0 }, MemberUserIdCase { "null", "null", 0 },
        MemberUserIdCase { "textFraction", R"("12.5")", 0 }),
    CaseName());

TEST(WeekScheduleData, WithoutCancelledKeepsEveryDateAndMember)
{
    const auto week = readWeek(R"({"unassigned":{"2024-05-03":[{"id":"a","company_id":"c",
        "status":"cancelled"},{"id":"b","company_id":"c"}]},"members":[{"user_id":1,
        "name":"Ana","avatar":"p.png","by_date":{"2024-05-04":[{"id":"c","company_id":"c",
        "status":"cancelled"}]}}],"days":["2024-05-03"]})");
    const auto open = week.withoutCancelled();
    ASSERT_EQ(open.unassigned[0].second.size(), 1);
    EXPECT_EQ(open.unassigned[0].second[0].id, u"b"_s);
    ASSERT_EQ(open.members.size(), 1);
    EXPECT_EQ(open.members[0].byDate[0].first, u"2024-05-04"_s);
    EXPECT_TRUE(open.members[0].byDate[0].second.isEmpty());
    EXPECT_EQ(open.members[0].avatar, u"p.png"_s);
    EXPECT_EQ(open.days, week.days);
    EXPECT_EQ(week.unassigned[0].second.size(), 2);
}

} // namespace
