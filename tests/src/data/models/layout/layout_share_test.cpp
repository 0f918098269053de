/*
 * Checks how the share state of a layout is read from JSON and that its text form keeps the link
 * out. The state holds an optional link, taken from the share object, next to the client's details
 * and the SMS switch. Unreadable dates are dropped so that the rest of the link survives, while a
 * wrong type for the share, the client, the client's name or the view count fails the read.
 */
#include "data/models/layout/layout_share.h"

#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class LayoutShareStateRead : public testing::TestWithParam<ReadCase<LayoutShareState>> { };

TEST_P(LayoutShareStateRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// Each failing case breaks one value and expects Type, so the reader must check the types inside
// share and client as well as those of the two objects.
INSTANTIATE_TEST_SUITE_P(Json, LayoutShareStateRead,
    testing::Values(ReadCase<LayoutShareState> { "nothingPublished", "{}", Outcome::Value,
                        [](const LayoutShareState &s) {
                            // An empty object is a valid answer and means that nothing is
                            // published yet, so it must not fail as a missing key.
                            EXPECT_FALSE(s.link);
                            EXPECT_FALSE(s.name);
                            EXPECT_FALSE(s.smsAvailable);
                        } },
        ReadCase<LayoutShareState> { "linkWithDefaults",
            R"({"share":{"url":"https://k/s/1"},"sms_available":true})", Outcome::Value,
            [](const LayoutShareState &s) {
                // Stops the check before the link is dereferenced, since the lines below reach
                // into the optional.
                ASSERT_TRUE(s.link);
                EXPECT_EQ(s.link->viewCount, 0);
                EXPECT_FALSE(s.link->expiresAt);
                EXPECT_FALSE(s.link->clientResponse);
                EXPECT_TRUE(s.smsAvailable);
            } },
        ReadCase<LayoutShareState> { "datesThatAreNoDates",
            R"({"share":{"url":"u","expires_at":"next week","last_viewed_at":5,"responded_at":null}})",
            Outcome::Value,
            [](const LayoutShareState &s) {
                // A word, a number and a null all end as no date. None of them may fail the read,
                // or one bad date would hide a working link.
                EXPECT_FALSE(s.link->expiresAt);
                EXPECT_FALSE(s.link->lastViewedAt);
                EXPECT_FALSE(s.link->respondedAt);
            } },
        ReadCase<LayoutShareState> { "expiryInLocalTime",
            R"({"share":{"url":"u","expires_at":"2026-05-01T12:00:00Z"}})", Outcome::Value,
            [](const LayoutShareState &s) {
                ASSERT_TRUE(s.link->expiresAt);
                // The text ends in Z but the stored time is local. This asks for the kind of time,
                // not the offset.
                EXPECT_FALSE(s.link->expiresAt->isUtc());
                // Turning it back to UTC shows that the conversion kept the instant and did not
                // merely relabel noon as local time.
                EXPECT_EQ(s.link->expiresAt->toUtc(), *DateTime::parse(u"2026-05-01T12:00:00Z"_s));
            } },
        ReadCase<LayoutShareState> { "clientAnswered",
            R"({"share":{"url":"u","client_response":"changes","client_note":"Wider","view_count":2.9},"client":{"email":"a@b.c"}})",
            Outcome::Value,
            [](const LayoutShareState &s) {
                EXPECT_EQ(s.link->clientResponse, u"changes"_s);
                // A real is cut, not rounded, so 2.9 gives 2. The same count sent as the text "3"
                // fails with Type.
                EXPECT_EQ(s.link->viewCount, 2);
                // The address comes from the client object beside share, so it lands on the state
                // and not on the link.
                EXPECT_EQ(s.email, u"a@b.c"_s);
            } },
        ReadCase<LayoutShareState> { "shareAsText", R"({"share":"u"})", Outcome::Type },
        // A read after the publish that made the link answers no address.
        ReadCase<LayoutShareState> { "linkWithoutUrl", R"({"share":{"url":null}})", Outcome::Value,
            [](const LayoutShareState &s) { EXPECT_EQ(s.link->url, QString()); } },
        ReadCase<LayoutShareState> {
            "viewCountAsText", R"({"share":{"url":"u","view_count":"3"}})", Outcome::Type },
        ReadCase<LayoutShareState> { "clientAsList", R"({"client":[]})", Outcome::Type },
        ReadCase<LayoutShareState> {
            "clientNameAsNumber", R"({"client":{"name":5}})", Outcome::Type }),
    CaseName());

TEST(LayoutShareText, NeverShowsTheLink)
{
    const auto state = LayoutShareState::fromJson(
        nlohmann::ordered_json::parse(R"({"share":{"url":"https://k.example/s/secret-token"}})"));
    // Both text forms are checked, because the state's text could include that of its link. On a
    // failure the whole text is printed.
    EXPECT_FALSE(state.toText().contains(u"secret-token"_s)) << state.toText().toStdString();
    EXPECT_FALSE(state.link->toText().contains(u"k.example"_s));
}

} // namespace
