/*
 * Checks that an estimate can be read from badly formed JSON: the cases here expect a value and
 * never a failure, with fallbacks where a member is missing or has the wrong type. The checks
 * therefore look at which fallback each field takes.
 */
#include "data/models/projects/project_estimate.h"

#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

class ProjectEstimateRead : public testing::TestWithParam<ReadCase<ProjectEstimate>> { };

TEST_P(ProjectEstimateRead, ReadsWhateverItIsGiven)
{
    runReadCase(GetParam());
}

// Line items that are not objects are dropped, so the list of three with a bare 3 in it gives two,
// and an object in place of the list gives none. For the QuickBooks mapping, quick_books_mapping
// is looked at first. A null there passes the search on to quickBooksMapping, where 88 becomes
// "88", but the text "x" ends it and leaves the id unset.
INSTANTIATE_TEST_SUITE_P(Json, ProjectEstimateRead,
    testing::Values(ReadCase<ProjectEstimate> { "empty", "{}", Outcome::Value,
                        [](const ProjectEstimate &e) {
                            // A missing id reads as the text "null", so a test for an empty string
                            // does not detect it.
                            EXPECT_EQ(e.id, u"null"_s);
                            EXPECT_EQ(e.projectId, u"null"_s);
                            EXPECT_EQ(e.status, u"draft"_s);
                            EXPECT_EQ(e.currency, u"USD"_s);
                            EXPECT_EQ(e.total, 0.0);
                            EXPECT_TRUE(e.lineItems.isEmpty());
                        } },
        ReadCase<ProjectEstimate> { "amountsAndNumberAsTexts",
            R"({"total":"1250.50","tax":"n/a","subtotal":true,"number":1042,"status":7})",
            Outcome::Value,
            [](const ProjectEstimate &e) {
                // Amounts accept numbers held as text; text that is no number, such as "n/a", and
                // a boolean both give 0.
                EXPECT_EQ(e.total, 1250.5);
                EXPECT_EQ(e.tax, 0.0);
                EXPECT_EQ(e.subtotal, 0.0);
                // Numbers in text fields become text, and the status is not checked against a list
                // of known names.
                EXPECT_EQ(e.number, u"1042"_s);
                EXPECT_EQ(e.status, u"7"_s);
            } },
        ReadCase<ProjectEstimate> { "linesKeepOnlyObjects",
            R"({"line_items":[{"description":"Slab"},3,{"total":10}]})", Outcome::Value,
            [](const ProjectEstimate &e) { EXPECT_EQ(e.lineItems.size(), 2); } },
        ReadCase<ProjectEstimate> { "linesAsObject", R"({"line_items":{"a":{}}})", Outcome::Value,
            [](const ProjectEstimate &e) { EXPECT_TRUE(e.lineItems.isEmpty()); } },
        ReadCase<ProjectEstimate> { "datesThatDoNotParse",
            R"({"valid_until":"next week","sent_at":12,"accepted_at":"2024-05-01T10:00:00Z"})",
            Outcome::Value,
            [](const ProjectEstimate &e) {
                // A date that cannot be read, or is not text, is left unset without affecting the
                // valid one beside it.
                EXPECT_FALSE(e.validUntil);
                EXPECT_FALSE(e.sentAt);
                EXPECT_TRUE(e.acceptedAt);
            } },
        ReadCase<ProjectEstimate> { "firstMappingKeyPresentButNoObject",
            R"({"quick_books_mapping":"x","quickBooksMapping":{"quickbooks_estimate_id":1}})",
            Outcome::Value,
            [](const ProjectEstimate &e) { EXPECT_FALSE(e.quickbooksEstimateId); } },
        ReadCase<ProjectEstimate> { "secondMappingKeyWhenFirstIsNull",
            R"({"quick_books_mapping":null,"quickBooksMapping":{"quickbooks_estimate_id":88}})",
            Outcome::Value,
            [](const ProjectEstimate &e) { EXPECT_EQ(e.quickbooksEstimateId, u"88"_s); } }),
    CaseName());

} // namespace
