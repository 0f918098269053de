/*
 * Checks two forms of design time: the report, which is read leniently, and the single window,
 * which is read strictly. The report cuts fractions, converts numeric ids and accepts absent or
 * null lists, while a window fails on the same kinds of deviation. The last test writes a window
 * and reads it back, fixing the exact text, the key order and the UTC form of the start.
 */
#include "data/models/team/design_time.h"

#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class DesignTimeReportRead : public testing::TestWithParam<ReadCase<DesignTimeReport>> { };

TEST_P(DesignTimeReportRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Json, DesignTimeReportRead,
    testing::Values(ReadCase<DesignTimeReport> { "ownTimeWithoutLists",
                        R"({"total_seconds":61.9,"sessions":2})", Outcome::Value,
                        [](const DesignTimeReport &r) {
                            // Without a scope the report covers the user's own time. Only
                            // "company" makes it company-wide, and another scope such as "team" is
                            // no error.
                            EXPECT_FALSE(r.companyWide);
                            // Part seconds are cut: 61.9 gives 61.
                            EXPECT_EQ(r.totalSeconds, 61);
                            EXPECT_TRUE(r.byProject.isEmpty());
                        } },
        ReadCase<DesignTimeReport> { "otherScopeIsNotCompanyWide",
            R"({"scope":"team","total_seconds":0,"sessions":0})", Outcome::Value,
            [](const DesignTimeReport &r) { EXPECT_FALSE(r.companyWide); } },
        ReadCase<DesignTimeReport> { "companyRowsWithNumericIds",
            R"({"scope":"company","total_seconds":0,"sessions":0,"by_designer":[{"id":42,"seconds":5,"sessions":1}],"by_project":null})",
            Outcome::Value,
            [](const DesignTimeReport &r) {
                // This text also sets "by_project" to null, which is read without failure.
                EXPECT_TRUE(r.companyWide);
                ASSERT_EQ(r.byDesigner.size(), 1);
                // The id 42 arrives as a number and is kept as text.
                EXPECT_EQ(r.byDesigner.first().id, u"42"_s);
                EXPECT_FALSE(r.byDesigner.first().name);
            } },
        ReadCase<DesignTimeReport> { "totalMissing", R"({"sessions":0})", Outcome::Missing },
        ReadCase<DesignTimeReport> { "rowWithoutSeconds",
            R"({"total_seconds":0,"sessions":0,"by_project":[{"sessions":1}]})", Outcome::Missing },
        ReadCase<DesignTimeReport> { "rowNameAsNumber",
            R"({"total_seconds":0,"sessions":0,"by_project":[{"name":3,"seconds":1,"sessions":1}]})",
            Outcome::Type },
        ReadCase<DesignTimeReport> { "listOfTexts",
            R"({"total_seconds":0,"sessions":0,"by_designer":["a"]})", Outcome::Type }),
    CaseName());

class DesignTimeWindowRead : public testing::TestWithParam<ReadCase<DesignTimeWindow>> { };

TEST_P(DesignTimeWindowRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// A window takes no approximations: 2.5 seconds is a type failure where the report would cut it,
// and a numeric project id is refused instead of converted. A start that is text but not a date
// fails as a format, not as a type.
INSTANTIATE_TEST_SUITE_P(Json, DesignTimeWindowRead,
    testing::Values(
        ReadCase<DesignTimeWindow> { "stored",
            R"({"project_id":"P","user_id":"U","client_session_id":"S","started_at":"2026-03-02T17:00:00.000Z","seconds":30})",
            Outcome::Value, [](const DesignTimeWindow &w) { EXPECT_EQ(w.seconds, 30); } },
        ReadCase<DesignTimeWindow> { "secondsAReal",
            R"({"project_id":"P","user_id":"U","client_session_id":"S","started_at":"2026-03-02T17:00:00Z","seconds":2.5})",
            Outcome::Type },
        ReadCase<DesignTimeWindow> { "projectANumber",
            R"({"project_id":7,"user_id":"U","client_session_id":"S","started_at":"2026-03-02T17:00:00Z","seconds":2})",
            Outcome::Type },
        ReadCase<DesignTimeWindow> { "startNotADate",
            R"({"project_id":"P","user_id":"U","client_session_id":"S","started_at":"soon","seconds":2})",
            Outcome::Format },
        ReadCase<DesignTimeWindow> { "withoutSession",
            R"({"project_id":"P","user_id":"U","started_at":"2026-03-02T17:00:00Z","seconds":2})",
            Outcome::Missing }),
    CaseName());

TEST(DesignTimeWindowForm, WritesItsKeysInOrderWithTheStartInUtc)
{
    // 14:00 at three hours behind UTC is 17:00 UTC. The start is then turned to local time, so the
    // writer has to convert it back whatever the zone of the machine.
    const DesignTimeWindow window { .projectId = u"P"_s,
        .userId = u"U"_s,
        .clientSessionId = u"S"_s,
        .startedAt = DateTime::parse(u"2026-03-02T14:00:00-03:00"_s)->toLocal(),
        .seconds = 30 };
    const auto json = window.toJson();
    // Compares the dumped text because it also fixes the order of the keys and the three decimals
    // of the start, which is written as 17:00:00.000Z.
    EXPECT_EQ(json.dump(),
        R"({"project_id":"P","user_id":"U","client_session_id":"S","started_at":"2026-03-02T17:00:00.000Z","seconds":30})");
    const DesignTimeWindow back = DesignTimeWindow::fromJson(json);
    // Compares instants, since one start was set in local time and the other read from UTC text.
    EXPECT_EQ(back.startedAt.microsecondsSinceEpoch(), window.startedAt.microsecondsSinceEpoch());
    EXPECT_EQ(back.toJson(), json);
}

} // namespace
