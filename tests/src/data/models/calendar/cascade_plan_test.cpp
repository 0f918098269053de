/*
 * Checks how a cascade plan is read from JSON and how it sorts its skipped entries into locked
 * ones and confirmed ones that are waiting. Each table case is handed to the shared read check,
 * which compares the outcome and runs the case's own check on the plan. A last test covers the
 * fields of a single change.
 */
#include "data/models/calendar/cascade_plan.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"

#include "support/case_call.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace cascadeplantest {

// The ids keep the order of the list, so the comparisons below check order as well as content.
QStringList idsOf(const QList<CascadeChange> &changes)
{
    QStringList ids;
    for (const CascadeChange &change : changes)
        ids.append(change.id);
    return ids;
}

struct PlanCase {
    const char *name;
    const char *json;
    Outcome outcome;
    // Empty by default, so cases that expect a failure can leave it out.
    testsupport::CaseCall<void(const CascadePlan &)> check = {};
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of the type. Without it, failures would show the raw bytes of the case.
void PrintTo(const PlanCase &value, std::ostream *out)
{
    *out << value.name;
}

class CascadePlanRead : public testing::TestWithParam<PlanCase> { };

TEST_P(CascadePlanRead, ReadsOrFailsAsAgreed)
{
    const PlanCase &c = GetParam();
    runReadCase(ReadCase<CascadePlan> { c.name, c.json, c.outcome, c.check });
}

INSTANTIATE_TEST_SUITE_P(Json, CascadePlanRead,
    testing::Values(PlanCase { "empty", "{}", Outcome::Value,
                        [](const CascadePlan &plan) {
                            EXPECT_FALSE(plan.hasFollowers());
                            EXPECT_TRUE(plan.locked().isEmpty());
                            EXPECT_TRUE(plan.confirmedAwaiting().isEmpty());
                        } },
        PlanCase { "nullLists", R"({"changes":null,"skipped":null})", Outcome::Value,
            [](const CascadePlan &plan) { EXPECT_FALSE(plan.hasFollowers()); } },
        PlanCase { "onlySkipped", R"({"skipped":[{"id":"a2"}]})", Outcome::Value,
            [](const CascadePlan &plan) {
                // Skipped entries alone count as followers, even though nothing is going to move.
                EXPECT_TRUE(plan.hasFollowers());
                EXPECT_TRUE(plan.changes.isEmpty());
                EXPECT_EQ(idsOf(plan.locked()), QStringList { u"a2"_s });
            } },
        PlanCase { "onlyTrueConfirms",
            R"({"skipped":[{"id":"a1","is_confirmed":true},{"id":"a2","is_confirmed":"true"},
                {"id":"a3","is_confirmed":1},{"id":"a4","is_confirmed":true},{"id":"a5"}]})",
            Outcome::Value,
            [](const CascadePlan &plan) {
                // Only the JSON value true confirms an entry. The text "true", the number 1 and a
                // missing flag all leave it locked, and both lists keep the order of the input.
                EXPECT_EQ(idsOf(plan.confirmedAwaiting()), (QStringList { u"a1"_s, u"a4"_s }));
                EXPECT_EQ(idsOf(plan.locked()), (QStringList { u"a2"_s, u"a3"_s, u"a5"_s }));
            } },
        PlanCase { "changesNotAList", R"({"changes":{"id":"a1"}})", Outcome::Type },
        PlanCase { "elementNotAnObject", R"({"skipped":["a1"]})", Outcome::Type }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CascadeChange, TakesTheTextFormOfEachValue)
{
    const auto change = CascadeChange::fromJson(Json::parse(
        R"({"id":42,"type":"install","old_date":"2025-04-01","new_date":"2025-04-03",
            "old_time":"08:00","new_time":null,"status":7,"reason":"locked"})"));

    EXPECT_EQ(change.id, u"42"_s);
    // An absent label becomes an empty text, while a null new time stays an empty optional, so
    // callers must test the two differently.
    EXPECT_EQ(change.label, u""_s);
    EXPECT_EQ(change.oldTime, u"08:00"_s);
    EXPECT_EQ(change.newTime, std::nullopt);
    EXPECT_EQ(change.status, u"7"_s);
    EXPECT_EQ(change.reason, u"locked"_s);
    EXPECT_FALSE(change.isConfirmed);
}

} // namespace cascadeplantest
