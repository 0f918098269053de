/*
 * Checks how a PunchItem is read from JSON, which defaults it takes, which input fails and when it
 * counts as open. Each row gives the JSON and the agreed outcome, plus a check of the item where
 * the read succeeds, and runReadCase carries it out.
 */
#include "data/models/projects/punch_item.h"

#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class PunchItemRead : public testing::TestWithParam<ReadCase<PunchItem>> { };

TEST_P(PunchItemRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// An item without a status is open, but a status that is sent must match exactly, so "OPEN" is not
// open. The id is required and must be a text: leaving it out gives Missing, the number 4 gives
// Type.
INSTANTIATE_TEST_SUITE_P(Json, PunchItemRead,
    testing::Values(ReadCase<PunchItem> { "defaultsOpen", R"({"id":"i1"})", Outcome::Value,
                        [](const PunchItem &item) {
                            EXPECT_EQ(item.description, QString());
                            EXPECT_TRUE(item.isOpen());
                            EXPECT_FALSE(item.assigneeName);
                        } },
        ReadCase<PunchItem> { "doneIsNotOpen", R"({"id":"i1","status":"done"})", Outcome::Value,
            [](const PunchItem &item) { EXPECT_FALSE(item.isOpen()); } },
        ReadCase<PunchItem> { "otherStatusIsNotOpen", R"({"id":"i1","status":"OPEN"})",
            Outcome::Value, [](const PunchItem &item) { EXPECT_FALSE(item.isOpen()); } },
        ReadCase<PunchItem> { "assigneesName",
            R"({"id":"i1","assignee":{"id":3,"name":"Bo"},"fix_note":"Planed",
                "fix_photo_url":"https://x/f.jpg","photo_url":null})",
            Outcome::Value,
            [](const PunchItem &item) {
                // The name is lifted out of the nested assignee. The assignee's numeric id does no
                // harm, unlike a numeric id on the item itself.
                EXPECT_EQ(item.assigneeName, u"Bo"_s);
                EXPECT_EQ(item.fixNote, u"Planed"_s);
                EXPECT_EQ(item.fixPhotoUrl, u"https://x/f.jpg"_s);
                // An explicit null reads the same as a missing photo: no value.
                EXPECT_FALSE(item.photoUrl);
            } },
        ReadCase<PunchItem> { "assigneeWithoutName", R"({"id":"i1","assignee":{}})", Outcome::Value,
            [](const PunchItem &item) { EXPECT_FALSE(item.assigneeName); } },
        ReadCase<PunchItem> { "withoutId", R"({"description":"x"})", Outcome::Missing },
        ReadCase<PunchItem> { "numericId", R"({"id":4})", Outcome::Type },
        ReadCase<PunchItem> { "assigneeAsText", R"({"id":"i1","assignee":"Bo"})", Outcome::Type },
        ReadCase<PunchItem> { "locationNumber", R"({"id":"i1","location":3})", Outcome::Type }),
    CaseName());

} // namespace
