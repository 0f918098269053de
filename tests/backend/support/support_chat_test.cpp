#include "support_stand_in.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace supportchattest {

using supporttest::Json;
using supporttest::Reply;
using supporttest::SupportStandIn;
using supporttest::textId;

class SupportChat : public testing::Test {
protected:
    SupportStandIn stand;

    // Asking for a concierge conversation starts one if none is open, and gives the open one again
    // otherwise. For the kind "human" it starts nothing, and the session comes back null.
    Json openChat(const QString &token, const QString &kind = u"concierge"_s)
    {
        const Reply reply = stand.get(u"/support/chat/session?kind="_s + kind, token);
        EXPECT_EQ(reply.status, 200) << reply.bytes.toStdString();
        return reply.data();
    }
    // Gives the whole reply and checks no status, since some tests expect a refusal.
    Reply say(
        const QString &token, const std::string &content, const std::string &kind = "concierge")
    {
        return stand.send("POST", u"/support/chat/messages"_s,
            Json { { "content", content }, { "kind", kind } }, token);
    }
    // Without `after` the whole conversation comes back; with it, only the messages later than the
    // one it names. A caller that passes its own message's id therefore gets just the answers to
    // it.
    Json poll(const QString &token, const QString &session, const QString &after = {},
        const QString &kind = u"concierge"_s)
    {
        QString path = u"/support/chat/messages?kind="_s + kind + u"&session_id="_s + session;
        if (!after.isEmpty())
            path += u"&after="_s + after;
        const Reply reply = stand.get(path, token);
        EXPECT_EQ(reply.status, 200) << reply.bytes.toStdString();
        return reply.data();
    }
    // Says `content` and lets the assistant's answer come; gives the answer.
    Json answerTo(const QString &token, const std::string &content)
    {
        const Reply sent = say(token, content);
        EXPECT_EQ(sent.status, 201) << sent.bytes.toStdString();
        // Longer than an answer takes: the streaming test below finds it complete after 1500 ms.
        stand.advance(2000);
        // The cursor is the message just sent, so exactly one message, the answer, may follow it.
        const Json after
            = poll(token, textId(sent.data()["session"]), textId(sent.data()["message"]));
        EXPECT_EQ(after["messages"].size(), 1u) << after.dump();
        return after["messages"].empty() ? Json() : after["messages"].back();
    }
};

// The assistant's message is there at once, streaming and empty, and complete only once its
// time has come on the stand-in's clock.
TEST_F(SupportChat, TheAnswerStreamsFirstAndIsCompleteWhenItsTimeHasCome)
{
    const Json opened = openChat(stand.owner);
    const QString session = textId(opened["session"]);
    EXPECT_TRUE(opened["messages"].empty());

    const Reply sent = say(stand.owner, "What can you do?");
    ASSERT_EQ(sent.status, 201) << sent.bytes.toStdString();
    EXPECT_EQ(textId(sent.data()["session"]), session) << "one open conversation";
    EXPECT_EQ(sent.data()["message"]["role"], "user");
    EXPECT_TRUE(sent.data()["session"]["ai_enabled"].get<bool>());
    const QString asked = textId(sent.data()["message"]);

    // At 1000 ms the answer exists but is still unfinished; the 500 ms added further down bring
    // the clock to 1500, where it is complete. A change to the answer's delay has to keep it
    // between these two, or both advances need changing.
    stand.advance(1000);
    const Json streaming = poll(stand.owner, session, asked);
    ASSERT_EQ(streaming["messages"].size(), 1u) << streaming.dump();
    EXPECT_EQ(streaming["messages"][0]["role"], "assistant");
    EXPECT_TRUE(streaming["messages"][0]["is_streaming"].get<bool>());
    EXPECT_EQ(streaming["messages"][0]["content"], "");

    stand.advance(500);
    const Json complete = poll(stand.owner, session, asked);
    ASSERT_EQ(complete["messages"].size(), 1u);
    const Json answer = complete["messages"][0];
    // The answer is finished in place under the id it had while streaming, and is still found
    // after the same cursor. A client that moved its cursor on to the unfinished message would not
    // be given the finished text.
    EXPECT_EQ(answer["id"], streaming["messages"][0]["id"]) << "the same message, completed";
    EXPECT_FALSE(answer["is_streaming"].get<bool>());
    EXPECT_TRUE(answer["is_ai_generated"].get<bool>());
    EXPECT_NE(answer["content"].get<std::string>().find("- **"), std::string::npos);
    EXPECT_EQ(complete["session"]["ai_response_count"], 1);

    // Nothing comes after the answer, and without a cursor the conversation holds two messages,
    // the question and the answer. The polls themselves have added none.
    EXPECT_TRUE(poll(stand.owner, session, textId(answer))["messages"].empty());
    EXPECT_EQ(poll(stand.owner, session)["messages"].size(), 2u);
}

// The route and the label are read only when a tool is named, so they may be null along with it.
struct ScriptedCase {
    const char *name;
    const char *said;
    const char *tool; // the tool call's name, or null for none
    const char *route;
    const char *label;
    const char *inContent; // a piece of the answer's text
};

// The fixture is already a testing::Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class ScriptedAnswers : public SupportChat, public testing::WithParamInterface<ScriptedCase> { };

TEST_P(ScriptedAnswers, AnswerTheSetPhrasesInAnyCase)
{
    const ScriptedCase &c = GetParam();
    openChat(stand.owner);
    const Json answer = answerTo(stand.owner, c.said);
    EXPECT_NE(answer["content"].get<std::string>().find(c.inContent), std::string::npos)
        << answer.dump();
    // A plain answer has a null tool call. Returning here also keeps the null pointers of the case
    // out of the comparisons below.
    if (!c.tool) {
        EXPECT_TRUE(answer["tool_call"].is_null()) << answer.dump();
        return;
    }
    // An answer that has just come carries its tool call as a single object. The replies to a
    // confirmed, cancelled or expired proposal carry a list instead, as the tests below read it.
    EXPECT_EQ(answer["tool_call"]["name"], c.tool);
    EXPECT_EQ(answer["tool_call"]["metadata"]["route"], c.route);
    EXPECT_EQ(answer["tool_call"]["metadata"]["label"], c.label);
}

// The cases cover spaces around the phrase, capitals with an accent, an article before the
// screen's name and a mark after it. The label follows the language of the phrase while the route
// stays the same: "open calendar" gives Calendar and "ABRIR CALENDÁRIO" gives Calendário, both
// with /calendar. "open the garage" begins like a command but names no known screen, so it gets a
// plain answer.
INSTANTIATE_TEST_SUITE_P(Cases, ScriptedAnswers,
    testing::Values(ScriptedCase { "OpenCalendar", "open calendar", "open_app_screen", "/calendar",
                        "Calendar", "Calendar" },
        ScriptedCase { "AbrirCalendarioInCapitals", "  ABRIR CALENDÁRIO ", "open_app_screen",
            "/calendar", "Calendário", "Calendário" },
        ScriptedCase { "AbrirFacturas", "Abrir las facturas", "open_app_screen", "/invoices",
            "Facturas", "Facturas" },
        ScriptedCase { "HelpAsMarkdown", "Help!", nullptr, nullptr, nullptr, "](https://" },
        ScriptedCase {
            "AjudaAsMarkdown", "ajuda", nullptr, nullptr, nullptr, "**Abrir uma tela**" },
        ScriptedCase { "AyudaAsMarkdown", "AYUDA", nullptr, nullptr, nullptr, "- **" },
        ScriptedCase { "AnUnknownScreenIsAPlainAnswer", "open the garage", nullptr, nullptr,
            nullptr, "support ticket" },
        ScriptedCase { "AnythingElse", "How do deposits work on a quote?", nullptr, nullptr,
            nullptr, "quotes, orders and invoices" }),
    [](const auto &info) { return std::string(info.param.name); });

// The answer to "new client ..." proposes the client; only the user's confirmation makes it.
TEST_F(SupportChat, AConfirmedProposalMakesTheClientInTheCallersCompany)
{
    openChat(stand.owner);
    const Json proposal = answerTo(stand.owner, "New client Conceição Álvares");
    const Json metadata = proposal["tool_call"]["metadata"];
    ASSERT_EQ(metadata["action"], "pending_confirmation") << proposal.dump();
    EXPECT_EQ(metadata["status"], "pending");
    EXPECT_EQ(metadata["details"][0]["value"], "Conceição Álvares");
    const QDateTime expires = QDateTime::fromString(
        QString::fromStdString(metadata["expires_at"].get<std::string>()), Qt::ISODateWithMs);
    EXPECT_EQ(SupportStandIn::startTime().addMSecs(stand.elapsed).secsTo(expires), 5 * 60);
    // The proposal is settled by this id, which is not the id of the message that carries it.
    const QString action = QString::fromStdString(metadata["pending_action_id"].get<std::string>());
    EXPECT_EQ(stand.get(u"/clients?search=Concei"_s, stand.owner).data().size(), 0u)
        << "nothing is made before the confirmation";

    const Reply confirmed = stand.send(
        "POST", u"/support/chat/actions/"_s + action + u"/confirm"_s, Json::object(), stand.owner);
    ASSERT_EQ(confirmed.status, 200) << confirmed.bytes.toStdString();
    const Json calls = confirmed.data()["message"]["tool_call"];
    // After the confirmation the message lists two calls: the proposal itself, now executed, and
    // the creation it led to.
    ASSERT_EQ(calls.size(), 2u) << calls.dump();
    EXPECT_EQ(calls[0]["metadata"]["status"], "executed");
    EXPECT_EQ(calls[1]["name"], "create_client");
    EXPECT_EQ(calls[1]["metadata"]["action"], "client_created");
    const std::string client = calls[1]["metadata"]["client_id"].get<std::string>();
    EXPECT_EQ(calls[1]["metadata"]["route"], "/clients/detail/" + client);

    // Read through the ordinary clients path, which shows that the client is a stored record of
    // the caller's company and not only a claim in the chat's message.
    const Reply made = stand.get(u"/clients/"_s + QString::fromStdString(client), stand.owner);
    ASSERT_EQ(made.status, 200);
    EXPECT_EQ(made.data()["name"], "Conceição Álvares");
    EXPECT_EQ(made.data()["company_id"], stand.backend.companyId(stand.owner).toStdString());

    // Settled once: a second confirmation, or a cancel, makes nothing and shows how it stands.
    for (const char *step : { "/confirm", "/cancel" }) {
        const Reply again
            = stand.send("POST", u"/support/chat/actions/"_s + action + QString::fromLatin1(step),
                Json::object(), stand.owner);
        EXPECT_EQ(again.status, 422) << step;
        // The refusal still carries the message under "data", so the application can show the
        // proposal's true state without asking again.
        EXPECT_EQ(again.json["data"]["message"]["tool_call"][0]["metadata"]["status"], "executed");
    }
    // One client, not two or three: neither the second confirmation nor the cancel made or removed
    // anything.
    EXPECT_EQ(stand.get(u"/clients?search=Concei"_s, stand.owner).data().size(), 1u);
}

// Two proposals in one conversation end differently, the first by a cancel and the second by time.
// Each is asked for in another language, so those phrases are covered as well.
TEST_F(SupportChat, AProposalExpiresOrIsCancelledWithoutAClient)
{
    openChat(stand.owner);
    // Takes the answer as answerTo gives it, while its tool call is still a single object; it
    // would not fit the list of a settled proposal.
    const auto actionOf = [](const Json &answer) {
        return QString::fromStdString(
            answer["tool_call"]["metadata"]["pending_action_id"].get<std::string>());
    };
    const QString cancelled = actionOf(answerTo(stand.owner, "novo cliente Marcenaria Ipê"));
    const Reply cancel = stand.send("POST", u"/support/chat/actions/"_s + cancelled + u"/cancel"_s,
        Json::object(), stand.owner);
    ASSERT_EQ(cancel.status, 200) << cancel.bytes.toStdString();
    EXPECT_EQ(cancel.data()["message"]["tool_call"][0]["metadata"]["status"], "cancelled");

    const Json proposal = answerTo(stand.owner, "nuevo cliente Ebanistería Núñez");
    const QString expired = actionOf(proposal);
    // 300,001 ms, one more than the five minutes a proposal stays open.
    stand.advance(5 * 60 * 1000 + 1);
    const Reply late = stand.send(
        "POST", u"/support/chat/actions/"_s + expired + u"/confirm"_s, Json::object(), stand.owner);
    EXPECT_EQ(late.status, 422) << late.bytes.toStdString();
    // The late confirmation is refused, and its reply already shows the proposal as expired.
    EXPECT_EQ(late.json["data"]["message"]["tool_call"][0]["metadata"]["status"], "expired");
    // The expiry is kept: the conversation shows it.
    const Json messages = poll(stand.owner, textId(openChat(stand.owner)["session"]));
    // Opening the chat again gives the same conversation, since it was not reset, and the expired
    // proposal is its last message.
    EXPECT_EQ(messages["messages"].back()["tool_call"][0]["metadata"]["status"], "expired");

    EXPECT_EQ(stand.get(u"/clients?search=Ipê"_s, stand.owner).data().size(), 0u);
    EXPECT_EQ(stand.get(u"/clients?search=Núñez"_s, stand.owner).data().size(), 0u);
}

// Confirming makes the client as the user would: without the right to create clients it is
// refused, and the proposal stays open for someone who may.
TEST_F(SupportChat, ConfirmingNeedsTheRightToCreateClients)
{
    // A member may chat and be given a proposal; the right to create clients is asked for only at
    // the confirmation.
    const QString member = stand.backend.memberOf(stand.owner, u"rui@oak.test"_s, u"member"_s);
    openChat(member);
    const Json proposal = answerTo(member, "new client Walnut & Co");
    const QString action = QString::fromStdString(
        proposal["tool_call"]["metadata"]["pending_action_id"].get<std::string>());
    const Reply refused = stand.send(
        "POST", u"/support/chat/actions/"_s + action + u"/confirm"_s, Json::object(), member);
    EXPECT_EQ(refused.status, 403) << refused.bytes.toStdString();
    // Searched with the owner's token, so that the zero does not depend on which clients a member
    // may see.
    EXPECT_EQ(stand.get(u"/clients?search=Walnut"_s, stand.owner).data().size(), 0u);
    const Json messages = poll(member, textId(openChat(member)["session"]));
    // Still a single object and not a list, because the refused confirmation has not settled the
    // proposal.
    EXPECT_EQ(messages["messages"].back()["tool_call"]["metadata"]["status"], "pending");
}

// Another user's or another company's conversation and proposals are not found.
TEST_F(SupportChat, OnlyTheUsersOwnConversationIsFound)
{
    const Json mine = openChat(stand.owner);
    const QString session = textId(mine["session"]);
    const Json proposal = answerTo(stand.owner, "new client Ana Souza");
    const QString action = QString::fromStdString(
        proposal["tool_call"]["metadata"]["pending_action_id"].get<std::string>());

    // The colleague is an admin of the same company and the stranger owns another one. Neither a
    // shared company nor a high role opens someone else's conversation.
    const QString colleague = stand.backend.memberOf(stand.owner, u"bia@oak.test"_s, u"admin"_s);
    const QString stranger = stand.backend.ownerWithCompany(u"lia@elm.test"_s, u"Elm Joinery"_s);
    for (const QString &other : { colleague, stranger }) {
        // The answer is 404 and not 403, the same as for a conversation that does not exist.
        EXPECT_EQ(stand.get(u"/support/chat/session?kind=concierge&session_id="_s + session, other)
                      .status,
            404);
        EXPECT_EQ(stand.get(u"/support/chat/messages?kind=concierge&session_id="_s + session, other)
                      .status,
            404);
        // The writes are tried as well as the reads: the id of a session or of a proposal gives no
        // hold on it to anyone but its user.
        for (const QString &path : { u"/support/chat/sessions/"_s + session + u"/reset"_s,
                 u"/support/chat/actions/"_s + action + u"/confirm"_s,
                 u"/support/chat/actions/"_s + action + u"/cancel"_s }) {
            EXPECT_EQ(stand.send("POST", path, Json::object(), other).status, 404)
                << path.toStdString();
        }
        EXPECT_NE(textId(openChat(other)["session"]), session) << "a conversation of its own";
    }
    // After all the attempts no client was made, and the owner's conversation still holds just the
    // request and the proposal.
    EXPECT_EQ(stand.get(u"/clients?search=Souza"_s, stand.owner).data().size(), 0u);
    EXPECT_EQ(poll(stand.owner, session)["messages"].size(), 2u);
}

TEST_F(SupportChat, AResetConversationGivesWayToANewOne)
{
    const QString first = textId(openChat(stand.owner)["session"]);
    answerTo(stand.owner, "help");
    const Reply reset = stand.send(
        "POST", u"/support/chat/sessions/"_s + first + u"/reset"_s, Json::object(), stand.owner);
    ASSERT_EQ(reset.status, 200) << reset.bytes.toStdString();
    // The reply to the reset already carries the conversation that takes over, so no further
    // request is needed to learn its id.
    const QString next = textId(reset.data()["session"]);
    EXPECT_NE(next, first);
    // Asked for by the old id, as the application does after a reset, the new one answers.
    const Json reopened
        = stand.get(u"/support/chat/session?kind=concierge&session_id="_s + first, stand.owner)
              .data();
    EXPECT_EQ(textId(reopened["session"]), next);
    EXPECT_TRUE(reopened["messages"].empty());
    // The two paths treat the old id differently. The session path leads on to the new
    // conversation, while the messages path still shows the old one, now with the time it was
    // archived.
    EXPECT_FALSE(poll(stand.owner, first)["session"]["archived_at"].is_null());
}

// A live chat has no assistant; the staff answer through the operators' path alone, and the
// user's poll shows the answer with the agent's name.
TEST_F(SupportChat, TheStaffAnswerALiveChatThroughTheOperatorsPath)
{
    // A live chat has to be started on purpose. Until then opening it gives no session, and a
    // message to it is refused.
    EXPECT_TRUE(openChat(stand.owner, u"human"_s)["session"].is_null()) << "none started";
    EXPECT_EQ(say(stand.owner, "Anyone there?", "human").status, 422) << "not started";

    const Reply started
        = stand.send("POST", u"/support/chat/human/start"_s, Json::object(), stand.owner);
    ASSERT_EQ(started.status, 200) << started.bytes.toStdString();
    const Json chat = started.data()["session"];
    const QString session = textId(chat);
    EXPECT_FALSE(chat["ai_enabled"].get<bool>());
    // The chat begins with a system message, so the conversation is not empty before the user has
    // written.
    EXPECT_EQ(started.data()["messages"][0]["role"], "system");

    const Reply said = say(stand.owner, "The PDF shows the wrong tax rate.", "human");
    ASSERT_EQ(said.status, 201);
    // A full minute, far beyond the 1500 ms after which the assistant's answer was complete, so an
    // empty poll means that none is coming.
    stand.advance(60 * 1000);
    const QString cursor = textId(said.data()["message"]);
    EXPECT_TRUE(poll(stand.owner, session, cursor, u"human"_s)["messages"].empty())
        << "no assistant answers here";

    const QString staffPath = u"/support/chat/sessions/"_s + session + u"/staff-reply"_s;
    const Json reply { { "content", "Checking your tax settings now." },
        { "agent_name", "Marta" } };
    // The very reply that the operator's token gets through below is refused with the owner's, so
    // what counts is who sends it and not what it says.
    EXPECT_EQ(stand.send("POST", staffPath, reply, stand.owner).status, 403) << "a member";
    // Sent with the operator's token, so the refusal is of the body and not of the sender.
    EXPECT_EQ(stand
                  .send("POST", staffPath, Json { { "content", "x" }, { "mood", "calm" } },
                      stand.operatorToken)
                  .status,
        422);
    ASSERT_EQ(stand.send("POST", staffPath, reply, stand.operatorToken).status, 201);

    // The cursor is still the user's own message. One message after it means that the two refused
    // attempts left nothing behind.
    const Json polled = poll(stand.owner, session, cursor, u"human"_s);
    ASSERT_EQ(polled["messages"].size(), 1u);
    EXPECT_EQ(polled["messages"][0]["content"], "Checking your tax settings now.");
    EXPECT_FALSE(polled["messages"][0]["is_ai_generated"].get<bool>());
    EXPECT_EQ(polled["session"]["agent_name"], "Marta");
    // The staff's reply changes the session too: it now carries the agent's name and is marked as
    // taken over.
    EXPECT_TRUE(polled["session"]["assumed_by_admin"].get<bool>());

    // The path takes no session id; it ends the live chat the caller has open.
    ASSERT_EQ(
        stand.send("POST", u"/support/chat/human/end"_s, Json::object(), stand.owner).status, 200);
    // An ended live chat can still be read by its id, with the time it was archived, but it takes
    // no more replies from the staff. Ending it a second time is refused, as there is no open one
    // left.
    const Json ended
        = stand.get(u"/support/chat/session?kind=human&session_id="_s + session, stand.owner)
              .data();
    EXPECT_EQ(textId(ended["session"]), session);
    EXPECT_FALSE(ended["session"]["archived_at"].is_null());
    EXPECT_EQ(stand.send("POST", staffPath, reply, stand.operatorToken).status, 422);
    EXPECT_EQ(
        stand.send("POST", u"/support/chat/human/end"_s, Json::object(), stand.owner).status, 422);
}

// Where the bytes contain zeros the cases give QByteArray a length, because a literal without one
// is taken only up to its first zero.
struct PictureCase {
    const char *name;
    QByteArray bytes;
    const char *fileName;
    const char *declaredType;
    const char *storedType; // null: refused
};

class ChatPictures : public SupportChat, public testing::WithParamInterface<PictureCase> { };

// A picture is judged by its bytes, never by its name or the type its sender declared.
TEST_P(ChatPictures, AreJudgedByTheirBytes)
{
    const PictureCase &c = GetParam();
    openChat(stand.owner);
    // The name and the type sent here may contradict the bytes; that is what several of the cases
    // are about.
    const Reply uploaded = stand.backend.form(u"/support/chat/attachments"_s,
        { { u"kind"_s, u"concierge"_s } },
        { { u"file"_s, QString::fromLatin1(c.fileName), c.declaredType, c.bytes } }, stand.owner);
    if (!c.storedType) {
        EXPECT_EQ(uploaded.status, 422) << uploaded.bytes.toStdString();
        return;
    }
    ASSERT_EQ(uploaded.status, 201) << uploaded.bytes.toStdString();
    // For "JpegNamedAsText" this is image/jpeg, though the file was sent as notes.txt with the
    // type text/plain.
    EXPECT_EQ(uploaded.data()["mime"], c.storedType);
    const Json attachment = uploaded.data();
    // The message refers to the picture by the path that the upload returned. It names no kind and
    // is taken all the same.
    const Reply sent = stand.send("POST", u"/support/chat/messages"_s,
        Json { { "content", "See the picture" },
            { "attachments",
                Json::array({ Json { { "path", attachment["path"] }, { "mime", attachment["mime"] },
                    { "size", attachment["size"] } } }) } },
        stand.owner);
    ASSERT_EQ(sent.status, 201) << sent.bytes.toStdString();
    const Json shown = sent.data()["message"]["attachments"][0];
    EXPECT_EQ(shown["url"], attachment["url"]);
    // The picture is fetched from the address shown in the message, and has to come back byte for
    // byte as it was sent.
    EXPECT_EQ(
        stand.backend.getUrl(QString::fromStdString(shown["url"].get<std::string>()), stand.owner)
            .bytes,
        c.bytes);
}

// The refused cases carry a picture's name and a picture's type on text, on a PDF and on nothing
// at all; the empty file is refused like the others.
INSTANTIATE_TEST_SUITE_P(Cases, ChatPictures,
    testing::Values(PictureCase { "Png", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
                        "shot.png", "image/png", "image/png" },
        PictureCase { "JpegNamedAsText", QByteArray("\xff\xd8\xff\xe0\0\x10JFIF", 10), "notes.txt",
            "text/plain", "image/jpeg" },
        PictureCase {
            "Gif", QByteArray("GIF89a\x01\0\x01\0"), "spinner.gif", "image/gif", "image/gif" },
        PictureCase { "WebP", QByteArray("RIFF\x24\0\0\0WEBPVP8 ", 16), "cabinet.webp",
            "image/webp", "image/webp" },
        PictureCase { "TextNamedAsPng", QByteArray("<script>alert(1)</script>"), "x.png",
            "image/png", nullptr },
        PictureCase {
            "PdfDeclaredAsPicture", QByteArray("%PDF-1.7\n"), "quote.jpg", "image/jpeg", nullptr },
        PictureCase { "Empty", QByteArray(), "empty.png", "image/png", nullptr }),
    [](const auto &info) { return std::string(info.param.name); });

// A message names only pictures uploaded to the chat by the company.
TEST_F(SupportChat, AMessageTakesOnlyPicturesUploadedToTheChat)
{
    openChat(stand.owner);
    // A picture like those the chat takes, stored by the same user but through the general upload.
    // Its path is real, so a refusal below comes from where it was uploaded.
    const Reply elsewhere = stand.backend.form(u"/storage/upload"_s, {},
        { { u"file"_s, u"plan.png"_s, "image/png", QByteArray("\x89PNG\r\n\x1a\nxx", 10) } },
        stand.owner);
    ASSERT_EQ(elsewhere.status, 201) << elsewhere.bytes.toStdString();
    // In turn a path that climbs out of the uploads folder, the real file stored elsewhere, and a
    // path in the chat's folder that no upload here has returned.
    for (const Json &path : { Json("uploads/../../backend.sqlite3"), elsewhere.json["path"],
             Json("support_chat/0123456789abcdef0123456789abcdef.png") }) {
        const Reply sent = stand.send("POST", u"/support/chat/messages"_s,
            Json { { "content", "look" },
                { "attachments", Json::array({ Json { { "path", path } } }) } },
            stand.owner);
        EXPECT_EQ(sent.status, 422) << path.dump();
    }
    // An unknown kind, a text of nothing but spaces and a member the path does not know are each
    // refused, although the rest of the body is in order.
    for (const Json &body : { Json { { "content", "hi" }, { "kind", "robot" } },
             Json { { "content", "  " } }, Json { { "content", "hi" }, { "urgent", true } } }) {
        EXPECT_EQ(stand.send("POST", u"/support/chat/messages"_s, body, stand.owner).status, 422)
            << body.dump();
    }
    // Reading checks the kind as well: an unknown one is refused rather than taken for the
    // concierge's.
    EXPECT_EQ(stand.get(u"/support/chat/session?kind=robot"_s, stand.owner).status, 422);
}

} // namespace supportchattest
