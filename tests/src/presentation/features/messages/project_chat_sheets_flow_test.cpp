/*
 * Drives the project and client chat sheets from opening to what the backend has stored. SetUp
 * signs in a shop owner and creates a colleague, a client and a project on a test backend, and the
 * tests build on those ids. Messages from other people go straight to the backend over HTTP, while
 * the owner's own go through the sheet's widgets. Stored results are then read back through a
 * separate login, so a passing check does not rest on what the sheet displays. The last test walks
 * both sheets through languages and widths and renders each state.
 */
#include "presentation/common/chat/bubble/message_bubble.h"
#include "presentation/common/chat/client_sheet/client_chat_sheet.h"
#include "presentation/common/chat/input/chat_input.h"
#include "presentation/common/chat/input/mention_overlay.h"
#include "presentation/common/chat/project_sheet/project_chat_sheet.h"
#include "presentation/common/chat/project_sheet/visitor_info_sheet.h"
#include "presentation/common/chat/sheet/chat_sheet_scaffold.h"
#include "presentation/common/chat/state/conversation_lists_provider.h"
#include "presentation/features/messages/conversations/conversations_screen.h"
#include "presentation/features/messages/list/conversation_tile.h"

#include "core/network/api_client.h"
#include "core/providers/http_client_provider.h"
#include "core/providers/platform_providers.h"

#include "../auth/screens/auth_screen_fixture.h"

#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/url_launcher.h"
#include "support/wait.h"

#include "ui/buttons/icon_button.h"
#include "ui/text_area.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::waitUntil;
using Json = nlohmann::ordered_json;

namespace {

// Ana's shop on the stand-in: Bruno works with her on the Moreno kitchen, whose client Ash
// writes through the portal, and a visitor of the shop's website asks about quartz tops.
class ProjectChatSheetsFlowTest : public authtest::AuthScreenTest {
protected:
    // The order matters: the plugin registry is overridden before sign-in and before a page opens,
    // the company id is read from the signed-in user, and the client is created before the project
    // that refers to it.
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        registry.add(QString::fromLatin1(plugins::names::kUrlLauncher), &launcher);
        container.overrideWithValue(pluginRegistryProvider, &std::as_const(registry));
        signInAsCompanyOwner();
        const auto &user = *container.read(authProvider).user;
        company = user.company->id;
        const auto api = container.read(apiClientProvider);
        awaitTask(api->post(u"/companies/"_s + company + u"/team/create-with-user"_s,
            Json { { "name", "Bruno Lima" }, { "email", "bruno@shop.com" },
                { "password", "long enough 1" }, { "role", "sales" } }));
        // Bruno logs in over plain HTTP, apart from the container, which stays signed in as Ana.
        // His token lets a test send messages as him while her sheet is open.
        const Json signedIn = sendToBackend("POST", u"/auth/login"_s,
            Json { { "email", "bruno@shop.com" }, { "password", "long enough 1" } }, {});
        bruno = QString::fromStdString(signedIn["data"]["token"].get<std::string>());
        const Json me = sendToBackend("GET", u"/auth/user"_s, Json::object(), bruno);
        // The id is dumped and stripped of quotes so that a JSON number and a JSON string give the
        // same text: 7 and "7" both become 7.
        brunoId = QString::fromStdString(me["data"]["user"]["id"].dump()).remove(u'"');
        client = postedId(u"/clients"_s,
            Json { { "name", "Ash Moreno" }, { "email", "ash@client.test" },
                { "phone", "+1 555 0100" } });
        project = postedId(u"/projects"_s,
            Json { { "title", "Moreno kitchen" }, { "client_id", client.toStdString() } });
    }

    // Requests a link for the client and keeps what follows its last slash, so a link ending in
    // /magic/abc gives abc. The portal message routes take that token in their path, with no
    // login.
    QString portalToken()
    {
        const Json link = awaitTask(container.read(apiClientProvider)
                                        ->post(u"/clients/"_s + client + u"/generate-magic-link"_s))
                              .data["data"];
        return QString::fromStdString(link["url"].get<std::string>()).section(u'/', -1);
    }

    // Lee writes through the website's chat.
    void visitorWrites()
    {
        // The chat widget is switched on first, and awaited, so that the setting is in place when
        // the visitor's message arrives.
        awaitTask(container.read(apiClientProvider)
                      ->put(u"/companies/"_s + company + u"/settings/chat-widget"_s,
                          Json { { "enabled", true } }));
        sendToBackend("POST", u"/chat-widget/"_s + company + u"/messages"_s,
            Json { { "content", "Do you fit quartz tops?" },
                { "visitor",
                    { { "visitor_name", "Lee" }, { "visitor_email", "lee@visitor.test" },
                        { "page_url", "https://oak.example/kitchens/quartz?utm=ad" },
                        { "referrer", "https://search.example/?q=quartz" },
                        { "locale", "en-gb" } } } },
            {});
    }

    // Finds a T inside a visible top-level window, or gives null when there is none. Visibility is
    // asked of the window and not of the T, so a sheet whose window has closed counts as gone even
    // while its object still exists. That lets the tests wait both for a sheet to appear and for
    // it to go.
    template <typename T> static T *shownSheet()
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (!top->isVisible())
                continue;
            if (auto *found = top->findChild<T *>())
                return found;
        }
        return nullptr;
    }

    // The text must match in full, and the first match wins. Bubbles that carry no message are
    // passed over, and null means the message is not drawn yet, which is why callers poll with it.
    static MessageBubble *bubbleSaying(QWidget *sheet, const QString &content)
    {
        for (auto *bubble : sheet->findChildren<MessageBubble *>()) {
            if (bubble->args().message && bubble->args().message->content == content)
                return bubble;
        }
        return nullptr;
    }

    // Sends real key events rather than setting the text, so the input reacts to each character as
    // it does for a user; the mention list depends on that. A second call adds to what is already
    // there.
    static void typeInto(ChatInput *input, const QString &text)
    {
        input->field()->textEdit()->setFocus();
        QTest::keyClicks(input->field()->textEdit(), text);
    }

    // The project's thread as the backend keeps it, read as Ana from another device.
    Json thread(bool team)
    {
        // Logs in on the first call and keeps the token, since the tests call this repeatedly
        // while polling.
        if (anaElsewhere.isEmpty()) {
            const Json signedIn = sendToBackend("POST", u"/auth/login"_s,
                Json { { "email", "ana@shop.com" }, { "password", "correct horse" } }, {});
            anaElsewhere = QString::fromStdString(signedIn["data"]["token"].get<std::string>());
        }
        // One project has two channels: is_internal=1 reads the team's messages and 0 the
        // client's. The whole answer is returned, so callers take its "data".
        return sendToBackend("GET",
            u"/projects/"_s + project + u"/messages?is_internal="_s + (team ? u"1"_s : u"0"_s),
            Json::object(), anaElsewhere);
    }

    QString company, bruno, brunoId, client, project, anaElsewhere;
    // Reports success without opening anything, so a link followed in a test starts no browser.
    // Declared before the registry that is given its address, it is destroyed after it.
    plugins::UrlLauncher launcher { [](const QUrl &) { return true; } };
    plugins::Registry registry;
};

// Follows one answer through reply, mention and send, then checks the stored message for all three
// parts: its text, the message it answers and the member it names.
TEST_F(ProjectChatSheetsFlowTest, AnAnswerWithAMentionIsStoredWithItsReferenceAndTheMember)
{
    const Json asked = sendAs(bruno, u"/projects/"_s + project + u"/messages"_s,
        Json { { "content", "Order 14 soft-close hinges?" }, { "is_internal", true } });
    // Kept as dumped JSON and later compared with another dump, so the check holds whether ids are
    // numbers or strings.
    const std::string askedId = asked["data"]["id"].dump();
    open(u"/messages"_s, QLocale(QLocale::English), QSize(1280, 720));
    ProjectChatSheet::show(container, appRouter->currentPage(),
        { .projectId = project,
            .projectName = u"Moreno kitchen"_s,
            .clientId = client,
            .clientName = u"Ash Moreno"_s });
    ProjectChatSheet *sheet = nullptr;
    // Waits for the bubble as well as the sheet, because the sheet can be up before its messages
    // are loaded.
    ASSERT_TRUE(waitUntil([&] {
        sheet = shownSheet<ProjectChatSheet>();
        return sheet && bubbleSaying(sheet, u"Order 14 soft-close hinges?"_s);
    }));
    // The row's Reply (its menu's entry: the menu itself does not open over a modal sheet on
    // the test's display).
    MessageBubble *question = bubbleSaying(sheet, u"Order 14 soft-close hinges?"_s);
    ASSERT_NE(question, nullptr);
    question->args().onReply();
    ASSERT_TRUE(waitUntil([&] { return sheet->input()->replyBanner() != nullptr; }));

    // The members must have arrived before the @ is typed; otherwise the overlay could have no one
    // to offer and the wait for one row would depend on timing.
    ASSERT_TRUE(waitUntil([&] { return sheet->input()->mentionMembers().has_value(); }));
    typeInto(sheet->input(), u"@Bru"_s);
    QListWidget *list = sheet->input()->mentionOverlay()->list();
    ASSERT_TRUE(waitUntil([&] { return list->isVisible() && list->count() == 1; }));
    // A list row is not a widget of its own, so the click goes to the viewport at the centre of
    // the row's rectangle.
    QTest::mouseClick(
        list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    // No space is typed first. Picking the row has already turned "@Bru" into "@Bruno Lima " with
    // its trailing space, which gives the stored text "@Bruno Lima ordered, 2 boxes of 7".
    typeInto(sheet->input(), u"ordered, 2 boxes of 7"_s);
    QTest::mouseClick(sheet->input()->sendButton(), Qt::LeftButton);
    // The reply banner goes away once the answer is sent, so the next message would not carry the
    // same reference.
    EXPECT_TRUE(waitUntil([&] { return sheet->input()->replyBanner() == nullptr; }));

    Json stored;
    ASSERT_TRUE(waitUntil([&] {
        const Json messages = thread(true)["data"];
        // Two messages are expected, Bruno's question and Ana's answer. Until both are stored the
        // poll goes on, and only then is the last one taken as the answer.
        if (messages.size() != 2)
            return false;
        stored = messages.back();
        return true;
    }));
    EXPECT_EQ(stored["content"], "@Bruno Lima ordered, 2 boxes of 7");
    EXPECT_EQ(stored["replied_to_id"].dump(), askedId);
    EXPECT_EQ(stored["replied_to"]["content"], "Order 14 soft-close hinges?");
    // The backend stores mentioned ids as numbers, so the text id is converted before comparing.
    // The exact array also rules out a duplicate or an extra member.
    EXPECT_EQ(stored["mentioned_user_ids"], Json::array({ brunoId.toLongLong() }));
    EXPECT_TRUE(waitUntil(
        [&] { return bubbleSaying(sheet, u"@Bruno Lima ordered, 2 boxes of 7"_s) != nullptr; }));
}

// The question comes in through the portal and the answer leaves through the client sheet. Both
// must land in the client channel and neither in the team's.
TEST_F(ProjectChatSheetsFlowTest, APortalClientsQuestionShowsAndTheAnswerGoesToTheClientChannel)
{
    sendToBackend("POST", u"/portal/magic/"_s + portalToken() + u"/messages"_s,
        Json { { "project_id", project.toStdString() },
            { "content", "Can the install be on Tuesday?" } },
        {});
    open(u"/messages"_s, QLocale(QLocale::English), QSize(500, 720));
    ClientChatSheet::show(container, appRouter->currentPage(),
        { .clientId = client, .projectId = project, .title = u"Moreno kitchen"_s });
    ClientChatSheet *sheet = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        sheet = shownSheet<ClientChatSheet>();
        return sheet && bubbleSaying(sheet, u"Can the install be on Tuesday?"_s);
    }));
    // The portal request carries no name; the sender shown is that of the client the link was made
    // for.
    EXPECT_EQ(bubbleSaying(sheet, u"Can the install be on Tuesday?"_s)->args().senderName,
        u"Ash Moreno"_s);
    typeInto(sheet->input(), u"Tuesday at 8, 2 installers"_s);
    QTest::mouseClick(sheet->input()->sendButton(), Qt::LeftButton);
    Json stored;
    ASSERT_TRUE(waitUntil([&] {
        const Json messages = thread(false)["data"];
        if (messages.size() != 2)
            return false;
        stored = messages.back();
        return true;
    }));
    EXPECT_EQ(stored["content"], "Tuesday at 8, 2 installers");
    EXPECT_EQ(stored["is_internal"], false);
    // An empty team channel proves that the answer was not also filed as an internal message.
    EXPECT_TRUE(thread(true)["data"].empty());

    // View Client closes the sheet and opens the client's page.
    auto *viewClient = sheet->findChild<QWidget *>(u"chatViewClient"_s);
    ASSERT_NE(viewClient, nullptr);
    // The named widget wraps the button, so the click is aimed at the button inside it.
    QTest::mouseClick(viewClient->findChild<QAbstractButton *>(), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return location() == u"/clients/detail/"_s + client; }))
        << location().toStdString();
    EXPECT_TRUE(waitUntil([] { return shownSheet<ClientChatSheet>() == nullptr; }));
}

// The website's chat is listed under Live Chat on a narrow window; its sheet carries the
// visitor's chips and details.
TEST_F(ProjectChatSheetsFlowTest, AVisitorsChatOpensWithTheVisitorStrip)
{
    // The visitor writes before the page opens, so the chat is already there when the lists are
    // first loaded.
    visitorWrites();
    open(u"/messages"_s, QLocale(QLocale::English), QSize(500, 720));
    QTest::mouseClick(find<QAbstractButton>("conversationsTab_3"), Qt::LeftButton);
    ConversationTile *tile = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        // Tiles of other tabs may exist while hidden, so only a visible one shows that the chosen
        // tab has its chat.
        for (auto *shown : window->findChildren<ConversationTile *>()) {
            if (shown->isVisible())
                tile = shown;
        }
        return tile != nullptr;
    }));
    // A list that has not loaded or has failed reads as empty here, and the size check then stops
    // the test before first() is called on it.
    const QList<Conversation> live = container.read(liveChatConversationsProvider).valueOr({});
    ASSERT_EQ(live.size(), 1);
    const Conversation &chat = live.first();
    EXPECT_EQ(chat.source, ConversationSource::WidgetChat);
    // The shop keeps the visitor's request as a lead project, whose team talks about it here.
    ProjectChatSheet::show(container, appRouter->currentPage(),
        { .projectId = project,
            .projectName = u"Quartz tops for Lee"_s,
            .projectStage = u"lead"_s,
            .clientEmail = chat.visitorEmail(),
            .conversationSource = chat.source,
            .visitorMetadata = chat.visitorMetadata });
    ProjectChatSheet *sheet = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (sheet = shownSheet<ProjectChatSheet>()) != nullptr; }));
    auto *strip = sheet->findChild<QWidget *>(u"visitorStrip"_s);
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->isVisible());
    // The chips rest on what visitorWrites sent: the email and page address pass through the
    // backend into the conversation, and from there into the sheet's arguments.
    EXPECT_NE(strip->findChild<QWidget *>(u"visitorEmailChip"_s), nullptr);
    EXPECT_NE(strip->findChild<QWidget *>(u"visitorPageChip"_s), nullptr);
    QTest::mouseClick(
        sheet->findChild<QAbstractButton *>(u"projectChatVisitorInfo"_s), Qt::LeftButton);
    VisitorInfoSheet *info = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (info = shownSheet<VisitorInfoSheet>()) != nullptr; }));
    QStringList values;
    for (auto *value : info->findChildren<QLabel *>(u"visitorInfoValue"_s))
        values.append(value->text());
    // The referrer must appear in full as one value, query included, exactly as the visitor's
    // message gave it.
    EXPECT_TRUE(values.contains(u"https://search.example/?q=quartz"_s))
        << values.join(u", "_s).toStdString();
}

// Both sheets in each language, light and dark, wide and narrow: the website chat's strip and
// visitor details, and a deleted project's read-only bar; every text on them can be read.
TEST_F(ProjectChatSheetsFlowTest, AreDrawnInEachLanguageAtEachWidth)
{
    // Each channel gets a message beforehand, because the waits below look for the "list" state in
    // both the team and the client sheet.
    sendAs(bruno, u"/projects/"_s + project + u"/messages"_s,
        Json { { "content", "Do you fit quartz tops? 3 cm, 2 slabs" }, { "is_internal", true } });
    sendToBackend("POST", u"/portal/magic/"_s + portalToken() + u"/messages"_s,
        Json { { "project_id", project.toStdString() },
            { "content", "Can the install be on Tuesday?" } },
        {});
    // Built by hand rather than read from a conversation, so that the strip and the details have
    // every one of these fields to draw in each round.
    const OpaqueJson metadata(Json { { "page_url", "https://oak.example/kitchens/quartz?utm=ad" },
        { "referrer", "https://search.example/?q=quartz" }, { "ip", "203.0.113.9" },
        { "locale", "en-gb" }, { "user_agent", "Firefox/121.0" } });
    for (const auto &[language, locale] : { std::pair { "en", QLocale(QLocale::English) },
             { "pt-BR", QLocale(QLocale::Portuguese, QLocale::Brazil) },
             { "es", QLocale(QLocale::Spanish) } }) {
        // Three languages at two widths make six rounds, each rendering four states under its own
        // name, for example chat-sheets-pt-BR-500-team.
        for (const int width : { 1280, 500 }) {
            const QString name
                = u"chat-sheets-%1-%2"_s.arg(QString::fromLatin1(language)).arg(width);
            open(u"/messages"_s, locale, QSize(width, 720));
            ProjectChatSheet::show(container, appRouter->currentPage(),
                { .projectId = project,
                    .projectName = u"Moreno kitchen"_s,
                    .projectCode = u"PRJ-0042"_s,
                    .projectStage = u"production"_s,
                    .clientId = client,
                    .clientName = u"Ash Moreno"_s,
                    .clientEmail = u"ash@client.test"_s,
                    .clientPhone = u"+1 555 0100"_s,
                    .conversationSource = ConversationSource::WidgetChat,
                    .isOverdue = true,
                    .visitorMetadata = metadata });
            ProjectChatSheet *team = nullptr;
            // The sheet is rendered only once its message list is showing, so a picture never
            // catches it still loading.
            ASSERT_TRUE(waitUntil([&] {
                team = shownSheet<ProjectChatSheet>();
                return team && team->scaffold()->shownState() == u"list"_s;
            }));
            render(name + u"-team"_s, team->window());
            QTest::mouseClick(
                team->findChild<QAbstractButton *>(u"projectChatVisitorInfo"_s), Qt::LeftButton);
            VisitorInfoSheet *info = nullptr;
            ASSERT_TRUE(
                waitUntil([&] { return (info = shownSheet<VisitorInfoSheet>()) != nullptr; }));
            render(name + u"-visitor"_s, info->window());
            // The details are closed before the team sheet they were opened from.
            info->window()->close();
            team->window()->close();
            // The old sheet has to be gone before the next round, or shownSheet could return it in
            // place of the new one and the wrong language or width would be rendered.
            ASSERT_TRUE(waitUntil([] { return shownSheet<ProjectChatSheet>() == nullptr; }));

            // The same client thread is drawn twice, first open for writing and then as a deleted
            // project's, with only that flag and the picture's name changing.
            for (const bool deleted : { false, true }) {
                ClientChatSheet::show(container, appRouter->currentPage(),
                    { .clientId = client,
                        .isProjectDeleted = deleted,
                        .projectCode = u"PRJ-0042"_s,
                        .projectId = project,
                        .title = u"Moreno kitchen"_s });
                ClientChatSheet *clientSheet = nullptr;
                ASSERT_TRUE(waitUntil([&] {
                    clientSheet = shownSheet<ClientChatSheet>();
                    return clientSheet && clientSheet->scaffold()->shownState() == u"list"_s;
                }));
                render(
                    name + (deleted ? u"-client-deleted"_s : u"-client"_s), clientSheet->window());
                clientSheet->window()->close();
                ASSERT_TRUE(waitUntil([] { return shownSheet<ClientChatSheet>() == nullptr; }));
            }
        }
    }
}

} // namespace
