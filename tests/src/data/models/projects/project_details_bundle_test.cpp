/*
 * Checks that the bundle behind a project's details reads as a unit: project, summary, activities
 * and quotes come from one JSON object, and a fault in one part fails the whole read. Each case
 * runs through the shared runReadCase helper, and the successful ones then look into the nested
 * parts.
 */
#include "data/models/projects/project_details_bundle.h"

#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class ProjectDetailsBundleRead : public testing::TestWithParam<ReadCase<ProjectDetailsBundle>> { };

TEST_P(ProjectDetailsBundleRead, ReadsOrFailsAsAWhole)
{
    runReadCase(GetParam());
}

// Project and summary are required, and a null project counts as Missing, not as a wrong type.
// Activities and quotes may be left out, but an object in place of the activities list fails with
// Type. In "oneBadQuoteFailsAll" the first quote is valid, yet the status "Sent" of the second
// ends the read with Argument.
INSTANTIATE_TEST_SUITE_P(Json, ProjectDetailsBundleRead,
    testing::Values(ReadCase<ProjectDetailsBundle> { "projectAndSummaryOnly",
                        R"({"project":{"id":"p1","company_id":"c1"},"summary":{},"drawings":[1]})",
                        Outcome::Value,
                        [](const ProjectDetailsBundle &b) {
                            EXPECT_EQ(b.project.id, u"p1"_s);
                            // The summary must be present but may be an empty object. The
                            // "drawings" member of this input holds a bare number and does not
                            // disturb the read.
                            EXPECT_TRUE(b.summary.stageWarnings.isEmpty());
                            EXPECT_TRUE(b.activities.isEmpty());
                            EXPECT_TRUE(b.quotes.isEmpty());
                        } },
        ReadCase<ProjectDetailsBundle> { "everything",
            R"({"project":{"id":"p1","company_id":"c1"},
                "summary":{"stage_warnings":[{"type":"t"}]},
                "activities":[{"type":"note","title":"Called"}],
                "quotes":[{"id":"q1","company_id":"c1","project":{"id":"p1","company_id":"c1"}},
                    {"id":"q2","company_id":"c1"}]})",
            Outcome::Value,
            [](const ProjectDetailsBundle &b) {
                EXPECT_EQ(b.summary.stageWarnings.size(), 1);
                // An assertion that stops the check, because at(0) on an empty list is out of
                // range.
                ASSERT_EQ(b.activities.size(), 1);
                EXPECT_EQ(b.activities.at(0).title, u"Called"_s);
                ASSERT_EQ(b.quotes.size(), 2);
                // A quote may carry a project of its own; the second quote has none and is
                // accepted too.
                EXPECT_EQ(b.quotes.at(0).project->id, u"p1"_s);
            } },
        ReadCase<ProjectDetailsBundle> {
            "summaryMissing", R"({"project":{"id":"p1","company_id":"c1"}})", Outcome::Missing },
        ReadCase<ProjectDetailsBundle> {
            "projectNull", R"({"project":null,"summary":{}})", Outcome::Missing },
        ReadCase<ProjectDetailsBundle> { "oneBadQuoteFailsAll",
            R"({"project":{"id":"p1","company_id":"c1"},"summary":{},
                "quotes":[{"id":"q1","company_id":"c1"},{"id":"q2","company_id":"c1",
                "status":"Sent"}]})",
            Outcome::Argument },
        ReadCase<ProjectDetailsBundle> { "activitiesNotAList",
            R"({"project":{"id":"p1","company_id":"c1"},"summary":{},"activities":{}})",
            Outcome::Type }),
    CaseName());

} // namespace
