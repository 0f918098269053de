/*
 * Runs chat requests against a backend and checks the status and JSON that come back, for members,
 * clients with a portal link and website visitors. The fixture first sets up two companies, a
 * conversation and a project; each test then acts as one person or another by passing that
 * person's token, and a call without a token stands for an outsider. Ids travel from one reply
 * into the next path or body as text, whatever JSON type they came in. Changes such as a revoked
 * right, a deleted project or a read mark last for the rest of a test, so the order of the steps
 * is part of what is checked.
 */
#include "backend_process.h"

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::FilePart;
using backendtest::Json;
using backendtest::Reply;

namespace {

// Gives an id the same text whether it came as a JSON string or a number: "42" and 42 both become
// 42 without quotes. Using dump() on a string would keep the quotes and spoil paths and
// comparisons. A JSON null becomes the word null.
std::string wireText(const Json &value)
{
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// Paths are built as QString while JSON text is std::string, so ids pass through here before they
// are joined to a path.
QString qText(const Json &value)
{
    return QString::fromStdString(wireText(value));
}

// Ann owns the cabinet shop "Oak" with Bob and Dan; Cat owns the supplier "Elm". Ann wrote to
// Bob; the kitchen of their client Ash has a project chat.
class Chats : public testing::Test {
protected:
    // The order matters: Bob and Dan join through Ann's token, and the project needs the client's
    // id. A failed ASSERT here makes gtest skip the test body.
    void SetUp() override
    {
        ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        bob = backend.memberOf(ann, u"bob@example.com"_s, u"member"_s);
        dan = backend.memberOf(ann, u"dan@example.com"_s, u"member"_s);
        cat = backend.ownerWithCompany(u"cat@example.com"_s, u"Elm"_s);
        // This message is from Ann to Bob, so each test begins with one message unread for Bob;
        // the expected counts further down include it.
        const Reply started = backend.json("POST", u"/conversations"_s,
            Json { { "user_id", id(bob) }, { "message", "The 36 in. base cabinets arrived" },
                { "type", "internal" } },
            ann);
        ASSERT_EQ(started.status, 201) << started.bytes.toStdString();
        // Keeps the whole path and not the bare id, so that tests can append "/messages",
        // "/mark-read" or "/group" to it.
        conversation = u"/conversations/"_s + qText(started.data()["conversation"]["id"]);
        ash = qText(backend
                        .json("POST", u"/clients"_s,
                            Json { { "name", "Ash Moreno" }, { "email", "ash@client.test" } }, ann)
                        .data()["id"]);
        project = qText(
            backend
                .json("POST", u"/projects"_s,
                    Json { { "title", "Moreno kitchen" }, { "client_id", ash.toStdString() } }, ann)
                .data()["id"]);
    }

    // Returns the id as text. Mentions are sent as numbers, so those callers convert it with
    // std::stoll.
    std::string id(const QString &token) { return backend.userId(token).toStdString(); }

    // Messages are listed oldest first, so index 0 is the opening message. On an empty list at(0)
    // throws, which fails the test.
    Json firstMessageOf(const QString &path, const QString &token)
    {
        return backend.get(path + u"/messages"_s, token).data().at(0);
    }

    // The path may be a conversation, a project or a portal link, since each takes its messages
    // under "/messages". An empty token sends the message as someone who is not logged in.
    Reply say(const QString &path, const Json &body, const QString &token)
    {
        return backend.json("POST", path + u"/messages"_s, body, token);
    }

    // Ann asks for the link and the token is what follows its last slash: an address ending in
    // "/magic/abc" gives "abc".
    QString portalToken()
    {
        const std::string url
            = backend.send("POST", u"/clients/"_s + ash + u"/generate-magic-link"_s, {}, ann)
                  .data()["url"];
        return QString::fromStdString(url).section(u'/', -1);
    }

    // The ASSERT leaves this helper but not the test that called it, so after a failure here the
    // caller goes on and its own checks fail too.
    void openWebsiteChat()
    {
        ASSERT_EQ(
            backend
                .json("PUT", u"/companies/"_s + backend.companyId(ann) + u"/settings/chat-widget"_s,
                    Json { { "enabled", true } }, ann)
                .status,
            200);
    }

    // No token is passed, as a visitor has no account; the company is known from the path alone.
    Reply visitorSays(const Json &body)
    {
        return backend.json(
            "POST", u"/chat-widget/"_s + backend.companyId(ann) + u"/messages"_s, body);
    }

    // Sets `right` of `member` in Ann's company, or in the company of `owner`.
    void setRight(const QString &member, const char *right, bool granted, const QString &owner = {})
    {
        // A default argument cannot name a non-static member such as ann, so an empty owner stands
        // for her.
        const QString by = owner.isEmpty() ? ann : owner;
        // The body holds just the one right, for example {"permissions": {"messages.send":
        // false}}, and is sent by the owner of the company the member belongs to.
        ASSERT_EQ(
            backend
                .json("PUT",
                    u"/companies/"_s + backend.companyId(by) + u"/team/"_s + backend.userId(member),
                    Json { { "permissions", { { right, granted } } } }, by)
                .status,
            200);
    }

    // The conversation `id` in the list `query` as `token` reads it; null when it is not there.
    Json listed(const std::string &id, const QString &token, const QString &query = {})
    {
        for (const Json &c : backend.get(u"/conversations"_s + query, token).data()) {
            // Compares as text, so it works both for numeric ids and for channel ids such as
            // "project-7-team".
            if (wireText(c["id"]) == id)
                return c;
        }
        // Becomes a JSON null, which callers test with is_null() to tell that the list left the
        // conversation out.
        return nullptr;
    }

    // gtest builds a new fixture for each test, so every test has its own BackendProcess and its
    // own tokens and ids.
    BackendProcess backend;
    // The first four are access tokens, not user ids; ash and project are bare ids, and
    // conversation is a path.
    QString ann, bob, dan, cat, ash, project, conversation;
};

// Starts with the bytes of a JPEG, because uploads are judged by content. The explicit length of 4
// and the 200 filler bytes make 204, which the download checks compare byte for byte.
const QByteArray kRunPhoto = QByteArray("\xff\xd8\xff\xe0", 4) + QByteArray(200, 'j');

// Each list holds the kinds its query names: the team's conversations with the project
// channels, the client channels alone, the other companies and the website's visitors.
TEST_F(Chats, EachListHoldsTheKindsItsQueryNames)
{
    ASSERT_EQ(backend
                  .json("POST", u"/conversations/group"_s,
                      Json { { "user_ids", { id(bob), id(dan) } }, { "message", "Fitters" },
                          { "name", "Install crew" } },
                      ann)
                  .status,
        201);
    // Names a company but no person in it. Ann opens it alone on Oak's side, so it adds nothing to
    // Bob's unread count below.
    ASSERT_EQ(backend
                  .json("POST", u"/conversations"_s,
                      Json { { "type", "external" },
                          { "company_id", backend.companyId(cat).toStdString() },
                          { "message", "12 oak doors, 2.5 weeks?" } },
                      ann)
                  .status,
        201);
    const QString channel = u"/projects/"_s + project;
    // A project's channel enters the lists once it has a message, so one is written to the team's
    // here and one to the client's next.
    ASSERT_EQ(
        say(channel, Json { { "content", "Check the sink base" }, { "is_internal", true } }, ann)
            .status,
        201);
    // The portal token in the path is the client's credential, hence the empty access token. What
    // a client writes goes to the client channel without naming one.
    ASSERT_EQ(say(u"/portal/magic/"_s + portalToken(),
                  Json { { "project_id", project.toStdString() }, { "content", "When?" } }, {})
                  .status,
        201);
    // Must come before the visitor writes, because the chat answers 404 while it is off.
    openWebsiteChat();
    ASSERT_EQ(visitorSays(Json { { "content", "Do you fit quartz tops?" },
                              { "visitor", { { "visitor_name", "Lee" } } } })
                  .status,
        201);

    // Describes each listed conversation as its type, a slash, then its source or project channel,
    // for example "project/team" or "external/widget_chat". A multiset keeps duplicates, so a
    // conversation listed twice fails the comparison. value() gives the empty default just for an
    // absent key; a null there would throw.
    const auto kinds = [&](const QString &query) {
        std::multiset<std::string> found;
        for (const Json &c : backend.get(u"/conversations"_s + query, ann).data())
            found.insert(wireText(c["type"]) + "/" + c.value("source", std::string())
                + c.value("project_message_channel", std::string()));
        return found;
    };
    using Kinds = std::multiset<std::string>;
    // Here "internal" names a family: it takes in groups and project channels too, while "group"
    // below selects a single type. The parentheses around Kinds keep the macro from splitting its
    // arguments at the commas inside the braces.
    EXPECT_EQ(kinds(u"?type=internal"_s),
        (Kinds { "internal/", "group/", "project/team", "project/client" }));
    EXPECT_EQ(
        kinds(u"?type=internal&project_message_channel=client"_s), (Kinds { "project/client" }));
    EXPECT_EQ(kinds(u"?type=external"_s), (Kinds { "external/", "external/widget_chat" }));
    EXPECT_EQ(kinds(u"?type=group"_s), (Kinds { "group/" }));
    // Four from the internal list and two from the external one; without a query nothing is left
    // out.
    EXPECT_EQ(kinds({}).size(), 6u);
    // An unknown type is refused; it does not fall back to an empty or a full list.
    EXPECT_EQ(backend.get(u"/conversations?type=direct"_s, ann).status, 422);

    // Read as Bob, who has not opened it, so the client's single message is still unread for him.
    const Json client
        = backend.get(u"/conversations?project_message_channel=client"_s, bob).data().at(0);
    EXPECT_EQ(client["project"]["title"], "Moreno kitchen");
    EXPECT_EQ(client["project"]["client"]["name"], "Ash Moreno");
    EXPECT_EQ(client["project_deleted"], false);
    EXPECT_EQ(client["latest_message"]["sender_client"]["name"], "Ash Moreno");
    EXPECT_EQ(client["unread_count"], 1);
    // The overall count is what the lists hold unread, the project's channels with the rest, as
    // opening a project's chat lowers it by that chat's count.
    const auto unreadListed = [&](const QString &query) {
        // Adds up the count of each listed conversation as Bob sees it. Nothing is marked read
        // between the calls, so the sums and the server's totals describe the same state.
        std::int64_t listed = 0;
        for (const Json &c : backend.get(u"/conversations"_s + query, bob).data())
            listed += c["unread_count"].get<std::int64_t>();
        return listed;
    };
    EXPECT_EQ(unreadListed({}), 5); // Ann's, the group's, the visitor's and the two channels
    EXPECT_EQ(backend.get(u"/messages/unread-count"_s, bob).data()["count"], unreadListed({}));
    // The type filter must narrow the total as it narrows the list: without the visitor's message,
    // 5 becomes 4.
    EXPECT_EQ(backend.get(u"/messages/unread-count?type=internal"_s, bob).data()["count"],
        unreadListed(u"?type=internal"_s));
}

// A conversation with another company is the other company's too: its people read it, answer
// and see who it is with; nobody else of either company finds it.
TEST_F(Chats, AConversationWithAnotherCompanyIsSharedWithItsPeopleOnly)
{
    // With both company_id and user_id given, the conversation is with Cat in particular, and its
    // people are Ann and Cat.
    const Reply started = backend.json("POST", u"/conversations"_s,
        Json { { "type", "external" }, { "company_id", backend.companyId(cat).toStdString() },
            { "user_id", id(cat) }, { "message", "12 oak doors by the 14th?" } },
        ann);
    ASSERT_EQ(started.status, 201) << started.bytes.toStdString();
    const QString shared = u"/conversations/"_s + qText(started.data()["conversation"]["id"]);
    // The other company depends on who reads: Cat sees Oak here, and Ann sees Elm further down,
    // for the same conversation.
    const Json seen = backend.get(u"/conversations?type=external"_s, cat).data().at(0);
    EXPECT_EQ(seen["other_company"]["name"], "Oak");
    EXPECT_EQ(seen["other_company_id"], backend.companyId(ann).toStdString());
    EXPECT_EQ(seen["unread_count"], 1);
    EXPECT_EQ(backend.get(u"/notifications"_s, cat).data().at(0)["data"]["conversation_id"],
        started.data()["conversation"]["id"]);
    // Cat's answer is what Ann's unread count of 1 stands for; Ann's own opening message does not
    // count for her.
    ASSERT_EQ(say(shared, Json { { "content", "Yes, 12 by the 14th" } }, cat).status, 201);
    EXPECT_EQ(
        backend.get(u"/conversations?type=external"_s, ann).data().at(0)["other_company"]["name"],
        "Elm");
    EXPECT_EQ(backend.get(u"/messages/unread-count"_s, ann).data()["count"], 1);
    // Dan and Bob belong to Oak but not to this conversation. They get 404 and not 403, so the
    // reply does not tell them that it exists.
    for (const QString &outsider : { dan, bob })
        EXPECT_EQ(backend.get(shared + u"/messages"_s, outsider).status, 404);
    // Writing to Elm's owner again continues the same conversation.
    EXPECT_EQ(backend
                  .json("POST", u"/conversations"_s,
                      Json { { "type", "external" },
                          { "company_id", backend.companyId(cat).toStdString() },
                          { "user_id", id(cat) }, { "message", "And 4 drawer fronts" } },
                      ann)
                  .data()["conversation"]["id"],
        started.data()["conversation"]["id"]);
    // An external conversation needs a second company, so naming one's own is refused.
    EXPECT_EQ(backend
                  .json("POST", u"/conversations"_s,
                      Json { { "type", "external" },
                          { "company_id", backend.companyId(ann).toStdString() },
                          { "message", "Hello me" } },
                      ann)
                  .status,
        422);
}

// A message tells its reader whether it is theirs and read, who has seen it, what it answers
// and whom it names; the named member is notified of the mention.
TEST_F(Chats, AMessageCarriesItsReadersItsReplyAndItsMentions)
{
    // For its sender, is_read tells whether somebody else has read the message. It is false here
    // although Ann wrote it, and turns true once Bob marks the conversation read.
    const Json first = firstMessageOf(conversation, ann);
    EXPECT_EQ(first["is_mine"], true);
    EXPECT_EQ(first["is_read"], false);
    EXPECT_EQ(first["sender_user_id"], id(ann));
    EXPECT_EQ(first["sender_user"]["email"], "ann@example.com");
    EXPECT_EQ(u"/conversations/"_s + qText(first["conversation_id"]), conversation);
    ASSERT_EQ(backend.send("POST", conversation + u"/mark-read"_s, {}, bob).status, 200);
    const Json read = firstMessageOf(conversation, ann);
    EXPECT_EQ(read["is_read"], true);
    // ASSERT and not EXPECT, because the next line indexes the list. The one entry is Bob; the
    // sender is not among those who have seen it.
    ASSERT_EQ(read["seen_by"].size(), 1u);
    EXPECT_EQ(read["seen_by"][0]["email"], "bob@example.com");
    EXPECT_EQ(firstMessageOf(conversation, bob)["is_mine"], false);
    EXPECT_EQ(firstMessageOf(conversation, bob)["is_read"], true);

    // The reply passes on the id just as the server gave it, while the mention is sent as a list
    // holding one number.
    const Reply answer = say(conversation,
        Json { { "content", "@Ann all 6 of them?" }, { "replied_to_id", first["id"] },
            { "mentioned_user_ids", { std::stoll(id(ann)) } } },
        bob);
    ASSERT_EQ(answer.status, 201) << answer.bytes.toStdString();
    // Index 1 is the second oldest message, Bob's answer. Reading it back as Ann checks what was
    // stored and not just the reply to the POST.
    const Json stored = backend.get(conversation + u"/messages"_s, ann).data().at(1);
    EXPECT_EQ(stored["replied_to"]["id"], first["id"]);
    EXPECT_EQ(stored["replied_to"]["content"], "The 36 in. base cabinets arrived");
    EXPECT_EQ(stored["replied_to"]["sender_user"]["email"], "ann@example.com");
    // Json::array makes the expected value a one-element list; plain braces around a single value
    // can also be taken as the value itself.
    EXPECT_EQ(stored["mentioned_user_ids"], Json::array({ std::stoll(id(ann)) }));
    EXPECT_EQ(
        backend.get(u"/conversations"_s, ann).data().at(0)["latest_message"]["id"], stored["id"]);
    // The notification type speaks of a project chat, yet the mention was made in an ordinary
    // conversation: the same type covers both.
    const Json told = backend.get(u"/notifications"_s, ann).data().at(0);
    EXPECT_EQ(told["type"], "mention_in_project_chat");
    EXPECT_EQ(told["body"], "@Ann all 6 of them?");
}

// What a message or a group names must be of the writer's company and, for a reply, of the
// same conversation.
TEST_F(Chats, EveryReferenceMustBeOfTheCompanyAndTheConversation)
{
    // Gives a real message in Ann's own company that she may read, so that the reply case is
    // refused for its conversation and for no other reason.
    const Reply other = backend.json("POST", u"/conversations"_s,
        Json { { "user_id", id(dan) }, { "message", "Dan, the van?" } }, ann);
    const Json elsewhere
        = firstMessageOf(u"/conversations/"_s + qText(other.data()["conversation"]["id"]), ann);
    // Bob is in this group, so adding Cat to it fails because of her company and not because the
    // group is missing.
    const Reply group = backend.json("POST", u"/conversations/group"_s,
        Json { { "user_ids", { id(bob) } }, { "message", "Crew" } }, ann);
    const QString crew = u"/conversations/"_s + qText(group.data()["conversation"]["id"]);
    // One request that must be refused; field is the key under "errors" that has to carry the
    // complaint.
    struct Case {
        const char *name;
        QString path;
        Json body;
        const char *field;
    };
    // Each body has one thing wrong with it and is sent by Ann, who has the rights needed, so the
    // named field is the cause of the 422. A new case should keep to that.
    const Case cases[] = {
        { "ReplyToAnotherConversation", conversation + u"/messages"_s,
            Json { { "content", "Yes" }, { "replied_to_id", elsewhere["id"] } }, "replied_to_id" },
        { "ReplyToNoMessage", conversation + u"/messages"_s,
            Json { { "content", "Yes" }, { "replied_to_id", "999999" } }, "replied_to_id" },
        { "MentionOfAnotherCompany", conversation + u"/messages"_s,
            Json { { "content", "@Cat" }, { "mentioned_user_ids", { std::stoll(id(cat)) } } },
            "mentioned_user_ids" },
        { "ProjectMentionOfAnotherCompany", u"/projects/"_s + project + u"/messages"_s,
            Json { { "content", "@Cat" }, { "mentioned_user_ids", { std::stoll(id(cat)) } } },
            "mentioned_user_ids" },
        { "GroupWithAnotherCompany", u"/conversations/group"_s,
            Json { { "user_ids", { id(cat) } }, { "message", "Hi" } }, "user_ids" },
        { "AddedFromAnotherCompany", crew + u"/participants"_s, Json { { "user_id", id(cat) } },
            "user_id" },
        { "EmptyText", conversation + u"/messages"_s, Json { { "content", "" } }, "content" },
    };
    for (const Case &c : cases) {
        const Reply refused = backend.json("POST", c.path, c.body, ann);
        EXPECT_EQ(refused.status, 422) << c.name << ' ' << refused.bytes.toStdString();
        // The empty object as default turns a reply without "errors" into a failed check instead
        // of an exception.
        EXPECT_TRUE(refused.json.value("errors", Json::object()).contains(c.field)) << c.name;
    }
}

// Anyone in a group adds people to it, not only its creator; someone outside it cannot, and
// finds it absent.
TEST_F(Chats, EveryoneInAGroupAddsPeopleToIt)
{
    const Reply group = backend.json("POST", u"/conversations/group"_s,
        Json { { "user_ids", { id(bob) } }, { "message", "Crew" }, { "name", "Crew" } }, ann);
    const QString people
        = u"/conversations/"_s + qText(group.data()["conversation"]["id"]) + u"/participants"_s;
    const Json addDan { { "user_id", id(dan) } };
    // Dan tries to add himself while he is still outside. This has to come before Bob adds him,
    // after which the group would no longer be absent for him.
    EXPECT_EQ(backend.json("POST", people, addDan, dan).status, 404);
    const Reply added = backend.json("POST", people, addDan, bob);
    ASSERT_EQ(added.status, 200) << added.bytes.toStdString();
    // Ann as creator, Bob from the start and Dan just added make three.
    EXPECT_EQ(added.data()["conversation"]["participants"].size(), 3U);
}

// Reading takes messages.view, writing messages.send; a group's name, photo and people are its
// creator's to change; a deleted project's chat is read only; another company's chat is absent.
TEST_F(Chats, RightsGuardEveryPath)
{
    const Reply group = backend.json("POST", u"/conversations/group"_s,
        Json { { "user_ids", { id(bob), id(dan) } }, { "message", "Crew" }, { "name", "Crew" } },
        ann);
    const QString crew = u"/conversations/"_s + qText(group.data()["conversation"]["id"]);
    const QString channel = u"/projects/"_s + project;
    // Bob is in the group and can see it, so he is refused with 403; the 404 answers in this test
    // are for things the caller cannot find.
    EXPECT_EQ(
        backend.json("POST", crew + u"/group"_s, Json { { "name", "Fitters" } }, bob).status, 403);
    EXPECT_EQ(
        backend.send("DELETE", crew + u"/participants/"_s + backend.userId(dan), {}, bob).status,
        403);
    // The file starts with a PNG signature, so it is Bob's lack of the right that is tested and
    // not a bad picture.
    EXPECT_EQ(backend
                  .form(crew + u"/group"_s, {},
                      { FilePart { u"avatar"_s, u"crew.png"_s, "image/png",
                          QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(64, 'p') } },
                      bob)
                  .status,
        403);
    // The creator may rename, and the spaces around " Fitters " are trimmed before the name is
    // stored.
    const Reply renamed
        = backend.json("POST", crew + u"/group"_s, Json { { "name", " Fitters " } }, ann);
    ASSERT_EQ(renamed.status, 200) << renamed.bytes.toStdString();
    EXPECT_EQ(renamed.data()["conversation"]["name"], "Fitters");
    // This conversation is between two people and so is no group: even Ann, who started it, finds
    // no group to rename.
    EXPECT_EQ(
        backend.json("POST", conversation + u"/group"_s, Json { { "name", "x" } }, ann).status,
        404);
    // The same removal that Bob was refused above; it succeeds here because his attempt left Dan
    // in the group.
    EXPECT_EQ(
        backend.send("DELETE", crew + u"/participants/"_s + backend.userId(dan), {}, ann).status,
        200);

    for (const QString &path : { conversation + u"/messages"_s, channel + u"/messages"_s })
        EXPECT_EQ(backend.get(path, cat).status, 404) << path.toStdString();

    // The rights are taken away one at a time. Without messages.send Bob can still read, which
    // shows that the two are separate; without messages.view the messages, the list and the count
    // are all refused.
    setRight(bob, "messages.send", false);
    EXPECT_EQ(say(conversation, Json { { "content", "x" } }, bob).status, 403);
    EXPECT_EQ(say(channel, Json { { "content", "x" } }, bob).status, 403);
    EXPECT_EQ(backend.get(conversation + u"/messages"_s, bob).status, 200);
    setRight(bob, "messages.view", false);
    EXPECT_EQ(backend.get(conversation + u"/messages"_s, bob).status, 403);
    EXPECT_EQ(backend.get(u"/conversations"_s, bob).status, 403);
    EXPECT_EQ(backend.get(u"/messages/unread-count"_s, bob).status, 403);

    // Written before the project is deleted, so that there is something left to read, and to the
    // client channel because the list below filters on it.
    ASSERT_EQ(
        say(channel, Json { { "content", "Sink base is 36 in." }, { "is_internal", false } }, ann)
            .status,
        201);
    // Any status below 300 will do, as the test needs the deletion and not its exact answer.
    ASSERT_LT(backend.send("DELETE", u"/projects/"_s + project, {}, ann).status, 300);
    EXPECT_EQ(say(channel, Json { { "content", "Still there?" } }, ann).status, 409);
    EXPECT_EQ(backend.send("POST", channel + u"/typing"_s, {}, ann).status, 409);
    // Still one message: the one refused with 409 was not stored.
    EXPECT_EQ(backend.get(channel + u"/messages"_s, ann).data().size(), 1u);
    // The channel stays in the list after the deletion, and project_deleted is what tells the
    // reader.
    EXPECT_EQ(backend.get(u"/conversations?project_message_channel=client"_s, ann)
                  .data()
                  .at(0)["project_deleted"],
        true);
}

// A project's two channels keep their read marks apart: reading the team's leaves the client's
// unread.
TEST_F(Chats, AProjectsChannelsAreReadEachOnItsOwn)
{
    const QString channel = u"/projects/"_s + project;
    say(channel, Json { { "content", "Team: order hinges" }, { "is_internal", true } }, ann);
    say(channel, Json { { "content", "Client: fitting Monday" }, { "is_internal", false } }, ann);
    // Asks the server again at each call, so each comparison sees the state left by the step
    // before it.
    const auto counts
        = [&] { return backend.get(channel + u"/messages/unread-count"_s, bob).data(); };
    // Compares the whole object, so count must equal the two channel counts together: 1 + 1 = 2.
    EXPECT_EQ(counts(), (Json { { "count", 2 }, { "team_count", 1 }, { "client_count", 1 } }));
    // Naming the channel marks that one alone: the team's count drops to 0 and the total from 2 to
    // 1. The later call without a body marks both.
    ASSERT_EQ(
        backend
            .json("POST", channel + u"/messages/mark-read"_s, Json { { "is_internal", true } }, bob)
            .status,
        200);
    EXPECT_EQ(counts(), (Json { { "count", 1 }, { "team_count", 0 }, { "client_count", 1 } }));
    ASSERT_EQ(backend.send("POST", channel + u"/messages/mark-read"_s, {}, bob).status, 200);
    EXPECT_EQ(counts()["count"], 0);
    // The team's message was written first, so it heads the list of both channels. Its
    // conversation_id is made from the project and the channel, as in "project-7-team", and Bob
    // alone has seen it.
    const Json team = firstMessageOf(channel, ann);
    EXPECT_EQ(team["conversation_id"], "project-" + project.toStdString() + "-team");
    EXPECT_EQ(team["seen_by"].size(), 1u);

    // A member's message that names no channel is the team's, never the client's.
    say(channel, Json { { "content", "Team: 14 hinges, 2 boxes" } }, ann);
    EXPECT_EQ(counts(), (Json { { "count", 1 }, { "team_count", 1 }, { "client_count", 0 } }));
    // The filter asks for the team channel and back() takes its newest message, which is the one
    // just written.
    const Json unnamed = backend.get(channel + u"/messages?is_internal=1"_s, ann).data().back();
    EXPECT_EQ(unnamed["content"], "Team: 14 hinges, 2 boxes");
    EXPECT_EQ(unnamed["is_internal"], true);
}

// Pictures and voice notes are taken on both message paths, told by their bytes, at most 20 MB,
// with no text needed, and served back from the address the message names.
TEST_F(Chats, PicturesAndVoiceNotesAreToldByTheirBytes)
{
    const QByteArray jpeg = QByteArray("\xff\xd8\xff\xe0", 4) + QByteArray(200, 'j');
    const QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(200, 'p');
    // The explicit length of 12 is needed because the data begins with zero bytes, which would
    // otherwise end the string at once. The literal is split because a hex escape takes in every
    // hex digit after it, and the f of "ftyp" would become part of it.
    const QByteArray m4a = QByteArray("\0\0\0\x1c"
                                      "ftypM4A ",
                               12)
        + QByteArray(200, 'a');
    const QString channel = u"/projects/"_s + project + u"/messages"_s;
    // One upload with the status it must get; fields are the form values sent beside the file.
    struct Case {
        const char *name;
        QString path;
        QList<std::pair<QString, QString>> fields;
        FilePart file;
        int status;
        const char *type; // as stored; or the field refused
    };
    // The PNG is sent under a general content type and still becomes an image, while markup named
    // and declared as a JPEG is refused: neither name nor declared type decides. The last file is
    // 20,971,520 filler bytes plus the 204 of the small picture, so it is just over the limit.
    const Case cases[] = {
        { "PhotoOfTheRun", conversation + u"/messages"_s, { { u"type"_s, u"image"_s } },
            { u"media"_s, u"run.jpg"_s, "image/jpeg", jpeg }, 201, "image" },
        { "PngDeclaredAsAnything", channel, { { u"is_internal"_s, u"0"_s } },
            { u"media"_s, u"plan"_s, "application/octet-stream", png }, 201, "image" },
        { "VoiceNote", conversation + u"/messages"_s,
            { { u"type"_s, u"audio"_s }, { u"duration"_s, u"7"_s } },
            { u"media"_s, u"note.m4a"_s, "audio/mp4", m4a }, 201, "audio" },
        { "ScriptNamedAsAPicture", conversation + u"/messages"_s, { { u"type"_s, u"image"_s } },
            { u"media"_s, u"x.jpg"_s, "image/jpeg", "<script>alert(1)</script>" }, 422, "media" },
        { "PictureCalledAVoiceNote", conversation + u"/messages"_s, { { u"type"_s, u"audio"_s } },
            { u"media"_s, u"run.jpg"_s, "image/jpeg", jpeg }, 422, "type" },
        { "DurationInWords", conversation + u"/messages"_s,
            { { u"type"_s, u"audio"_s }, { u"duration"_s, u"long"_s } },
            { u"media"_s, u"note.m4a"_s, "audio/mp4", m4a }, 422, "duration" },
        { "FileUnderAnotherName", conversation + u"/messages"_s, {},
            { u"file"_s, u"run.jpg"_s, "image/jpeg", jpeg }, 422, "file" },
        { "OverTwentyMegabytes", channel, {},
            { u"media"_s, u"big.jpg"_s, "image/jpeg", jpeg + QByteArray(20 * 1024 * 1024, 'j') },
            413, nullptr },
    };
    for (const Case &c : cases) {
        const Reply sent = backend.form(c.path, c.fields, { c.file }, ann);
        // The reply is cut to 300 bytes to keep the failure output short. ASSERT stops the loop,
        // since the checks below read the stored message.
        ASSERT_EQ(sent.status, c.status) << c.name << ' ' << sent.bytes.left(300).toStdString();
        // A 422 names the refused field. The 413 case has no field to look for, which is why its
        // type is null and must not reach this check.
        if (c.status == 422)
            EXPECT_TRUE(sent.json["errors"].contains(c.type)) << c.name;
        if (c.status != 201)
            continue;
        const Json message = sent.data();
        EXPECT_EQ(message["type"], c.type) << c.name;
        EXPECT_EQ(message["content"], "") << c.name;
        // The size and the bytes served must match what was sent, so the upload is kept unchanged.
        EXPECT_EQ(message["file_size"], c.file.bytes.size()) << c.name;
        const Reply served = backend.getUrl(qText(message["media_url"]), ann);
        EXPECT_EQ(served.bytes, c.file.bytes) << c.name;
    }
    // The refused uploads stored nothing, so the voice note is still the newest message here. Its
    // duration was sent as the text "7" and comes back as a number.
    const Json voice = backend.get(conversation + u"/messages"_s, bob).data().back();
    EXPECT_EQ(voice["media_duration"], 7);
    // In this test channel already ends in "/messages", so the query is joined to it directly. The
    // value 0 selects the client channel, where the PNG went.
    EXPECT_EQ(backend.get(channel + u"?is_internal=0"_s, ann).data().at(0)["type"], "image");
}

// The other side writes too: a client by its portal link into its own project's client
// channel, a visitor through the website's chat while it is on.
TEST_F(Chats, ClientsAndVisitorsWriteFromOutside)
{
    const QString portal = u"/portal/magic/"_s + portalToken() + u"/messages"_s;
    // A project of the same company but without this client, so the link is valid and the project
    // is what gets refused.
    const QString other
        = qText(backend.json("POST", u"/projects"_s, Json { { "title", "Lee bathroom" } }, ann)
                    .data()["id"]);
    EXPECT_EQ(backend
                  .json("POST", portal,
                      Json { { "project_id", other.toStdString() }, { "content", "Hi" } })
                  .status,
        422);
    // An unknown link is absent, 404, whereas a valid link with the wrong project gets 422.
    EXPECT_EQ(backend
                  .json("POST", u"/portal/magic/nonsense/messages"_s,
                      Json { { "project_id", project.toStdString() }, { "content", "Hi" } })
                  .status,
        404);
    ASSERT_EQ(backend
                  .json("POST", portal,
                      Json { { "project_id", project.toStdString() },
                          { "content", "Can the fitting move to Tuesday?" } })
                  .status,
        201);
    EXPECT_EQ(backend.get(u"/projects/"_s + project + u"/messages/unread-count"_s, bob)
                  .data()["client_count"],
        1);
    // The message is credited to the client and falls in the client channel, although the portal
    // request said nothing about either.
    const Json written = firstMessageOf(u"/projects/"_s + project, bob);
    EXPECT_EQ(written["sender_client_id"], ash.toStdString());
    EXPECT_EQ(written["is_internal"], false);
    const Json told = backend.get(u"/notifications"_s, bob).data().at(0);
    EXPECT_EQ(told["type"], "new_client_message");
    EXPECT_EQ(told["data"]["project_id"], project.toStdString());

    // Sent three times below with different outcomes: 404 while the chat is off, 201 once it is
    // on, and 403 after the address is blocked.
    const Json hello { { "content", "Do you fit quartz tops?" },
        { "visitor",
            { { "visitor_name", "Lee" }, { "visitor_email", "lee@visitor.test" },
                { "page_url", "https://oak.example/kitchens" } } } };
    EXPECT_EQ(visitorSays(hello).status, 404); // the chat is off
    openWebsiteChat();
    const Reply opened = visitorSays(hello);
    ASSERT_EQ(opened.status, 201) << opened.bytes.toStdString();
    const std::string token = opened.data()["visitor_token"];
    // The visitor_token from the opening reply is what ties a later message to the same
    // conversation. It is handed out at the opening and not repeated in later replies.
    const Reply more
        = visitorSays(Json { { "content", "3 m of worktop" }, { "visitor_token", token } });
    ASSERT_EQ(more.status, 201);
    EXPECT_EQ(more.data()["conversation_id"], opened.data()["conversation_id"]);
    EXPECT_FALSE(more.data().contains("visitor_token"));
    // A wrong token is refused with 404; it does not quietly open a new conversation.
    EXPECT_EQ(visitorSays(Json { { "content", "x" }, { "visitor_token", "guess" } }).status, 404);
    // Blocked in capitals while the visitor wrote in small letters, so the 403 below shows that
    // case does not matter in the comparison.
    ASSERT_LT(
        backend.json("POST", u"/widget-blocks"_s, Json { { "email", "LEE@visitor.test" } }, ann)
            .status,
        300);
    EXPECT_EQ(visitorSays(hello).status, 403);

    // Read as Dan, who did not turn the chat on: a visitor's conversation reaches other members of
    // the company too.
    const Json chat = backend.get(u"/conversations?type=external"_s, dan).data().at(0);
    EXPECT_EQ(chat["source"], "widget_chat");
    EXPECT_EQ(chat["visitor_metadata"]["page_url"], "https://oak.example/kitchens");
    // The opening message and the one about the worktop. The refused attempts before, between and
    // after them add nothing.
    EXPECT_EQ(chat["unread_count"], 2);
    EXPECT_FALSE(chat.contains("visitor_token_digest"));
    EXPECT_EQ(chat["latest_message"]["sender_client"]["name"], "Lee");
    // A member can still answer in the conversation after its visitor's address has been blocked.
    ASSERT_EQ(
        say(u"/conversations/"_s + qText(chat["id"]), Json { { "content", "We do!" } }, dan).status,
        201);
}

// A website chat is with its visitor, named as the widget sent them or nobody, never with one
// of the members it reaches.
TEST_F(Chats, AWebsiteChatIsWithItsVisitorAlone)
{
    openWebsiteChat();
    struct Case {
        const char *name;
        Json visitor;
        const char *shownAs; // the other side's name, or none
    };
    // A name of spaces counts as no name, just like a missing one. The named case also needs an
    // email, because the loop compares it.
    const Case cases[] = {
        { "Named", { { "visitor_name", "Lee" }, { "visitor_email", "lee@visitor.test" } }, "Lee" },
        { "BlankName", { { "visitor_name", "  " } }, nullptr },
        { "NoName", { { "page_url", "https://oak.example/kitchens" } }, nullptr },
    };
    for (const Case &c : cases) {
        const Reply opened = visitorSays(
            Json { { "content", "Do you fit quartz tops?" }, { "visitor", c.visitor } });
        ASSERT_EQ(opened.status, 201) << c.name << ' ' << opened.bytes.toStdString();
        // Each round opens another chat in the same company, so the chat is looked up by id and
        // not by its place in the list.
        const std::string id = wireText(opened.data()["conversation_id"]);
        const Json written = firstMessageOf(u"/conversations/"_s + QString::fromStdString(id), ann);
        for (const QString &member : { ann, bob }) {
            const Json chat = listed(id, member, u"?type=external"_s);
            ASSERT_FALSE(chat.is_null()) << c.name;
            // other_user_id stands for a member, so it is null even when the visitor gave a name;
            // the visitor's own id is found in other_user.
            EXPECT_TRUE(chat["other_user_id"].is_null()) << c.name;
            // Without a name the conversation shows nobody on the other side, while the message
            // itself still carries the sender name "Visitor". The remaining checks need a name, so
            // the loop moves on.
            if (!c.shownAs) {
                EXPECT_TRUE(chat["other_user"].is_null()) << c.name << ' ' << chat.dump();
                EXPECT_EQ(written["sender_client"]["name"], "Visitor") << c.name;
                continue;
            }
            EXPECT_EQ(chat["other_user"]["name"], c.shownAs) << c.name;
            EXPECT_EQ(chat["other_user"]["email"], c.visitor["visitor_email"]) << c.name;
            // The person shown for the conversation and the sender of its first message must be
            // the same client record.
            EXPECT_EQ(chat["other_user"]["id"], written["sender_client_id"]) << c.name;
        }
    }
}

// A chat's pictures and voice notes go to the people of its conversation in either company,
// whoever sent them, and a project channel's to its company; nobody else finds them, and a
// member who may not read messages is refused them.
TEST_F(Chats, AChatsPicturesGoToItsPeopleInEitherCompanyAlone)
{
    // Oak writes to the whole of Elm, Cat and Eve; Gus joins Elm after; Fay runs Fir.
    const QString eve = backend.memberOf(cat, u"eve@example.com"_s, u"member"_s);
    const Reply started = backend.json("POST", u"/conversations"_s,
        Json { { "type", "external" }, { "company_id", backend.companyId(cat).toStdString() },
            { "message", "12 oak doors by the 14th?" } },
        ann);
    ASSERT_EQ(started.status, 201) << started.bytes.toStdString();
    const QString gus = backend.memberOf(cat, u"gus@example.com"_s, u"member"_s);
    const QString fay = backend.ownerWithCompany(u"fay@example.com"_s, u"Fir"_s);
    const QString shared = u"/conversations/"_s + qText(started.data()["conversation"]["id"]);
    // Uploads the photo and returns the address it is served from. EXPECT is used because ASSERT
    // can only stand in a function that returns void, and this lambda returns a string.
    const auto sent = [&](const QString &path, const QList<std::pair<QString, QString>> &fields,
                          const QString &token) {
        const Reply reply = backend.form(path + u"/messages"_s, fields,
            { FilePart { u"media"_s, u"run.jpg"_s, "image/jpeg", kRunPhoto } }, token);
        EXPECT_EQ(reply.status, 201) << reply.bytes.left(300).toStdString();
        return qText(reply.data()["media_url"]);
    };
    const QString fromOak = sent(shared, {}, ann);
    const QString fromElm = sent(shared, {}, eve);
    const QString fromChannel
        = sent(u"/projects/"_s + project, { { u"is_internal"_s, u"1"_s } }, ann);
    struct Case {
        const char *name;
        QString url;
        QString reader;
        int status;
    };
    // The 404 cases cover the ways of being outside: a colleague not in the conversation, a member
    // who came too late, a company with no part in it, and for the channel, a company other than
    // the project's.
    const Case cases[] = {
        { "SenderReadsOwnPicture", fromOak, ann, 200 },
        { "OtherCompanyReadsOaksPicture", fromOak, cat, 200 },
        { "SenderCompanyReadsElmsPicture", fromElm, ann, 200 },
        { "ColleagueOutsideTheConversation", fromOak, dan, 404 },
        { "OtherCompanyMemberWhoJoinedAfter", fromElm, gus, 404 },
        { "ThirdCompany", fromOak, fay, 404 },
        { "ChannelToItsCompany", fromChannel, bob, 200 },
        { "ChannelToAnotherCompany", fromChannel, cat, 404 },
    };
    for (const Case &c : cases) {
        const Reply served = backend.getUrl(c.url, c.reader);
        EXPECT_EQ(served.status, c.status) << c.name;
        if (c.status == 200)
            EXPECT_EQ(served.bytes, kRunPhoto) << c.name;
    }
    // Eve is in the conversation, so the refusal is 403 and not the 404 of an outsider. Cat is
    // passed as owner because Eve belongs to Elm. Bob's right goes after the loop, where he still
    // had to read the channel's picture.
    setRight(eve, "messages.view", false, cat);
    EXPECT_EQ(backend.getUrl(fromOak, eve).status, 403);
    setRight(bob, "messages.view", false);
    EXPECT_EQ(backend.getUrl(fromChannel, bob).status, 403);
}

// A project's channel is archived and brought back by each person for themselves, by the id the
// lists name it by; another company's project, a channel without messages and an id of no
// channel are absent, and archiving takes messages.send.
TEST_F(Chats, AProjectsChannelsAreArchivedByEachPersonAlone)
{
    const QString channel = u"/projects/"_s + project;
    // Both channels need a message, since one without any cannot be listed or archived; the second
    // shows that archiving the team's leaves the client's alone.
    ASSERT_EQ(say(channel, Json { { "content", "Order 14 hinges" }, { "is_internal", true } }, ann)
                  .status,
        201);
    ASSERT_EQ(say(channel, Json { { "content", "Fitting Monday" }, { "is_internal", false } }, ann)
                  .status,
        201);
    const std::string team = "project-" + project.toStdString() + "-team";
    const std::string client = "project-" + project.toStdString() + "-client";
    const QString path = u"/conversations/"_s + QString::fromStdString(team);

    const Reply archived = backend.send("POST", path + u"/archive"_s, {}, ann);
    ASSERT_EQ(archived.status, 200) << archived.bytes.toStdString();
    EXPECT_EQ(archived.data()["conversation"]["id"], team);
    EXPECT_FALSE(archived.data()["conversation"]["archived_at"].is_null());
    // The archived channel leaves both the full and the filtered list and shows up under
    // archived=1 alone, while the client channel does the opposite.
    EXPECT_TRUE(listed(team, ann).is_null());
    EXPECT_TRUE(listed(team, ann, u"?type=internal"_s).is_null());
    EXPECT_FALSE(listed(client, ann).is_null());
    EXPECT_FALSE(listed(team, ann, u"?archived=1"_s).is_null());
    EXPECT_TRUE(listed(client, ann, u"?archived=1"_s).is_null());
    EXPECT_FALSE(listed(team, bob).is_null()); // Bob keeps it

    // Restoring must undo all of it: archived_at is null again, and the channel moves from the
    // archived list back to the usual one.
    const Reply back = backend.send("POST", path + u"/unarchive"_s, {}, ann);
    ASSERT_EQ(back.status, 200) << back.bytes.toStdString();
    EXPECT_TRUE(back.data()["conversation"]["archived_at"].is_null());
    EXPECT_FALSE(listed(team, ann).is_null());
    EXPECT_TRUE(listed(team, ann, u"?archived=1"_s).is_null());

    // A project that exists in Ann's own company but has no messages, so the case using it fails
    // for that reason alone.
    const QString quiet
        = qText(backend.json("POST", u"/projects"_s, Json { { "title", "Lee bathroom" } }, ann)
                    .data()["id"]);
    struct Case {
        const char *name;
        QString id;
        QString token;
        int status;
    };
    const Case cases[] = {
        { "AnotherCompanysProject", QString::fromStdString(team), cat, 404 },
        { "ChannelWithoutMessages", u"project-"_s + quiet + u"-client"_s, ann, 404 },
        { "NoSuchProject", u"project-999999-team"_s, ann, 404 },
        { "NoSuchChannel", u"project-"_s + project + u"-office"_s, ann, 404 },
    };
    for (const Case &c : cases) {
        // Both actions must find the channel absent, so that neither of them gives away that it
        // exists.
        for (const char *action : { "/archive", "/unarchive" }) {
            const QString to = u"/conversations/"_s + c.id + QString::fromLatin1(action);
            EXPECT_EQ(backend.send("POST", to, {}, c.token).status, c.status) << c.name << action;
        }
    }
    // Bob can see this channel and has not archived it, so the 403 comes from the missing right.
    // It is taken away last, as he reads the lists above.
    setRight(bob, "messages.send", false);
    EXPECT_EQ(backend.send("POST", path + u"/archive"_s, {}, bob).status, 403);
}

} // namespace
