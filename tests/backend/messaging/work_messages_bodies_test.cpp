/*
 * Sends JSON bodies to the conversation, group, project channel, portal and chat widget routes and
 * checks that they are taken, or refused by the name of the wrong member. The table at the end
 * gives the method, path, body and expected member of a case, and the fixture supplies what the
 * `{word}` placeholders stand for. One team member is made for the whole suite, while `value`
 * posts the other records when a case asks for them.
 */
#include "body_cases.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BodyCase;

namespace workmessagesbodiestest {

// Conversations and a project's channel take the messages the team writes and refuse a member
// of another kind or not theirs, naming it. Each case has records of its own: `{conversation}`
// of the owner with `{member}`, their `{group}` and a `{project}`.
class MessageBodies : public backendtest::BodyTable<MessageBodies> {
protected:
    // Hides the base's function of the same name, so the base's has to be called by hand, and
    // first: `backend` and `firstCaller()` are used right after it. GoogleTest runs this once,
    // before the first case, so the cases share one second person.
    static void SetUpTestSuite()
    {
        BodyTable::SetUpTestSuite();
        values[u"member"_s]
            = backend->userId(backend->memberOf(firstCaller(), u"bob@example.com"_s, u"member"_s));
    }
    // Gives the text for a placeholder's word. The three words handled here post a new record;
    // `member` and other words go on to the base. The conversation and group bodies hold
    // `{member}` themselves, so they depend on the id stored at setup.
    QString value(const QString &word) override
    {
        if (word == u"conversation")
            return made("/conversations", R"({"user_id":"{member}","message":"Hi"})");
        if (word == u"group")
            return made("/conversations/group", R"({"user_ids":["{member}"],"message":"Hi"})");
        if (word == u"project")
            return made("/projects", R"({"title":"Oak"})");
        return BodyTable::value(word);
    }
};

TEST_P(MessageBodies, AreTakenOrRefusedNamingTheMember)
{
    expectAnswer();
}

// The last field is the member a refusal must name, or nullptr where the body is to be taken. A
// nested member is named by a dotted path, with list places counted from 0:
// `"mentioned_user_ids":[true]` gives `mentioned_user_ids.0`. Case names become part of the test
// names, so they must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(Messages, MessageBodies,
    testing::Values(BodyCase { "ConversationOpenedWithAHello", "POST", "/conversations",
                        R"({"user_id":"{member}","message":"Hi Bob","type":"direct"})", nullptr },
        BodyCase { "ConversationWithAListOfPeople", "POST", "/conversations",
            R"({"user_id":[],"message":"Hi"})", "user_id" },
        BodyCase { "ConversationOfANumber", "POST", "/conversations",
            R"({"user_id":"{member}","message":5})", "message" },
        BodyCase { "GroupOfTheFitters", "POST", "/conversations/group",
            R"({"name":"Fitters","user_ids":["{member}"],"message":"Hi all"})", nullptr },
        BodyCase { "GroupOfOnePersonAsText", "POST", "/conversations/group",
            R"({"user_ids":"{member}","message":"Hi"})", "user_ids" },
        BodyCase { "MessageAnswered", "POST", "/conversations/{conversation}/messages",
            R"({"content":"Are you there?"})", nullptr },
        BodyCase { "MessageReplyingToAText", "POST", "/conversations/{conversation}/messages",
            R"({"content":"Yes","replied_to_id":"the last one"})", "replied_to_id" },
        BodyCase { "ReadUntilAMoment", "POST", "/conversations/{conversation}/mark-read",
            R"({"until":"now"})", "until" },
        BodyCase { "PersonAddedAsAnObject", "POST", "/conversations/{group}/participants",
            R"({"user_id":{}})", "user_id" },
        BodyCase { "ChannelNoteForTheTeam", "POST", "/projects/{project}/messages",
            R"({"content":"@bob look","is_internal":true,"mentioned_user_ids":["{member}"]})",
            nullptr },
        BodyCase { "ChannelInternalInWords", "POST", "/projects/{project}/messages",
            R"({"content":"Look","is_internal":"yes"})", "is_internal" },
        BodyCase { "ChannelMentionsOfTrue", "POST", "/projects/{project}/messages",
            R"({"content":"Look","mentioned_user_ids":[true]})", "mentioned_user_ids.0" },
        BodyCase {
            "TypingItsText", "POST", "/projects/{project}/typing", R"({"text":"hel"})", "text" },
        BodyCase { "ConversationWithASupplier", "POST", "/conversations",
            R"({"type":"external","company_id":[],"message":"Hi"})", "company_id" },
        BodyCase { "GroupRenamed", "POST", "/conversations/{group}/group",
            R"({"name":"Install crew"})", nullptr },
        BodyCase { "GroupRenamedAsANumber", "POST", "/conversations/{group}/group", R"({"name":5})",
            "name" },
        BodyCase { "ChannelReadForTheTeam", "POST", "/projects/{project}/messages/mark-read",
            R"({"is_internal":true})", nullptr },
        BodyCase { "ChannelReadInWords", "POST", "/projects/{project}/messages/mark-read",
            R"({"is_internal":"yes"})", "is_internal" },
        BodyCase { "PortalMessageOfNoProject", "POST", "/portal/magic/any/messages",
            R"({"content":"When?"})", "project_id" },
        BodyCase { "VisitorWithAShoeSize", "POST", "/chat-widget/1/messages",
            R"({"content":"Hi","visitor":{"shoe_size":"9"}})", "visitor.shoe_size" }),
    backendtest::bodyCaseName);

} // namespace workmessagesbodiestest
