/*
 * Checks how ProjectSummary reads its stage warnings from JSON, with one table row per input and
 * runReadCase comparing the outcome.
 */
#include "data/models/projects/project_summary.h"

#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class ProjectSummaryRead : public testing::TestWithParam<ReadCase<ProjectSummary>> { };

TEST_P(ProjectSummaryRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// A missing list reads as empty, but an object in its place is a type failure, and one warning
// with a wrongly typed field fails the whole summary.
INSTANTIATE_TEST_SUITE_P(Json, ProjectSummaryRead,
    testing::Values(ReadCase<ProjectSummary> { "countsOnly",
                        R"({"quotes_count":3,"invoices_total":"10"})", Outcome::Value,
                        [](const ProjectSummary &s) { EXPECT_TRUE(s.stageWarnings.isEmpty()); } },
        ReadCase<ProjectSummary> { "warnings",
            R"({"stage_warnings":[{},{"type":"document","label":"Signed contract","met":true,
                "action":"upload","stage_name":"Install","req_key":"contract",
                "skipped":true,"skip_mode":"once"}]})",
            Outcome::Value,
            [](const ProjectSummary &s) {
                // This has to be an ASSERT, since it leaves the check at once; at(0) and at(1)
                // below must not be reached with a shorter list.
                ASSERT_EQ(s.stageWarnings.size(), 2);
                const StageWarning &empty = s.stageWarnings.at(0);
                EXPECT_TRUE(empty.type.isEmpty() && empty.label.isEmpty());
                // An empty object still counts as a warning. Its flags are false and its reqKey is
                // absent, not an empty text.
                EXPECT_FALSE(empty.met || empty.skipped || empty.reqKey);
                const StageWarning &full = s.stageWarnings.at(1);
                EXPECT_EQ(full.label, u"Signed contract"_s);
                EXPECT_TRUE(full.met && full.skipped);
                EXPECT_EQ(full.reqKey, u"contract"_s);
                EXPECT_EQ(full.skipMode, u"once"_s);
            } },
        ReadCase<ProjectSummary> {
            "warningMetAsText", R"({"stage_warnings":[{"met":"yes"}]})", Outcome::Type },
        ReadCase<ProjectSummary> {
            "warningsNotAList", R"({"stage_warnings":{"type":"x"}})", Outcome::Type },
        ReadCase<ProjectSummary> {
            "warningLabelNumber", R"({"stage_warnings":[{"label":1}]})", Outcome::Type }),
    CaseName());

} // namespace
