/*
 * Exercises the live chat overlay in three layers: plain functions for activity, names, panel size
 * and visitor rows; moderation calls that are awaited or clicked through; and the whole overlay
 * driven by the mouse. The fixture holds the chat list in memory, scripts the server's answers and
 * keeps the requests it received, so a test compares what is shown with what was sent. Chats and
 * replies have to be in place before the click that uses them. Anything that crosses the network
 * is waited for, while provider and widget updates are brought up to date with settle().
 */
#include "../../../core/network/network_fixture.h"

#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "data/datasources/messaging/message_datasource_provider.h"
#include "data/datasources/messaging/widget_block_datasource_provider.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "presentation/common/chat/new_message_provider.h"
#include "presentation/common/chat/state/chat_thread_notifier.h"
#include "presentation/common/chat/state/conversation_lists_provider.h"
#include "presentation/common/session/signed_in_auth_user_provider.h"
#include "presentation/common/support/floating_new_chat_button.h"
#include "presentation/common/support/live_chat_blocks_provider.h"
#include "presentation/common/support/live_chat_bubble.h"
#include "presentation/common/support/live_chat_conversation.h"
#include "presentation/common/support/live_chat_list.h"
#include "presentation/common/support/live_chat_moderation.h"
#include "presentation/common/support/live_chat_rules.h"
#include "presentation/common/support/visitor_info_sheet.h"

#include "support/case_call.h"
#include "support/fixed_holder.h"
#include "support/record_with.h"
#include "support/wait.h"
#include "ui/buttons/button.h"
#include "ui/dialog.h"
#include "ui/snack_bar.h"
#include "ui/text_field.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;
using testsupport::ScriptedReply;

namespace livechattest {

// The fixture's clock is set to this instant and secondsAgo() counts back from it, so the ages in
// the cases are exact to the second.
const QDateTime kNow(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC);

// The factory takes microseconds, hence the factor of 1000 on the milliseconds. secondsAgo(60) is
// 09:59:00 on the same day.
DateTime secondsAgo(qint64 seconds)
{
    return DateTime::fromMicrosecondsSinceEpoch(
        kNow.addSecs(-seconds).toMSecsSinceEpoch() * 1000, true);
}

// The text is built from the id, so "m" reads "Hello m" and an expectation on the text also tells
// which message was picked. An own message carries "u1", the id of the fixture's signed-in user.
Message message(const QString &id, bool mine = false)
{
    Message m;
    m.id = id;
    m.content = u"Hello "_s + id;
    m.isMine = mine;
    m.senderUserId = mine ? u"u1"_s : u"visitor"_s;
    return m;
}

// With no visitor given the metadata stays unset, rather than holding an empty name; the fallback
// name and the empty visitor rows are tested on such a chat.
Conversation chat(const QString &id, const QString &visitor = {})
{
    Conversation c;
    c.id = id;
    c.source = ConversationSource::WidgetChat;
    if (!visitor.isEmpty())
        c.visitorMetadata = OpaqueJson(Json { { "visitor_name", visitor.toStdString() } });
    return c;
}

// The unread count is what makes this chat active, since no message time is set. For "c1" the
// latest message reads "Hello m-c1".
Conversation activeChat(const QString &id, const QString &visitor, qint64 unread = 1)
{
    Conversation c = chat(id, visitor);
    c.unreadCount = unread;
    c.latestMessage = message(u"m-"_s + id);
    return c;
}

// Each case starts from a bare chat, and `shape` changes just the fields the case is about.
struct ActiveCase {
    const char *name;
    testsupport::CaseCall<void(Conversation &)> shape;
    bool active;
};

class LiveChatActive : public testing::TestWithParam<ActiveCase> { };

TEST_P(LiveChatActive, FollowsUnreadArchiveAndTheLastHour)
{
    Conversation c = chat(u"c"_s);
    GetParam().shape(c);
    EXPECT_EQ(isActiveLiveChat(c, kNow), GetParam().active);
}

// The two cases around the hour fix its edge: 60 * 60 + 59 = 3659 seconds is still active, one
// second more (61 * 60 = 3660) is not. The sixtieth minute therefore counts in full.
INSTANTIATE_TEST_SUITE_P(Chats, LiveChatActive,
    testing::Values(ActiveCase { "nothing_known", [](auto &) {}, false },
        ActiveCase { "unread", [](auto &c) { c.unreadCount = 2; }, true },
        ActiveCase { "sixty_minutes_fifty_nine_seconds",
            [](auto &c) { c.lastMessageAt = secondsAgo(60 * 60 + 59); }, true },
        ActiveCase {
            "sixty_one_minutes", [](auto &c) { c.lastMessageAt = secondsAgo(61 * 60); }, false },
        ActiveCase { "time_of_the_latest_message",
            [](auto &c) {
                // lastMessageAt stays unset here, and the time sits in the message itself. Note
                // that this fills lastMessage, a different field from the latestMessage set by
                // activeChat().
                Message m = message(u"m"_s);
                m.createdAt = secondsAgo(2 * 3600);
                c.lastMessage = m;
            },
            false },
        ActiveCase { "archived_with_unread",
            [](auto &c) {
                // Three unread messages would make the chat active by themselves, as the "unread"
                // case shows; the archive date outweighs them.
                c.unreadCount = 3;
                c.archivedAt = secondsAgo(10);
            },
            false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(LiveChatTexts, NameAndContextLine)
{
    const AppLocalizations l10n(u"en"_s);
    Conversation c = chat(u"c"_s);
    EXPECT_EQ(liveChatDisplayName(c, l10n), u"Live Chat"_s);
    EXPECT_EQ(liveChatContextLine(c), std::nullopt);
    // A title of nothing but spaces counts as missing, so the context line falls back to the page
    // address, cut down to its host without path or query.
    c.visitorMetadata = OpaqueJson(Json { { "visitor_name", "Rui" },
        { "page_url", "https://shop.example.com/kitchens?x=1" }, { "page_title", "  " } });
    EXPECT_EQ(liveChatDisplayName(c, l10n), u"Rui"_s);
    EXPECT_EQ(liveChatContextLine(c), u"shop.example.com"_s);
    // A latest message goes before anything known about the page, so the host gives way to its
    // text.
    c.latestMessage = message(u"m"_s);
    EXPECT_EQ(liveChatContextLine(c), u"Hello m"_s);
}

TEST(LiveChatPanelSize, FollowsNarrowWindows)
{
    // The width does not simply grow with the window: 380 gives 380 - 16 = 364, while the wider
    // 400 gives 360. The change from one rule to the other lies between these two. In height, a
    // window of 500 leaves 24 free: 500 - 24 = 476.
    EXPECT_EQ(FloatingNewChatButton::panelSizeFor({ 380, 800 }).width(), 364);
    EXPECT_EQ(FloatingNewChatButton::panelSizeFor({ 400, 800 }).width(), 360);
    EXPECT_EQ(FloatingNewChatButton::panelSizeFor({ 1280, 720 }).height(), 540);
    EXPECT_EQ(FloatingNewChatButton::panelSizeFor({ 1280, 500 }).height(), 476);
}

TEST(VisitorInfo, RowsForWhatIsKnown)
{
    const AppLocalizations l10n(u"en"_s);
    Conversation c = chat(u"c"_s);
    // The two empty values are treated differently: an empty title gives no row, but an empty
    // locale keeps its "Language" row with an empty value, which is the row at index 2 below.
    c.visitorMetadata = OpaqueJson(Json { { "visitor_email", "ana@x.com" }, { "page_title", "" },
        { "page_url", "https://x.com/a" }, { "locale", "" }, { "screen", "1920x1080" } });
    const QList<VisitorInfoRow> rows = visitorInfoRows(c, l10n);
    QStringList labels;
    for (const auto &row : rows)
        labels.append(row.label);
    EXPECT_EQ(labels, (QStringList { u"Email"_s, u"URL"_s, u"Language"_s, u"Screen"_s }));
    EXPECT_EQ(rows.at(2).value, QString());
    EXPECT_TRUE(visitorInfoRows(chat(u"d"_s), l10n).isEmpty());
}

/// The overlay and its moderation against a scripted server, with the chat list given by the
/// test in place of the message screens.
class FloatingLiveChatTest : public nettest::StillClock, public nettest::SharedClientTest {
protected:
    // StillClock stands first in the base list and is therefore built first, so the clock exists
    // when it is handed to SharedClientTest.
    FloatingLiveChatTest()
        : SharedClientTest(clock)
    {
        clock->set(kNow);
        // Both data sources go through the same ApiClient, so chat and block requests end up in
        // one record and their order can be compared.
        const auto api = std::make_shared<ApiClient>(client, context);
        container.overrideWithValue(
            messageDataSourceProvider, std::make_shared<MessageDataSource>(api));
        container.overrideWithValue(
            widgetBlockDataSourceProvider, std::make_shared<WidgetBlockDataSource>(api));
        container.overrideWithValue(signedInAuthUserProvider,
            std::optional(testsupport::recordWith<AuthUser>([](AuthUser &user) {
                user.id = u"u1"_s;
                user.name = u"Staff"_s;
            })));
        // The lambda reads `chats` each time the provider builds, and returns a copy, so the
        // fixture's list is still there for the next build.
        container.overrideWith(liveChatConversationsProvider,
            testsupport::fixedHolder<LiveChatConversations, QCoro::Task<QList<Conversation>>>(
                [this](state::Ref &) -> QCoro::Task<QList<Conversation>> {
                    // Checked at each build, so a test can load the list first, then set the flag
                    // and invalidate the provider to make a list that was already shown fail.
                    if (listFails)
                        throw AppException(u"The server does not answer"_s, 503);
                    co_return QList<Conversation>(chats);
                }));
        // The banner's own check of the conversations stays out of the requests seen here.
        container.overrideWith(newMessageProvider,
            testsupport::fixedHolder<NewMessageNotifier, NewMessageState>(
                [](state::Ref &) { return NewMessageState {}; }));
        // This replaces the stored blocks that are read through the provider. The unban tests
        // still see a GET on the server, because unban() asks for the blocks itself.
        container.overrideWith(widgetBlocksProvider,
            [this](state::Ref &) -> QCoro::Task<Json> { co_return Json(blocks); });
        // The limits in the bubble drag test are worked out from this size.
        host.resize(1280, 720);
    }

    // Changing `chats` alone has no effect on a list already built; the invalidation makes the
    // provider read it again.
    void setChats(QList<Conversation> list)
    {
        chats = std::move(list);
        container.invalidate(liveChatConversationsProvider);
        settle();
    }

    // Separate from the constructor so that a test can set chats, overrides and replies before the
    // overlay first reads them. The overlay is a child of `host`, which deletes it.
    void start()
    {
        overlay = new FloatingNewChatButton(container, &host);
        host.show();
        settle();
    }

    // A provider update can post Qt events, and handling those can change providers again, so the
    // pair runs twice. This does not wait for the network; tests use waitForRequests() or
    // waitUntil() for that.
    void settle()
    {
        container.settle();
        QCoreApplication::processEvents();
        container.settle();
        QCoreApplication::processEvents();
    }

    // The path is given without the "/api/v1" prefix, whereas requestLines() returns it with the
    // prefix.
    void reply(const char *method, const QString &path, int status, const Json &body)
    {
        server.script(method, u"/api/v1"_s + path,
            ScriptedReply::bytes(
                status, QByteArray::fromStdString(body.dump()), "application/json"));
    }

    // One "METHOD path" line for each request, in the order the server recorded them, so comparing
    // the whole list also proves that nothing else was sent.
    [[nodiscard]] QStringList requestLines() const
    {
        QStringList lines;
        for (const auto &request : server.requests())
            lines.append(QString::fromLatin1(request.method) + u' ' + request.path);
        return lines;
    }

    QList<Conversation> chats;
    bool listFails = false;
    Json blocks = Json::array();
    // The container comes from a base class and so outlives this widget and the overlay inside it.
    QWidget host;
    // Takes the address of `host`, so it has to be declared after it. The English texts expected
    // in the tests depend on this language.
    LocalizationScope scope { &host, QLocale(u"en"_s) };
    FloatingNewChatButton *overlay = nullptr;
};

TEST_F(FloatingLiveChatTest, NoActiveChatDrawsNothing)
{
    // No unread messages and a last message two hours old: the chat is in the list but not active,
    // so not even the bubble is made.
    Conversation old = chat(u"c1"_s, u"Ana"_s);
    old.lastMessageAt = secondsAgo(2 * 3600);
    setChats({ old });
    start();
    EXPECT_EQ(overlay->bubble(), nullptr);
    EXPECT_EQ(overlay->panel(), nullptr);
}

TEST_F(FloatingLiveChatTest, OneActiveChatOpensDirectlyAndIsMarkedRead)
{
    reply("POST", u"/conversations/c1/mark-read"_s, 200, Json::object());
    // The thread is given ready loaded, so opening the chat sends no request for its messages and
    // mark-read is the one request expected further down.
    container.overrideWith(chatMessagesProvider(u"c1"_s),
        testsupport::fixedHolder<ChatMessages, ChatThread>(
            [](state::Ref &) {
                return ChatThread { .messages = { message(u"m1"_s), message(u"m2"_s, true) },
                    .isLoaded = true };
            },
            u"c1"_s));
    // This chat is not active, so the bubble still shows Ana as a single chat, yet its four unread
    // messages are added to her two: 2 + 4 = 6.
    Conversation archived = activeChat(u"c0"_s, u"Old"_s, 4);
    archived.archivedAt = secondsAgo(5);
    setChats({ activeChat(u"c1"_s, u"Ana"_s, 2), archived });
    start();
    ASSERT_NE(overlay->bubble(), nullptr);
    const LiveChatBubble::Content content = overlay->bubble()->content();
    EXPECT_TRUE(content.single);
    EXPECT_EQ(content.name, u"Ana"_s);
    EXPECT_EQ(content.context, u"Hello m-c1"_s);
    EXPECT_EQ(content.unread, 6); // archived chats count too

    QTest::mouseClick(overlay->bubble(), Qt::LeftButton, {}, QPoint(10, 10));
    settle();
    ASSERT_NE(overlay->conversation(), nullptr);
    EXPECT_EQ(overlay->conversation()->conversation().id, u"c1"_s);
    // With a single active chat the list was skipped, so there is nothing to go back to and no
    // back button.
    EXPECT_EQ(overlay->conversation()->findChild<QWidget *>(u"liveChatBack"_s), nullptr);
    EXPECT_EQ(overlay->conversation()->shownMessages(), 2);
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_EQ(requestLines(), QStringList { u"POST /api/v1/conversations/c1/mark-read"_s });
    // The new-message notifier is told which conversation is open; the next test checks that going
    // back clears it again.
    EXPECT_EQ(container.notifier(newMessageProvider)->activeConversationId, u"c1"_s);
}

TEST_F(FloatingLiveChatTest, SeveralChatsOpenTheListAndMinimisingForgetsTheConversation)
{
    reply("POST", u"/conversations/c2/mark-read"_s, 200, Json::object());
    setChats({ activeChat(u"c1"_s, u"Ana"_s), activeChat(u"c2"_s, u"Bia"_s) });
    start();
    ASSERT_NE(overlay->bubble(), nullptr);
    EXPECT_EQ(overlay->bubble()->content().label, u"2 new live chats"_s);

    QTest::mouseClick(overlay->bubble(), Qt::LeftButton, {}, QPoint(10, 10));
    settle();
    ASSERT_NE(overlay->list(), nullptr);
    ASSERT_EQ(overlay->list()->tiles().size(), 2);
    // The click is made on the second tile, to go through the list into a conversation that has a
    // way back.
    QTest::mouseClick(overlay->list()->tiles().at(1), Qt::LeftButton, {}, QPoint(10, 10));
    settle();
    ASSERT_NE(overlay->conversation(), nullptr);
    auto *back = overlay->conversation()->findChild<QAbstractButton *>(u"liveChatBack"_s);
    ASSERT_NE(back, nullptr);
    QTest::mouseClick(back, Qt::LeftButton);
    settle();
    EXPECT_NE(overlay->list(), nullptr);
    // Leaving the conversation has to clear this id, or the notifier would go on taking c2 for the
    // open chat.
    EXPECT_EQ(container.notifier(newMessageProvider)->activeConversationId, std::nullopt);

    // Opens c2 again without the list, so that minimising starts from an open conversation.
    overlay->openChat(u"c2"_s);
    settle();
    auto *minimize = overlay->conversation()->findChild<QAbstractButton *>(u"liveChatMinimize"_s);
    ASSERT_NE(minimize, nullptr);
    QTest::mouseClick(minimize, Qt::LeftButton);
    settle();
    EXPECT_FALSE(overlay->expanded());
    ASSERT_NE(overlay->bubble(), nullptr);
    // The bubble leads to the list and not back to c2: minimising dropped the conversation that
    // was open.
    QTest::mouseClick(overlay->bubble(), Qt::LeftButton, {}, QPoint(10, 10));
    settle();
    EXPECT_NE(overlay->list(), nullptr);
    EXPECT_EQ(overlay->conversation(), nullptr);
}

TEST_F(FloatingLiveChatTest, BubbleDragStaysInsideTheWindow)
{
    setChats({ activeChat(u"c1"_s, u"Ana"_s) });
    start();
    // The position is kept as distances from the right and bottom edges, so a drag up and to the
    // left makes both grow. They stop at 1280 - 70 = 1210 and 720 - 100 = 620; the opposite drag
    // stops at 10 from each edge.
    overlay->dragBubble(QPointF(-5000, -5000));
    EXPECT_EQ(overlay->bubbleRight(), 1280 - 70);
    EXPECT_EQ(overlay->bubbleBottom(), 720 - 100);
    overlay->dragBubble(QPointF(5000, 5000));
    EXPECT_EQ(overlay->bubbleRight(), 10);
    EXPECT_EQ(overlay->bubbleBottom(), 10);
}

Conversation visitorWithEmail(const char *email)
{
    Conversation c = activeChat(u"c1"_s, u"Ana"_s);
    // The metadata is replaced as a whole, so the name has to be given again beside the address.
    c.visitorMetadata = OpaqueJson(Json { { "visitor_name", "Ana" }, { "visitor_email", email } });
    return c;
}

TEST_F(FloatingLiveChatTest, ModerationChoicesFollowArchiveAndBlocks)
{
    using Choice = LiveChatModeration::Choice;
    // Without an email address banning is not among the choices. Archiving then swaps close for
    // reopen, so the two are not offered together here.
    Conversation noEmail = activeChat(u"c1"_s, u"Ana"_s);
    EXPECT_EQ(LiveChatModeration::choicesFor(noEmail, false), QList<Choice> { Choice::close });
    noEmail.archivedAt = secondsAgo(1);
    EXPECT_EQ(LiveChatModeration::choicesFor(noEmail, false), QList<Choice> { Choice::reopen });
    const Conversation withEmail = visitorWithEmail("ana@shop.com");
    EXPECT_EQ(LiveChatModeration::choicesFor(withEmail, false),
        (QList<Choice> { Choice::close, Choice::ban }));
    // The stored address differs from the visitor's in letter case and still matches. A visitor
    // with no address matches no block.
    const Json stored = Json::parse(R"([{"id":7,"email":"Ana@Shop.COM"}])");
    EXPECT_TRUE(
        LiveChatModeration::isBanned(LiveChatModeration::visitorEmailOf(withEmail), stored));
    EXPECT_FALSE(LiveChatModeration::isBanned(std::nullopt, stored));
}

TEST_F(FloatingLiveChatTest, ClosingFromTheActionsMenuArchivesAndSaysSo)
{
    reply("POST", u"/conversations/c1/archive"_s, 200,
        Json { { "conversation", { { "id", "c1" }, { "type", "external" } } } });
    host.show();
    // Created on the heap because the archive call goes on after the click has returned; the tests
    // that await the task keep theirs on the stack.
    auto *moderation = new LiveChatModeration(container, &host, visitorWithEmail("ana@shop.com"));
    ui::Dialog *menu = moderation->showMenu();
    ASSERT_NE(menu, nullptr);
    // No block holds the visitor yet: banning is offered.
    EXPECT_NE(menu->findChild<QAbstractButton *>(
                  u"liveChatAction_%1"_s.arg(int(LiveChatModeration::Choice::ban))),
        nullptr);
    // The button's name ends in the number of the choice, taken from the enum here, so the lookup
    // follows if the values are reordered.
    QTest::mouseClick(menu->findChild<QAbstractButton *>(
                          u"liveChatAction_%1"_s.arg(int(LiveChatModeration::Choice::close))),
        Qt::LeftButton);
    // The request reaching the server comes before its answer is handled, so the message bar needs
    // a wait of its own below.
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_EQ(requestLines(), QStringList { u"POST /api/v1/conversations/c1/archive"_s });
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return host.findChild<ui::SnackBar *>() != nullptr; }));
    EXPECT_EQ(host.findChild<ui::SnackBar *>()->message(), u"Chat closed"_s);
}

TEST_F(FloatingLiveChatTest, BanningWithABlankReasonSendsNoneAndClosesTheChat)
{
    reply("POST", u"/widget-blocks"_s, 201, Json { { "data", { { "id", 1 } } } });
    reply("POST", u"/conversations/c1/archive"_s, 200,
        Json { { "conversation", { { "id", "c1" }, { "type", "external" } } } });
    host.show();
    auto *moderation = new LiveChatModeration(container, &host, visitorWithEmail("Ana@Shop.com"));
    ui::Dialog *dialog = moderation->askToBan();
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<ui::TextField *>(u"liveChatBanReason"_s)->setText(u"   "_s);
    QTest::mouseClick(
        dialog->findChild<QAbstractButton *>(u"liveChatBanConfirm"_s), Qt::LeftButton);
    ASSERT_TRUE(server.waitForRequests(2));
    // The order matters: the block is created first and the chat archived after it.
    EXPECT_EQ(requestLines(),
        (QStringList {
            u"POST /api/v1/widget-blocks"_s, u"POST /api/v1/conversations/c1/archive"_s }));
    // Comparing the whole body shows two things at once: the address is sent in lower case, and a
    // reason of three spaces leaves no "reason" key at all.
    EXPECT_EQ(server.requests().first().json().dump(), R"({"email":"ana@shop.com"})");
}

TEST_F(FloatingLiveChatTest, UnbanningFindsTheBlockWhateverItsLetterCase)
{
    reply("GET", u"/widget-blocks"_s, 200,
        Json { { "data", Json::parse(R"([{"id":"b9","email":"ANA@shop.com"}])") } });
    reply("DELETE", u"/widget-blocks/b9"_s, 200, Json::object());
    LiveChatModeration moderation(container, &host, visitorWithEmail("ana@shop.com"));
    // awaitTask() runs the work to its end, so the object may live on the stack and the requests
    // can be compared without further waiting.
    testsupport::awaitTask(moderation.unban());
    EXPECT_EQ(requestLines(),
        (QStringList { u"GET /api/v1/widget-blocks"_s, u"DELETE /api/v1/widget-blocks/b9"_s }));
}

TEST_F(FloatingLiveChatTest, UnbanningABlockAlreadyGoneDoesNothingMore)
{
    // An empty list stands for a block that was removed elsewhere: no DELETE follows the lookup,
    // and no message bar appears.
    reply("GET", u"/widget-blocks"_s, 200, Json { { "data", Json::array() } });
    LiveChatModeration moderation(container, &host, visitorWithEmail("ana@shop.com"));
    testsupport::awaitTask(moderation.unban());
    EXPECT_EQ(requestLines(), QStringList { u"GET /api/v1/widget-blocks"_s });
    EXPECT_EQ(host.findChild<ui::SnackBar *>(), nullptr);
}

TEST_F(FloatingLiveChatTest, AFailedCloseIsShownAndNotTakenForSuccess)
{
    reply("POST", u"/conversations/c1/archive"_s, 500, Json { { "message", "boom" } });
    host.show();
    LiveChatModeration moderation(container, &host, activeChat(u"c1"_s, u"Ana"_s));
    testsupport::awaitTask(moderation.archive());
    settle();
    auto *snack = host.window()->findChild<ui::SnackBar *>();
    ASSERT_NE(snack, nullptr);
    // The exact error text is left open; what counts is that a message appears and is not the one
    // for success.
    EXPECT_FALSE(snack->message().contains(u"Chat closed"_s));
}

// A refused answer tells why and gives the text back to send again; a sent one leaves the field
// empty.
TEST_F(FloatingLiveChatTest, ARefusedAnswerIsShownAndPutBackInTheField)
{
    container.overrideWith(chatMessagesProvider(u"c1"_s),
        testsupport::fixedHolder<ChatMessages, ChatThread>(
            [](state::Ref &) { return ChatThread { .isLoaded = true }; }, u"c1"_s));
    reply("POST", u"/conversations/c1/messages"_s, 500, Json { { "message", "boom" } });
    host.show();
    auto *conversation = new LiveChatConversation(
        container, activeChat(u"c1"_s, u"Ana"_s), false, std::optional(u"u1"_s), &host);
    conversation->show();
    settle();
    // The spaces around the text matter to the wait below: the text is sent and given back
    // trimmed, so the field can match only after the refused answer has been put back, not while
    // it still holds what was typed.
    conversation->input()->setText(u"  We open at nine  "_s);
    QTest::mouseClick(
        conversation->findChild<QAbstractButton *>(u"liveChatSend"_s), Qt::LeftButton);
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_EQ(server.requests().first().json()["content"], "We open at nine");
    ASSERT_TRUE(testsupport::waitUntil(
        [conversation] { return conversation->input()->text() == u"We open at nine"_s; }));
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return host.window()->findChild<ui::SnackBar *>() != nullptr; }));
}

// The window the workspace shows, while the server does not answer: the conversation says so
// with its retry, a refused answer is given back to the field, and the chat stays open with
// what is typed while the list around it fails; the list itself then shows its failure, never
// an empty list.
TEST_F(FloatingLiveChatTest, AServerThatDoesNotAnswerIsToldWithARetryAndTheTypedTextStays)
{
    // The chat's messages are not overridden in this test, so the thread is really requested and
    // fails with the scripted 503, as do marking it read and sending.
    reply("POST", u"/conversations/c1/mark-read"_s, 503, Json { { "message", "down" } });
    reply("GET", u"/conversations/c1/messages"_s, 503, Json { { "message", "Try again soon" } });
    reply("POST", u"/conversations/c1/messages"_s, 503, Json { { "message", "down" } });
    setChats({ activeChat(u"c1"_s, u"Ana"_s) });
    start();
    ASSERT_NE(overlay->bubble(), nullptr);
    QTest::mouseClick(overlay->bubble(), Qt::LeftButton, {}, QPoint(10, 10));
    settle();
    LiveChatConversation *conversation = overlay->conversation();
    ASSERT_NE(conversation, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([conversation] {
        auto *failure = conversation->findChild<QWidget *>(u"liveChatFailure"_s);
        return failure && failure->isVisible();
    }));
    // A thread that failed to load is not known to be empty, so the hint for starting a chat must
    // not stand in for the failure.
    EXPECT_EQ(conversation->findChild<QWidget *>(u"liveChatStartHint"_s), nullptr);
    EXPECT_NE(conversation->findChild<QAbstractButton *>(u"chatRetry"_s), nullptr);

    conversation->input()->setText(u"We open at nine"_s);
    QTest::mouseClick(
        conversation->findChild<QAbstractButton *>(u"liveChatSend"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil(
        [conversation] { return conversation->input()->text() == u"We open at nine"_s; }));

    // The flag is set before the invalidation, since the rebuild reads it.
    listFails = true;
    container.invalidate(liveChatConversationsProvider);
    settle();
    // The same widget has to survive the failing list: a conversation built anew would start with
    // an empty field and lose the typed text.
    EXPECT_EQ(overlay->conversation(), conversation);
    EXPECT_EQ(conversation->input()->text(), u"We open at nine"_s);

    // Called directly because a chat opened as the single active one has no back button to click.
    overlay->backToList();
    settle();
    ASSERT_NE(overlay->list(), nullptr);
    auto *error = overlay->list()->findChild<QWidget *>(u"liveChatListError"_s);
    ASSERT_NE(error, nullptr);
    EXPECT_TRUE(error->isVisible());
    EXPECT_EQ(overlay->list()->findChild<QWidget *>(u"liveChatEmpty"_s), nullptr);
}

} // namespace livechattest
