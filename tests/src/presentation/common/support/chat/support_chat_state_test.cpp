/*
 * Checks the rules of the chat state on plain values: when a reply is still owed, when typing dots
 * stand in for it, how long to wait after failed polls, how two message lists merge, and what a
 * copy keeps. The first tables describe a chat as short rows that conversation() turns into
 * messages; the merge table builds its messages with version() instead, because there the ids
 * matter. The tests share no state and can run in any order.
 */
#include "presentation/common/support/chat/support_chat_state.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace supportchatstatetest {

using Role = SupportChatMessageRole;

// One message of a conversation: its role, its text (none: absent) and whether it still streams.
struct Line {
    Role role;
    const char *content;
    bool streaming = false;
};

// Ids count up from 101 in the order of the lines, so no two messages of one conversation share an
// id.
QList<SupportChatMessage> conversation(const std::vector<Line> &lines)
{
    QList<SupportChatMessage> messages;
    int id = 100;
    for (const Line &line : lines) {
        SupportChatMessage message;
        message.id = QString::number(++id);
        message.sessionId = u"s-1"_s;
        message.role = line.role;
        // A null content leaves the optional unset, while "" sets it to an empty text. The tables
        // use both, since a message without text and one with blank text are different input.
        if (line.content)
            message.content = QString::fromUtf8(line.content);
        message.isStreaming = line.streaming;
        messages.append(message);
    }
    return messages;
}

struct PendingCase {
    const char *name;
    std::vector<Line> lines;
    // Whether the user is still owed an answer once all the lines are in.
    bool pending;
};

class ReplyStillPending : public testing::TestWithParam<PendingCase> { };

TEST_P(ReplyStillPending, FollowsTheUsersLastMessage)
{
    // Only the messages are filled in, so the result has to come from them and not from the
    // session or the awaiting flag.
    const SupportChatState state { .messages = conversation(GetParam().lines) };
    EXPECT_EQ(state.replyStillPending(), GetParam().pending);
}

// A tool result does not count as an answer, nor does an assistant message that streams with no
// text or only spaces. A system message does end the wait, and so does a finished assistant
// message, even an empty one. In "answeredThenAskedAgain" the answer "b" belongs to the earlier
// question, so the later "c" is pending again.
INSTANTIATE_TEST_SUITE_P(Conversations, ReplyStillPending,
    testing::Values(PendingCase { "empty", {}, false },
        PendingCase {
            "noUserMessage", { { Role::Assistant, "Olá! Em que posso ajudar?" } }, false },
        PendingCase {
            "userLast", { { Role::Assistant, "Hi" }, { Role::User, "Orçamento 12" } }, true },
        PendingCase { "onlyToolResultsAfter",
            { { Role::User, "new client Zoë" }, { Role::ToolResult, "{}" },
                { Role::ToolResult, nullptr } },
            true },
        PendingCase {
            "systemAfter", { { Role::User, "hi" }, { Role::System, "Chat archived" } }, false },
        PendingCase {
            "streamingBlank", { { Role::User, "hi" }, { Role::Assistant, "  ", true } }, true },
        PendingCase { "streamingAbsent",
            { { Role::User, "hi" }, { Role::ToolResult, "{}" },
                { Role::Assistant, nullptr, true } },
            true },
        PendingCase { "streamingWithText",
            { { Role::User, "hi" }, { Role::Assistant, "Claro", true } }, false },
        PendingCase { "answeredThenAskedAgain",
            { { Role::User, "a" }, { Role::Assistant, "b" }, { Role::User, "c" } }, true },
        PendingCase {
            "blankButFinished", { { Role::User, "hi" }, { Role::Assistant, "" } }, false }),
    [](const auto &info) { return std::string(info.param.name); });

struct TypingCase {
    const char *name;
    std::optional<bool> aiEnabled; // none: no session
    bool awaiting;
    std::vector<Line> lines;
    bool typing;
    // How many messages remain to be drawn; it is lower than the number of lines when a blank
    // streaming answer is held back.
    qsizetype visible;
};

class TypingDots : public testing::TestWithParam<TypingCase> { };

TEST_P(TypingDots, StandForTheAnswerStillWithoutText)
{
    const TypingCase &c = GetParam();
    SupportChatState state { .messages = conversation(c.lines), .isAwaitingReply = c.awaiting };
    // Without a value the state keeps no session at all, which is a different case from a session
    // whose AI is off.
    if (c.aiEnabled)
        state.session = SupportChatSession { .id = u"s-1"_s, .aiEnabled = *c.aiEnabled };
    EXPECT_EQ(state.showTypingIndicator(), c.typing);
    EXPECT_EQ(state.visibleMessages().size(), c.visible);
}

// The dots replace the blank streaming answer instead of joining it: "streamingBlankLast" has two
// messages, shows one and types. With the AI off that blank answer is still hidden, yet no dots
// appear. Before a session exists, awaiting alone is enough for the dots. A streaming system
// message is shown even when blank, so it counts among the two visible ones.
INSTANTIATE_TEST_SUITE_P(States, TypingDots,
    testing::Values(TypingCase { "idleEmpty", std::nullopt, false, {}, false, 0 },
        TypingCase { "awaitingWithoutSession", std::nullopt, true, {}, true, 0 },
        TypingCase { "aiOffWhileAwaiting", false, true, { { Role::User, "hi" } }, false, 1 },
        TypingCase { "aiOffStreamingBlank", false, false,
            { { Role::User, "hi" }, { Role::Assistant, "", true } }, false, 1 },
        TypingCase { "streamingBlankLast", true, false,
            { { Role::User, "hi" }, { Role::Assistant, " ", true } }, true, 1 },
        TypingCase { "streamingWithText", true, false,
            { { Role::User, "hi" }, { Role::Assistant, "Sí", true } }, false, 2 },
        TypingCase { "finishedAnswer", true, false,
            { { Role::User, "hi" }, { Role::Assistant, "" } }, false, 2 },
        TypingCase { "staffStreamingIsShown", true, false,
            { { Role::User, "hi" }, { Role::System, "", true } }, false, 2 }),
    [](const auto &info) { return std::string(info.param.name); });

struct BackoffCase {
    int failures;
    // The wait expected from a base of 3 s; the field below holds the one from a base of 800 ms.
    std::chrono::milliseconds idle;
    std::chrono::milliseconds awaiting;
};

class PollBackoff : public testing::TestWithParam<BackoffCase> { };

TEST_P(PollBackoff, DoublesPerFailureUpToFiveMinutes)
{
    const BackoffCase &c = GetParam();
    // This suite has no name generator, so the failure count is printed to tell which row broke.
    EXPECT_EQ(supportChatPollBackoff(3s, c.failures), c.idle) << c.failures;
    EXPECT_EQ(supportChatPollBackoff(800ms, c.failures), c.awaiting) << c.failures;
}

// The wait is the base times two to the power of the failures, cut at 300 s. From 3 s, six
// failures give 192 s and seven would give 384 s, so the cap applies; from 800 ms, eight give
// 204.8 s and nine would give 409.6 s. A negative count acts like zero, and 1000 must reach the
// cap although the doubled value would fit no integer type.
INSTANTIATE_TEST_SUITE_P(Failures, PollBackoff,
    testing::Values(BackoffCase { -2, 3s, 800ms }, BackoffCase { 0, 3s, 800ms },
        BackoffCase { 1, 6s, 1600ms }, BackoffCase { 2, 12s, 3200ms },
        BackoffCase { 3, 24s, 6400ms }, BackoffCase { 4, 48s, 12800ms },
        BackoffCase { 5, 96s, 25600ms }, BackoffCase { 6, 192s, 51200ms },
        BackoffCase { 7, 300s, 102400ms }, BackoffCase { 8, 300s, 204800ms },
        BackoffCase { 9, 300s, 300s }, BackoffCase { 10, 300s, 300s },
        BackoffCase { 1000, 300s, 300s }));

// Two calls with the same id and different content stand for an older and a newer state of one
// message.
SupportChatMessage version(const char *id, const char *content)
{
    SupportChatMessage message;
    message.id = QString::fromUtf8(id);
    message.role = Role::Assistant;
    message.content = QString::fromUtf8(content);
    return message;
}

struct MergeCase {
    const char *name;
    QList<SupportChatMessage> existing;
    QList<SupportChatMessage> incoming;
    QStringList expected; // "id:content" in order
};

class MergeById : public testing::TestWithParam<MergeCase> { };

TEST_P(MergeById, KeepsPlacesAndAppendsNewOnes)
{
    QStringList merged;
    for (const auto &m : SupportChatState::mergeById(GetParam().existing, GetParam().incoming))
        merged.append(m.id + u':' + m.content.value_or(QString()));
    EXPECT_EQ(merged, GetParam().expected);
}

// An incoming message with a known id replaces the old one where it stands; an unknown id goes to
// the end. In "newThenUpdatedEarlier" c arrives before the new a, yet a keeps the first place and
// the result is a:2, b:1, c:1. An id repeated within one reply also ends up once, with its last
// content.
INSTANTIATE_TEST_SUITE_P(Replies, MergeById,
    testing::Values(
        MergeCase { "updatedThenNew", { version("a", "1"), version("b", "1") },
            { version("b", "2"), version("c", "1") }, { u"a:1"_s, u"b:2"_s, u"c:1"_s } },
        MergeCase { "newThenUpdatedEarlier", { version("a", "1"), version("b", "1") },
            { version("c", "1"), version("a", "2") }, { u"a:2"_s, u"b:1"_s, u"c:1"_s } },
        // A poll and a send that cross both bring the sent message: it stays once.
        MergeCase { "crossingRepliesRepeatAMessage", { version("a", "1"), version("s", "sent") },
            { version("s", "sent"), version("r", "ok") }, { u"a:1"_s, u"s:sent"_s, u"r:ok"_s } },
        MergeCase { "laterVersionInOneReplyWins", { version("a", "1") },
            { version("b", "1"), version("b", "2") }, { u"a:1"_s, u"b:2"_s } },
        MergeCase { "intoNothing", {}, { version("x", "1") }, { u"x:1"_s } },
        MergeCase { "nothingIncoming", { version("x", "1") }, {}, { u"x:1"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SupportChatStateCopy, KeepsOmittedFieldsAndClearsTheErrorOnlyWhenGivenAsNone)
{
    const SupportChatState failed { .session = SupportChatSession { .id = u"s-1"_s },
        .messages = conversation({ { Role::User, "hi" } }),
        .error = u"Sem conexão"_s };
    // Only the loading flag is named, so the error, the session and the messages must come through
    // from the original.
    const SupportChatState loading = failed.copyWith({ .isLoading = true });
    EXPECT_EQ(loading.error, failed.error);
    EXPECT_EQ(loading.session, failed.session);
    EXPECT_EQ(loading.messages, failed.messages);
    EXPECT_TRUE(loading.isLoading);
    // The outer optional says that an error was given, the inner one that its value is none. An
    // unset outer optional would mean "not mentioned" and keep the old text.
    const SupportChatState cleared
        = failed.copyWith({ .error = std::make_optional(std::optional<QString>()) });
    EXPECT_FALSE(cleared.error.has_value());
}

} // namespace supportchatstatetest
