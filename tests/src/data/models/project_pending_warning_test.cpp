/*
 * Runs the JSON reader of ProjectPendingWarning through a table of inputs, each with the outcome
 * it must end in and, where the content matters, a check on the record. The table drives a single
 * test body that leaves the work to the shared runReadCase. The cases mark where the reader is
 * lenient, giving an empty member, and where it fails.
 */
#include "data/models/project_pending_warning.h"

#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class ProjectPendingWarningRead : public testing::TestWithParam<ReadCase<ProjectPendingWarning>> {
};

TEST_P(ProjectPendingWarningRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

using Case = ReadCase<ProjectPendingWarning>;

// How strict the reader is depends on the member. An address sent as text reads as no address, but
// a number in project_id or in the contact's phone fails the whole read with Type.
INSTANTIATE_TEST_SUITE_P(Json, ProjectPendingWarningRead,
    testing::Values(Case { "onlyTheProject", R"({"project_id":"p1"})", Outcome::Value,
                        [](const ProjectPendingWarning &w) {
                            // Qt treats a null and an empty QString as equal, so this pins only
                            // that the name has no text.
                            EXPECT_EQ(w.projectName, QString());
                            EXPECT_TRUE(w.warnings.isEmpty());
                            EXPECT_FALSE(w.address || w.clientContact || w.dates);
                        } },
        Case { "withoutProjectId", R"({"project_name":"Kitchen"})", Outcome::Missing },
        Case { "projectIdNotText", R"({"project_id":7})", Outcome::Type },
        Case { "addressAsTextIsNone", R"({"project_id":"p1","address":"Rua 1"})", Outcome::Value,
            [](const ProjectPendingWarning &w) { EXPECT_FALSE(w.address); } },
        Case { "contactAndAddressRead",
            R"({"project_id":"p1","address":{"city":"Porto","formatted":"Rua 1, Porto"},)"
            R"("client_contact":{"phone":"555","zip_code":"4000"}})",
            Outcome::Value,
            [](const ProjectPendingWarning &w) {
                // The assertion ends the check here if either member is absent, since the lines
                // below dereference both.
                ASSERT_TRUE(w.address && w.clientContact);
                EXPECT_EQ(w.address->formatted, u"Rua 1, Porto"_s);
                EXPECT_EQ(w.clientContact->zipCode, u"4000"_s);
                EXPECT_FALSE(w.clientContact->email);
            } },
        Case { "contactFieldNotText", R"({"project_id":"p1","client_contact":{"phone":555}})",
            Outcome::Type },
        Case { "dateThatIsNoDateIsNone",
            R"({"project_id":"p1","dates":{"created_at":"soon","stage_changed_at":"2025-03-07T10:00:00Z"}})",
            Outcome::Value,
            [](const ProjectPendingWarning &w) {
                // Text that is no date, such as "soon", leaves just that date empty and its
                // neighbour is still read. The number 20250307 in the same place fails with Type
                // in the next case.
                ASSERT_TRUE(w.dates);
                EXPECT_FALSE(w.dates->createdAt);
                EXPECT_TRUE(w.dates->stageChangedAt);
            } },
        Case { "dateNotText", R"({"project_id":"p1","dates":{"created_at":20250307}})",
            Outcome::Type },
        Case { "warningsRead",
            R"({"project_id":"p1","warnings":[{"type":"deposit","label":"Deposit"},{}]})",
            Outcome::Value,
            [](const ProjectPendingWarning &w) {
                // The empty object still counts as a warning, with both flags false. The size is
                // asserted first because at() needs a valid index.
                ASSERT_EQ(w.warnings.size(), 2);
                EXPECT_EQ(w.warnings.at(0).label, u"Deposit"_s);
                EXPECT_FALSE(w.warnings.at(1).met || w.warnings.at(1).skipped);
            } },
        Case { "warningMetNotAFlag", R"({"project_id":"p1","warnings":[{"met":"yes"}]})",
            Outcome::Type }),
    CaseName {});

} // namespace
