/*
 * Checks how install sign-offs and their templates are read and written, and when a sign-off
 * counts as rejected. Sign-off ids are turned into text whatever form they arrive in here, while
 * most other members in the table must have the right type or the read fails. Both readers go
 * through runReadCase; the rejection table instead builds a complete document and asks the record
 * itself.
 */
#include "data/models/projects/install_sign_off.h"
#include "data/models/projects/install_sign_off_template.h"

#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

class InstallSignOffRead : public testing::TestWithParam<ReadCase<InstallSignOff>> { };

TEST_P(InstallSignOffRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// Numbers are accepted for id and activity_file_id but not for number, where 3 fails with Type. A
// has_pdf of 0 is not taken as false either, and a signed_at that is no date fails with Format.
INSTANTIATE_TEST_SUITE_P(Json, InstallSignOffRead,
    testing::Values(
        ReadCase<InstallSignOff> { "idsAndDefaults",
            R"({"id":17,"title":"Sign-off","body_html":"<p>Done</p>","activity_file_id":5})",
            Outcome::Value,
            [](const InstallSignOff &s) {
                EXPECT_EQ(s.id, u"17"_s);
                // A missing project_id becomes the text "null", so a check for an empty string
                // does not find it. An activity_file_id sent as null stays absent instead, as the
                // next case shows.
                EXPECT_EQ(s.projectId, u"null"_s);
                EXPECT_EQ(s.status, u"draft"_s);
                EXPECT_EQ(s.activityFileId, u"5"_s);
                EXPECT_FALSE(s.isRejected());
            } },
        ReadCase<InstallSignOff> { "bodyAndLinkHeldAsSent",
            R"j({"title":"T","body_html":"<script>x()</script><b>ok</b>",
                "signing_url":"javascript:alert(1)","activity_file_id":null})j",
            Outcome::Value,
            [](const InstallSignOff &s) {
                // The reader passes markup and links through unchanged, the script element and the
                // javascript: scheme included. Code that displays these members receives exactly
                // what was sent.
                EXPECT_EQ(s.bodyHtml, u"<script>x()</script><b>ok</b>"_s);
                EXPECT_EQ(s.signingUrl, u"javascript:alert(1)"_s);
                EXPECT_FALSE(s.activityFileId);
            } },
        ReadCase<InstallSignOff> { "titleMissing", R"({"body_html":"b"})", Outcome::Missing },
        ReadCase<InstallSignOff> {
            "numberAsNumber", R"({"title":"T","body_html":"b","number":3})", Outcome::Type },
        ReadCase<InstallSignOff> {
            "clientAsText", R"({"title":"T","body_html":"b","client":"Ana"})", Outcome::Type },
        ReadCase<InstallSignOff> {
            "flagAsNumber", R"({"title":"T","body_html":"b","has_pdf":0})", Outcome::Type },
        ReadCase<InstallSignOff> { "signedAtNoDate",
            R"({"title":"T","body_html":"b","signed_at":"x"})", Outcome::Format }),
    CaseName());

// The json member holds only what decides the rejection; the test body adds the rest.
struct SignOffRejectionCase {
    const char *name;
    const char *json;
    bool rejected;
};

class InstallSignOffRejection : public testing::TestWithParam<SignOffRejectionCase> { };

TEST_P(InstallSignOffRejection, FollowsTheDecisionOrTheState)
{
    Json json = Json::parse(GetParam().json);
    // A document without a title fails to read, so title and body are added here to let each case
    // get as far as isRejected().
    json["title"] = "T";
    json["body_html"] = "b";
    EXPECT_EQ(InstallSignOff::fromJson(json).isRejected(), GetParam().rejected);
}

// One sign of rejection is enough: an acceptance_type of rejected without a status, or a status of
// rejected even beside an acceptance_type of accepted. With neither member the answer is false.
INSTANTIATE_TEST_SUITE_P(Decisions, InstallSignOffRejection,
    testing::Values(SignOffRejectionCase { "neither", "{}", false },
        SignOffRejectionCase { "decisionRejected", R"({"acceptance_type":"rejected"})", true },
        SignOffRejectionCase { "stateRejectedOverAcceptance",
            R"({"acceptance_type":"accepted","status":"rejected"})", true },
        SignOffRejectionCase {
            "accepted", R"({"acceptance_type":"accepted","status":"signed"})", false }),
    CaseName());

TEST(InstallSignOff, WritesEveryKeyAndReadsBackEqual)
{
    // Counted on a default-constructed record, so members without a value are written as well. A
    // new key has to be reflected in this number.
    EXPECT_EQ(InstallSignOff {}.toJson().size(), 32u);
    // The input sets 27 members, fewer than are written. Its scheduled_activity is an empty
    // object, which covers an object that is present but has no content.
    expectRoundTrip<InstallSignOff>(R"({"id":"s","company_id":"c","project_id":"p",
        "client_id":"k","scheduled_activity_id":"a","install_sign_off_template_id":"t",
        "number":"SO-1","title":"T","body_html":"<p>b</p>","status":"signed",
        "acceptance_type":"accepted","rejection_reason":null,"satisfaction_confirmed":true,
        "signed_at":"2024-05-01T10:00:00Z","signed_by_name":"Ana","has_pdf":true,
        "has_signed_pdf":true,"activity_file_id":"9","is_signed":true,"is_accepted":true,
        "signing_url":"https://sign.example/s","project":{"id":"p","title":"Kitchen"},
        "client":{"name":"Ana"},"scheduled_activity":{},"template":{"id":"t"},
        "created_by":"u","created_at":"2024-04-01T00:00:00Z"})");
}

class InstallSignOffTemplateRead : public testing::TestWithParam<ReadCase<InstallSignOffTemplate>> {
};

TEST_P(InstallSignOffTemplateRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// The sort_order is read leniently: the text "3" gives 3, the number 2.9 is cut to 2, and the text
// "3.5" falls back to 0 without failing. The variables are strict in contrast: a single number
// among the texts fails the read with Type.
INSTANTIATE_TEST_SUITE_P(Json, InstallSignOffTemplateRead,
    testing::Values(ReadCase<InstallSignOffTemplate> { "defaults",
                        R"({"name":"n","slug":"s","body_html":"b"})", Outcome::Value,
                        [](const InstallSignOffTemplate &t) {
                            // As with sign-offs, an absent id reads as the text "null" and does
                            // not fail, whereas an absent slug does.
                            EXPECT_EQ(t.id, u"null"_s);
                            EXPECT_TRUE(t.isActive);
                            // Variables that were not sent stay absent, which is written as null
                            // and not as an empty list.
                            EXPECT_FALSE(t.availableVariables);
                            EXPECT_EQ(t.toJson()["available_variables"], Json());
                        } },
        ReadCase<InstallSignOffTemplate> { "sortOrderAsText",
            R"({"name":"n","slug":"s","body_html":"b","sort_order":"3"})", Outcome::Value,
            [](const InstallSignOffTemplate &t) { EXPECT_EQ(t.sortOrder, 3); } },
        ReadCase<InstallSignOffTemplate> { "sortOrderCut",
            R"({"name":"n","slug":"s","body_html":"b","sort_order":2.9})", Outcome::Value,
            [](const InstallSignOffTemplate &t) { EXPECT_EQ(t.sortOrder, 2); } },
        ReadCase<InstallSignOffTemplate> { "sortOrderNoWholeNumber",
            R"({"name":"n","slug":"s","body_html":"b","sort_order":"3.5"})", Outcome::Value,
            [](const InstallSignOffTemplate &t) { EXPECT_EQ(t.sortOrder, 0); } },
        ReadCase<InstallSignOffTemplate> { "variableNotAText",
            R"({"name":"n","slug":"s","body_html":"b",
                "available_variables":["a",1]})",
            Outcome::Type },
        ReadCase<InstallSignOffTemplate> {
            "slugMissing", R"({"name":"n","body_html":"b"})", Outcome::Missing }),
    CaseName());

TEST(InstallSignOffTemplate, WritesTenKeysAndReadsBackEqual)
{
    // The input holds all ten keys, with one time null and the other set, so both states of an
    // optional time are covered. The values is_active false and sort_order 4 differ from the
    // fallbacks true and 0, so a dropped member would not go unnoticed behind its default.
    expectRoundTrip<InstallSignOffTemplate>(R"({"id":"t","company_id":"c","name":"Default",
        "slug":"default","body_html":"<p>{{client_name}}</p>",
        "available_variables":["client_name"],"is_active":false,"sort_order":4,
        "created_at":null,"updated_at":"2024-01-01T00:00:00Z"})");
}

} // namespace
