/*
 * Checks the reading and writing of support chat sessions and their messages. Each of the two
 * types has its own table of inputs run through the shared runner, which pins down required
 * fields, defaults and refused kinds. The last test takes both types through full round trips and
 * shows how tool calls are kept and compared.
 */
#include "data/models/messaging/support_chat.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

class SupportChatSessionRead : public testing::TestWithParam<ReadCase<SupportChatSession>> { };

TEST_P(SupportChatSessionRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// The user id is required and must be a number: 42.0 is accepted as 42, while the text "4" is
// refused.
INSTANTIATE_TEST_SUITE_P(Json, SupportChatSessionRead,
    testing::Values(ReadCase<SupportChatSession> { "defaults",
                        R"({"id":17,"user_id":42.0,"company_id":null})", Outcome::Value,
                        [](const SupportChatSession &s) {
                            // The session id is held as text even when it arrives as the number
                            // 17, unlike the user id on the next line, which stays a number.
                            EXPECT_EQ(s.id, u"17"_s);
                            EXPECT_EQ(s.userId, 42);
                            EXPECT_FALSE(s.companyId);
                            EXPECT_EQ(s.kind, u"concierge"_s);
                            EXPECT_TRUE(s.aiEnabled);
                        } },
        ReadCase<SupportChatSession> { "userMissing", R"({"id":1})", Outcome::Missing },
        ReadCase<SupportChatSession> { "userText", R"({"id":1,"user_id":"4"})", Outcome::Type },
        ReadCase<SupportChatSession> { "kindNumber", R"({"user_id":1,"kind":2})", Outcome::Type }),
    CaseName());

class SupportChatMessageRead : public testing::TestWithParam<ReadCase<SupportChatMessage>> { };

TEST_P(SupportChatMessageRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// A role has no default. Leaving it out fails with the same Argument outcome as an unknown name,
// not with Missing, and "tool-result" is unknown because only the underscore form matches.
// Attachments must be objects, so a list holding the text "a" is refused.
INSTANTIATE_TEST_SUITE_P(Json, SupportChatMessageRead,
    testing::Values(ReadCase<SupportChatMessage> { "toolResult", R"({"id":1,"session_id":2,
                                     "role":"tool_result"})",
                        Outcome::Value,
                        [](const SupportChatMessage &m) {
                            EXPECT_EQ(m.role, SupportChatMessageRole::ToolResult);
                            // Absent attachments give an empty list, so callers can loop over it
                            // without a check.
                            EXPECT_TRUE(m.attachments.isEmpty());
                        } },
        ReadCase<SupportChatMessage> {
            "hyphenatedRole", R"({"role":"tool-result"})", Outcome::Argument },
        ReadCase<SupportChatMessage> { "roleMissing", R"({"id":1})", Outcome::Argument },
        ReadCase<SupportChatMessage> {
            "attachmentText", R"({"role":"user","attachments":["a"]})", Outcome::Type }),
    CaseName());

TEST(SupportChatMessage, KeepsToolCallsAndComparesThemByContent)
{
    const char *text = R"({"id":1,"session_id":2,"role":"assistant","content":"hi",
        "attachments":[{"name":"a"}],"tool_call":{"name":"create_ticket","args":{"a":1,"b":2}},
        "created_ticket_id":9,"created_ticket_number":"T-9","is_ai_generated":true,
        "was_off_topic":false,"was_blocked_pattern":false,"is_streaming":false,
        "created_at":"2024-01-01T00:00:00Z"})";
    expectRoundTrip<SupportChatMessage>(text);
    const auto message = SupportChatMessage::fromJson(Json::parse(text));
    // The tool call must come back with its nested arguments intact, as it was received.
    EXPECT_EQ(message.toJson()["tool_call"], Json::parse(text)["tool_call"]);
    Json reordered = Json::parse(text);
    // The same content with its keys swapped at both levels, name and args as well as a and b. The
    // messages must still be equal, so the order of keys in a tool call may not count.
    reordered["tool_call"] = Json::parse(R"({"args":{"b":2,"a":1},"name":"create_ticket"})");
    EXPECT_EQ(SupportChatMessage::fromJson(reordered), message);
    // The kind "human" and the false ai_enabled both differ from the defaults "concierge" and
    // true, so falling back to a default would change the session.
    expectRoundTrip<SupportChatSession>(R"({"id":"s","user_id":3,"company_id":5,"kind":"human",
        "ai_enabled":false,"ai_response_count":2,"assumed_by_admin":true,"agent_name":"Ann",
        "archived_at":null,"last_message_at":null,"created_at":null,"updated_at":null})");
}

} // namespace
