/*
 * Clicks through the conversations screen against canned backend replies and checks which chat
 * each kind of conversation opens. On a narrow window the click must hand a request to the
 * recording ChatSheets; on a wide one it must put a chat widget beside the list. JSON builders
 * describe the conversations, request constants say what has to come out of them, and the fixture
 * sets up replies and recorder before a screen is made. The last test needs no window and checks
 * how a newly started team chat is titled.
 */
#include "l10n/localization_scope.h"
#include "presentation/common/chat/client_sheet/client_chat_sheet.h"
#include "presentation/common/chat/conversation_sheet/conversation_chat_sheet.h"
#include "presentation/common/chat/project_sheet/project_chat_sheet.h"
#include "presentation/common/navigation/chat_sheets_provider.h"
#include "presentation/features/messages/conversations/conversations_screen.h"
#include "presentation/features/messages/list/conversation_tile.h"
#include "presentation/features/messages/new_conversation/new_team_conversation_sheet.h"

#include "../../common/chat/chat_state_fixture.h"
#include "../../common/navigation/recording_chat_sheets.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <variant>

namespace chatstatetest {
namespace {

using testsupport::waitUntil;

// Marta's shop: the install crew's group, Bruno's one-to-one chat, the Moreno kitchen's project
// chat (its last message a team note) and a message from the Elm shop, which has no person on it.
Json crewGroup()
{
    // Whatever is set here returns in kCrewChat: name as title, avatar_url as picture, created_by,
    // and the participants in the same order. Change both together.
    Json group = conversationJson(u"g1"_s, "group", messageJson(u"m1"_s), 2);
    group["name"] = "Install crew";
    group["avatar_url"] = "https://cdn.test/crew.png";
    group["created_by"] = "12";
    group["participants"] = Json::array({ { { "id", "7" }, { "name", "Marta Lopes" } },
        { { "id", "12" }, { "name", "Bruno Lima" } } });
    return group;
}

Json brunoChat()
{
    Json chat = conversationJson(u"d1"_s, "internal", messageJson(u"m2"_s), 1);
    // Person and company are both present, so the expected "Bruno Lima" proves that the person
    // wins over "Oak Kitchens", for the picture as well.
    chat["other_user"]
        = { { "id", "12" }, { "name", "Bruno Lima" }, { "avatar", "https://cdn.test/bruno.png" } };
    chat["other_company"]
        = { { "id", "3" }, { "name", "Oak Kitchens" }, { "logo", "https://cdn.test/oak.png" } };
    return chat;
}

Json kitchenChat()
{
    Json note = messageJson(u"m3"_s);
    // Decides the outcome on the first tab: an internal last message makes the project chat open
    // for the team, and without it the client's chat would be expected.
    note["is_internal"] = true;
    Json chat = conversationJson(u"p1"_s, "project", note, 3);
    chat["project_id"] = "41";
    // The client has a name and a display_name that differ; kKitchenTeam expects the second, "Ash
    // M.".
    chat["project"] = { { "id", "41" }, { "title", "Moreno kitchen" }, { "code", "K-41" },
        { "stage", "production" }, { "stage_label", "In production" }, { "is_overdue", true },
        { "client",
            { { "id", "cl3" }, { "name", "Ash Moreno" }, { "display_name", "Ash M." },
                { "email", "ash@client.test" }, { "phone", "+1 555 0100" } } } };
    return chat;
}

Json elmChat()
{
    Json chat = conversationJson(u"e1"_s, "external", messageJson(u"m4"_s), 1);
    // There is no other_user, so title and picture have to come from the company.
    chat["other_company"]
        = { { "id", "9" }, { "name", "Elm Cabinets" }, { "logo", "https://cdn.test/elm.png" } };
    return chat;
}

const ConversationChatRequest kCrewChat { .conversationId = u"g1"_s,
    .title = u"Install crew"_s,
    .avatarUrl = u"https://cdn.test/crew.png"_s,
    .createdBy = u"12"_s,
    .isGroup = true,
    .participants
    = { { .id = u"7"_s, .name = u"Marta Lopes"_s }, { .id = u"12"_s, .name = u"Bruno Lima"_s } } };
// The fields left out keep their defaults; a one-to-one chat is not marked as a group.
const ConversationChatRequest kBrunoChat { .conversationId = u"d1"_s,
    .title = u"Bruno Lima"_s,
    .avatarUrl = u"https://cdn.test/bruno.png"_s };
const ConversationChatRequest kElm { .conversationId = u"e1"_s,
    .title = u"Elm Cabinets"_s,
    .avatarUrl = u"https://cdn.test/elm.png"_s };
// Gathers project and client details from the conversation's JSON, so the sheet is given them with
// the request.
const ProjectChatRequest kKitchenTeam { .projectId = u"41"_s,
    .projectName = u"Moreno kitchen"_s,
    .projectCode = u"K-41"_s,
    .projectStage = u"production"_s,
    .projectStageLabel = u"In production"_s,
    .clientId = u"cl3"_s,
    .clientName = u"Ash M."_s,
    .clientEmail = u"ash@client.test"_s,
    .clientPhone = u"+1 555 0100"_s,
    .isOverdue = true };
// Same conversation as kKitchenTeam, seen from the client's side: the client's id leads, but the
// title is still the project's.
const ClientChatRequest kKitchenClient { .clientId = u"cl3"_s,
    .projectCode = u"K-41"_s,
    .projectId = u"41"_s,
    .title = u"Moreno kitchen"_s };

using Opened = std::variant<ConversationChatRequest, ProjectChatRequest, ClientChatRequest>;

// Each test gets a fresh window, recorder and set of replies; open() then builds the screen at the
// width the test wants.
class ConversationOpeningsTest : public ChatStateTest {
protected:
    ConversationOpeningsTest()
    {
        // Must happen before open(), because the screen is built from this container. The pointer
        // is converted to the ChatSheets base for the provider, while the fixture keeps its own
        // typed handle to the same recorder.
        container.overrideWithValue(chatSheetsProvider, std::shared_ptr<ChatSheets>(sheets));
        // The kitchen chat is in this list and in the client-channel one below, so p1 can be
        // opened from two tabs.
        reply("GET", u"/conversations?type=internal"_s, 200,
            listOf(Json::array({ crewGroup(), brunoChat(), kitchenChat() })));
        // The Elm chat comes from a separate request, yet it is expected on the first tab next to
        // the internal ones.
        reply("GET", u"/conversations?type=external"_s, 200, listOf(Json::array({ elmChat() })));
        reply("GET", u"/conversations?type=internal&project_message_channel=client"_s, 200,
            listOf(Json::array({ kitchenChat() })));
        // Both objects belong to the window, which deletes them. The layout has to exist before
        // open() adds the screen to it.
        new LocalizationScope(&window, QLocale(QLocale::English));
        new QVBoxLayout(&window);
    }

    // Width chooses the behaviour under test: 800 stays below the 900 limit for the detail pane,
    // 1280 is above it.
    ConversationsScreen *open(int width)
    {
        screen = new ConversationsScreen(container, &window);
        window.layout()->addWidget(screen);
        window.resize(width, 720);
        window.show();
        // Until the window is exposed, visibility checks and clicks on tiles are not dependable.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        return screen;
    }

    // The tile of `id` in the list shown, once it is there.
    ConversationTile *tile(const QString &id)
    {
        // Polls, since the tiles may appear only after the replies are handled. Looking for a
        // visible one matters because p1 is in two lists, and the tile of a hidden tab must not be
        // picked. Returns null, with a failure recorded, when none turns up in time.
        ConversationTile *found = nullptr;
        waitUntil([&] {
            for (auto *candidate :
                window.findChildren<ConversationTile *>(u"conversationTile_"_s + id))
                if (candidate->isVisible())
                    found = candidate;
            return found != nullptr;
        });
        EXPECT_NE(found, nullptr) << id.toStdString();
        return found;
    }

    void clickTab(int index)
    {
        QTest::mouseClick(
            window.findChild<QAbstractButton *>(u"conversationsTab_"_s + QString::number(index)),
            Qt::LeftButton);
    }

    // Members are destroyed in reverse order and before the base class, so the window takes the
    // screen down while the inherited container still exists.
    QWidget window;
    // The window owns the screen; this pointer only watches it and turns null when it is deleted.
    QPointer<ConversationsScreen> screen;
    std::shared_ptr<RecordingChatSheets> sheets = std::make_shared<RecordingChatSheets>();
};

struct OpeningCase {
    const char *name;
    int tab;
    QString conversationId;
    Opened expected;
};

// Copies the request constants during static initialization, so they have to stay defined above it
// in this file. p1 is listed twice: the first tab must give the team's project chat, the second
// the client's.
const QList<OpeningCase> kOpenings {
    { "group", 0, u"g1"_s, kCrewChat },
    { "colleague", 0, u"d1"_s, kBrunoChat },
    { "companyWithoutPerson", 0, u"e1"_s, kElm },
    { "projectWithTeamNote", 0, u"p1"_s, kKitchenTeam },
    { "projectAmongClients", 1, u"p1"_s, kKitchenClient },
};

// On a narrow window a click opens the conversation's own sheet with all it needs.
TEST_F(ConversationOpeningsTest, ANarrowClickOpensTheSheetOfTheConversationsKind)
{
    open(800);
    // One window serves all cases, so the recorder is emptied each time. The object is assigned,
    // not the pointer, because the container shares that same object.
    for (const OpeningCase &c : kOpenings) {
        SCOPED_TRACE(c.name);
        *sheets = RecordingChatSheets();
        screen->selectTab(c.tab);
        ConversationTile *clicked = tile(c.conversationId);
        ASSERT_NE(clicked, nullptr);
        QTest::mouseClick(clicked, Qt::LeftButton);
        // Stays empty when the click opened nothing, which then fails the comparison below.
        std::optional<Opened> opened;
        if (!sheets->conversationChats.isEmpty())
            opened = sheets->conversationChats.first();
        else if (!sheets->projectChats.isEmpty())
            opened = sheets->projectChats.first();
        else if (!sheets->clientChats.isEmpty())
            opened = sheets->clientChats.first();
        // The chain above looks at the first request only; the sum catches a click that opened two
        // sheets.
        EXPECT_EQ(sheets->conversationChats.size() + sheets->projectChats.size()
                + sheets->clientChats.size(),
            1);
        // Comparing variants checks the type of request as well as its fields, so a project
        // request can never pass for a client one.
        EXPECT_EQ(opened, std::optional(c.expected));
    }
}

// From 900 wide the chat stands beside the list, named by its kind and conversation, and made
// afresh when another is selected.
TEST_F(ConversationOpeningsTest, AWideClickShowsTheChatInTheDetailPane)
{
    // key is the object name of the pane, made of "detail", the kind and the conversation id; kind
    // is the widget class expected under it.
    struct PaneCase {
        int tab;
        QString conversationId;
        QString key;
        const QMetaObject *kind;
    };
    // A company without a person counts as "direct", like a colleague. The two p1 rows differ in
    // both key and class, so switching tabs must replace the pane.
    const QList<PaneCase> cases {
        { 0, u"g1"_s, u"detail_group_g1"_s, &ConversationChatSheet::staticMetaObject },
        { 0, u"d1"_s, u"detail_direct_d1"_s, &ConversationChatSheet::staticMetaObject },
        { 0, u"e1"_s, u"detail_direct_e1"_s, &ConversationChatSheet::staticMetaObject },
        { 0, u"p1"_s, u"detail_project_p1"_s, &ProjectChatSheet::staticMetaObject },
        { 1, u"p1"_s, u"detail_client_p1"_s, &ClientChatSheet::staticMetaObject },
    };
    open(1280);
    // Null at first, so the check for the previous chat passes at once in the first round.
    QPointer<QWidget> before;
    for (const PaneCase &c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        screen->selectTab(c.tab);
        QTest::mouseClick(tile(c.conversationId), Qt::LeftButton);
        QWidget *pane = nullptr;
        // ASSERT because the pane is used right after; the name alone is not enough, it must be
        // visible too.
        ASSERT_TRUE(waitUntil([&] {
            pane = window.findChild<QWidget *>(c.key);
            return pane && pane->isVisible();
        }));
        EXPECT_TRUE(pane->inherits(c.kind->className()));
        // The QPointer turns null only on deletion, so a chat that is merely hidden fails here.
        // Waiting leaves time for a deferred delete.
        EXPECT_TRUE(waitUntil([&] { return !before; })) << "the chat shown before stays";
        before = pane;
    }
    // A wide window must show the chat in place only, with no sheet opened as well.
    EXPECT_TRUE(sheets->conversationChats.isEmpty() && sheets->projectChats.isEmpty()
        && sheets->clientChats.isEmpty());

    // The same conversation selected again gets a chat of its own.
    screen->selectTab(0);
    QTest::mouseClick(tile(u"d1"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return window.findChild<QWidget *>(u"detail_direct_d1"_s); }));
    // Watched through a QPointer, since the later chat has the same object name and only the end
    // of this one tells them apart.
    QPointer<QWidget> first = window.findChild<QWidget *>(u"detail_direct_d1"_s);
    // Going to g1 in between makes the second click on d1 a new selection.
    QTest::mouseClick(tile(u"g1"_s), Qt::LeftButton);
    QTest::mouseClick(tile(u"d1"_s), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] {
        QWidget *again = window.findChild<QWidget *>(u"detail_direct_d1"_s);
        return !first && again && again->isVisible();
    }));
}

TEST(StartedTeamChat, IsTitledByTheMemberOrTheGroup)
{
    // The member id gets an "m" in front, as in "m12" for user "12", so the two ids cannot be
    // mixed up unnoticed. A null avatar becomes nullopt, not an empty string.
    const auto member = [](const char *id, const char *name, const char *avatar) {
        TeamMember picked;
        picked.id = u"m"_s + QString::fromLatin1(id);
        picked.userId = QString::fromLatin1(id);
        picked.user = TeamMemberUser { .id = QString::fromLatin1(id),
            .name = QString::fromLatin1(name),
            .avatar = avatar ? std::optional(QString::fromLatin1(avatar)) : std::nullopt };
        return picked;
    };
    const TeamMember bruno = member("12", "Bruno Lima", "https://cdn.test/bruno.png");
    const TeamMember carla = member("13", "Carla Dias", nullptr);
    Conversation unnamed;
    unnamed.id = u"g9"_s;
    Conversation named = unnamed;
    named.name = u"Install crew"_s;
    struct Case {
        const char *name;
        Conversation started;
        QList<TeamMember> members;
        ConversationChatRequest expected;
    };
    // One colleague lends the chat both name and picture. A group's own name goes before its
    // members', and no picture is expected although Bruno has one. Without a name the members are
    // joined in the order picked: Carla stays before Bruno, so nothing is sorted.
    const QList<Case> cases {
        { "one colleague", unnamed, { bruno },
            { .conversationId = u"g9"_s,
                .title = u"Bruno Lima"_s,
                .avatarUrl = u"https://cdn.test/bruno.png"_s } },
        { "named group", named, { bruno, carla },
            { .conversationId = u"g9"_s, .title = u"Install crew"_s } },
        { "unnamed group", unnamed, { carla, bruno },
            { .conversationId = u"g9"_s, .title = u"Carla Dias, Bruno Lima"_s } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(NewTeamConversationSheet::startedChatOf(c.started, c.members), c.expected)
            << c.name;
}

} // namespace
} // namespace chatstatetest
