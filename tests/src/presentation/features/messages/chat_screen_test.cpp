/*
 * Opens the chat screen, and the routed page that finds a conversation for it, in a real window
 * and checks both what is drawn and which requests reach the scripted backend. The fixtures queue
 * the answers before they build the widget that asks for them, then the tests act through clicks,
 * keys or the bubbles' callbacks. Time that matters to the code is the test's clock, moved by
 * advance(), so polls and shared reads happen when a test says so. Results that arrive through the
 * event loop are awaited with waitUntil(), while effects that must be immediate are checked
 * without a wait.
 */
#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "l10n/localization_scope.h"
#include "presentation/common/chat/bubble/message_bubble.h"
#include "presentation/common/chat/input/chat_input.h"
#include "presentation/common/chat/input/chat_input_services_provider.h"
#include "presentation/common/chat/input/reply_banner.h"
#include "presentation/common/chat/new_message_provider.h"
#include "presentation/common/chat/state/chat_thread_notifier.h"
#include "presentation/common/chat/state/conversation_lists_provider.h"
#include "presentation/common/chat/state/typing_status_notifier.h"
#include "presentation/common/chat/unread_count_provider.h"
#include "presentation/common/widgets/images/user_avatar.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/features/messages/chat/chat_route_page.h"
#include "presentation/features/messages/chat/chat_screen.h"
#include "presentation/features/messages/chat/conversation_info_sheet.h"
#include "presentation/features/messages/messages_routes.h"

#include "../../common/chat/chat_input_fakes.h"
#include "../../common/chat/chat_state_fixture.h"

#include "../../../core/theme/app_theme_for_tests.h"
#include "support/image_difference.h"
#include "support/log_capture.h"
#include "support/render_folder.h"
#include "support/temporary_data_folder.h"
#include "support/text_contrast.h"

#include "router/router.h"
#include "ui/buttons/icon_button.h"
#include "ui/snack_bar.h"
#include "ui/text_area.h"
#include "ui/theme_controller.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace chatstatetest {
namespace {

using testsupport::holdsFor;
using testsupport::runQueuedWork;
using testsupport::waitUntil;

// A message of the thread from `sender` ("7" is the signed-in Marta, "12" Bruno of the crew).
Json threadMessage(const QString &id, const char *sender, const char *type = "text")
{
    // The third argument follows from the sender too, so it cannot disagree with the
    // sender_user_id set below: "7" passes true, "12" passes false.
    Json message = messageJson(id, u"2026-03-02T09:00:00Z"_s, std::string(sender) == "7");
    message["sender_user_id"] = sender;
    message["type"] = type;
    return message;
}

// Both pictures are given and their addresses differ, so a test can tell which of the two was
// chosen for a bubble.
const ChatParty kBrunoParty { .name = u"Bruno Lima"_s,
    .companyLogo = u"https://cdn.test/elm.png"_s,
    .otherUserAvatar = u"https://cdn.test/bruno.png"_s };

// The chat of conversation c1 with Bruno, against a scripted backend on the test's clock.
class ChatScreenTest : public ChatStateTest {
protected:
    ChatScreenTest()
    {
        new LocalizationScope(&window, QLocale(QLocale::English));
        window.resize(900, 700);
        // A layout built with a widget as its parent installs itself there and is owned by it, so
        // later code reaches it through window.layout().
        new QVBoxLayout(&window);
        // The picker is shared with the test, which can set the path it hands out after the screen
        // is built. The folder is given as a function, so its path is looked up when the input
        // asks.
        container.overrideWithValue(chatInputServicesProvider,
            ChatInput::Services {
                .picker = picker, .clock = clock, .folder = [this] { return folder.path(); } });
    }

    // The screen goes while the container and all members still live. Left to the window, which is
    // declared first and so destroyed last of the members, it would outlive the folder and the
    // subscriptions. Deleting a null pointer is fine for tests that opened no screen or deleted it
    // themselves.
    ~ChatScreenTest() override { delete screen; }

    // The lists and the count as the shell and the messages page hold them. A script answers in
    // its order, so each test gives its own.
    void holdListsAndCount(
        const Json &internal = Json::array(), const Json &external = Json::array())
    {
        // The 5 is the starting point for the arithmetic of the mark-read cases, and the wait at
        // the end of this method insists on it.
        reply("GET", u"/messages/unread-count"_s, 200, Json { { "data", { { "count", 5 } } } });
        reply("GET", u"/conversations?type=internal"_s, 200, listOf(internal));
        reply("GET", u"/conversations?type=external"_s, 200, listOf(external));
        reply("GET", u"/conversations?type=internal&project_message_channel=client"_s, 200,
            listOf(Json::array()));
        // The callbacks do nothing: what counts is the subscription, which keeps the provider
        // listened to after this method returns, until the fixture is destroyed.
        held.push_back(container.listen(teamConversationsProvider, [](auto, auto) {}));
        held.push_back(container.listen(clientConversationsProvider, [](auto, auto) {}));
        held.push_back(container.listen(externalConversationsProvider, [](auto, auto) {}));
        held.push_back(container.listen(liveChatConversationsProvider, [](auto, auto) {}));
        held.push_back(container.listen(unreadCountProvider, [](auto, auto) {}));
        // Lowering the count needs the lists to be known, so nothing may be opened before they
        // have their values. A failed assertion leaves this method only, and the caller has to
        // check for it.
        ASSERT_TRUE(waitUntil([this] {
            return container.read(teamConversationsProvider).hasValue()
                && container.read(externalConversationsProvider).hasValue()
                && container.read(liveChatConversationsProvider).hasValue() && unread() == 5;
        }));
    }

    // The thread's answer is queued before the screen is built, so it is ready whenever the first
    // read goes out. The exposure check is an EXPECT because an ASSERT cannot be used in a
    // function that returns a value.
    ChatScreen *open(const ChatParty &party = kBrunoParty, const Json &thread = Json::array())
    {
        reply("GET", u"/conversations/c1/messages"_s, 200, listOf(thread));
        screen = new ChatScreen(container, u"c1"_s, party, &window);
        window.layout()->addWidget(screen);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        return screen;
    }

    // A count that has no value yet reads as -1, which no real count equals, so a wait for 0 or 5
    // cannot succeed too early.
    [[nodiscard]] qint64 unread() { return container.read(unreadCountProvider).valueOr(-1); }

    // Matches are copied in the order the server recorded them, so a size taken earlier can be
    // compared with a later one. The whole path has to be equal: "/conversations" does not match
    // "/conversations/c1/messages".
    [[nodiscard]] QList<testsupport::RecordedRequest> requestsFor(
        const QByteArray &method, const QString &path) const
    {
        QList<testsupport::RecordedRequest> found;
        for (const auto &request : server.requests())
            if (request.method == method && request.path == u"/api/v1"_s + path)
                found.append(request);
        return found;
    }

    void typeAndSend(const QString &text)
    {
        // The text goes in as key events and the send as a click, so both pass through the
        // widgets' own event handling.
        QTest::keyClicks(screen->input()->field()->textEdit(), text);
        QTest::mouseClick(screen->input()->sendButton(), Qt::LeftButton);
    }

    QWidget window;
    // Becomes null by itself when a test deletes the screen, so the destructor cannot delete it a
    // second time.
    QPointer<ChatScreen> screen;
    std::shared_ptr<chatinputtest::PictureChooser> picker
        = std::make_shared<chatinputtest::PictureChooser>();
    testsupport::TemporaryDataFolder folder;
    std::vector<state::Subscription> held;
};

struct ChatScreenMarkReadCase {
    const char *name;
    Json internal;
    Json external;
    // The status of the mark-read answer; the test treats 300 and above as a refusal.
    int answer;
    // The overall count while the read is on its way, and once it was answered.
    qint64 whileSent;
    qint64 afterAnswer;
};

class ChatScreenMarkRead : public ChatScreenTest,
                           public testing::WithParamInterface<ChatScreenMarkReadCase> { };

// The mark-read answer waits at a gate, which opens a moment in which the request is sent but not
// answered. A lower count seen there can come only from the unread number in the lists: 5 in all
// less 3 for c1 gives 2.
TEST_P(ChatScreenMarkRead, LowersTheCountByTheListedUnreadBeforeTheAnswer)
{
    const ChatScreenMarkReadCase &c = GetParam();
    const auto gate = std::make_shared<testsupport::ReplyGate>();
    // The same body serves success and refusal, so the status alone separates them.
    server.script("POST", u"/api/v1/conversations/c1/mark-read"_s,
        testsupport::ScriptedReply::json(c.answer, Json { { "message", "Server error" } })
            .heldBy(gate));
    // An ASSERT inside the helper ends just the helper; this wrapper ends the test as well, so
    // that it does not go on with lists that never loaded.
    ASSERT_NO_FATAL_FAILURE(holdListsAndCount(c.internal, c.external));
    // Capturing begins after the lists have settled, so what they may have logged is not mixed
    // with the lines looked for below.
    const testsupport::LogCapture log;
    open();
    ASSERT_TRUE(waitUntil(
        [&] { return !requestsFor("POST", u"/conversations/c1/mark-read"_s).isEmpty(); }));
    // Read without waiting: by the time the request has reached the server, the count must already
    // be lowered.
    EXPECT_EQ(unread(), c.whileSent);

    // Taken while the answer is still held. After the gate opens, the follow-up read could already
    // be included and the growth looked for below would not be seen.
    const qsizetype counted = requestsFor("GET", u"/messages/unread-count"_s).size();
    gate->open();
    if (c.answer >= 300) {
        // The log line shows that the refusal has been handled. Only after it does the unchanged
        // number of count reads, and the absence of a snack bar, mean anything.
        ASSERT_TRUE(waitUntil([] {
            return testsupport::LogCapture::lines().join(u'\n').contains(
                u"❌ Could not mark the conversation read: "_s);
        })) << testsupport::LogCapture::lines().join(u'\n').toStdString();
        EXPECT_EQ(requestsFor("GET", u"/messages/unread-count"_s).size(), counted);
        EXPECT_EQ(ui::SnackBar::current(&window), nullptr);
    } else {
        // The read is followed by the backend's count.
        EXPECT_TRUE(waitUntil(
            [&] { return requestsFor("GET", u"/messages/unread-count"_s).size() > counted; }));
    }
    // The scripted count is still 5. After a success it is read again, so 3 goes back to 5; after
    // a refusal nobody asks, and the lowered 2 stays.
    EXPECT_TRUE(waitUntil([&] { return unread() == c.afterAnswer; })) << unread();
}

INSTANTIATE_TEST_SUITE_P(Lists, ChatScreenMarkRead,
    testing::Values(
        ChatScreenMarkReadCase { "teamChatRefused",
            Json::array({ conversationJson(u"c1"_s, "internal", messageJson(u"m1"_s), 3) }),
            Json::array(), 500, 2, 2 },
        ChatScreenMarkReadCase { "otherCompanysChat", Json::array(),
            Json::array({ conversationJson(u"c1"_s, "external", messageJson(u"m1"_s), 2) }), 200, 3,
            5 },
        ChatScreenMarkReadCase { "liveChatOnly", Json::array(), Json::array({ [] {
                                    // This c1 comes in the external answer with 3 unread but is
                                    // marked as a widget chat, and its unread is not taken off:
                                    // the count stays 5 instead of falling to 2. The lambda is
                                    // there because the source has to be added to the finished
                                    // JSON.
                                    Json chat = conversationJson(
                                        u"c1"_s, "external", messageJson(u"m1"_s), 3);
                                    chat["source"] = "widget_chat";
                                    return chat;
                                }() }),
            200, 5, 5 }),
    [](const auto &info) { return std::string(info.param.name); });

// Bruno's three messages make one run; Marta's answer starts another, and so does Bruno's next.
TEST_F(ChatScreenTest, EachSendersRunShowsTheirNameAndPictureOnceAtItsStart)
{
    const Json thread = Json::array({ threadMessage(u"m1"_s, "12"), threadMessage(u"m2"_s, "12"),
        threadMessage(u"m3"_s, "12"), threadMessage(u"m4"_s, "7"), threadMessage(u"m5"_s, "12") });
    open(kBrunoParty, thread);
    ASSERT_TRUE(waitUntil([&] { return screen->bubbles().size() == 5; }));
    struct Shown {
        bool isMe;
        bool isFirstOfRun;
        QString senderName;
        QString senderAvatarUrl;
    };
    // A run ends where the sender changes: "12, 12, 12, 7, 12" starts runs at the first, fourth
    // and fifth message. Name and picture are passed to the later bubbles of a run as well, so
    // isFirstOfRun, not an empty name, is what tells them apart.
    const QList<Shown> expected {
        { false, true, u"Bruno Lima"_s, u"https://cdn.test/bruno.png"_s },
        { false, false, u"Bruno Lima"_s, u"https://cdn.test/bruno.png"_s },
        { false, false, u"Bruno Lima"_s, u"https://cdn.test/bruno.png"_s },
        { true, true, u"Marta Lopes"_s, QString() },
        { false, true, u"Bruno Lima"_s, u"https://cdn.test/bruno.png"_s },
    };
    for (qsizetype index = 0; index < expected.size(); ++index) {
        const MessageBubble::Args &args = screen->bubbles().at(index)->args();
        EXPECT_EQ(args.isMe, expected.at(index).isMe) << index;
        EXPECT_EQ(args.isFirstOfRun, expected.at(index).isFirstOfRun) << index;
        EXPECT_EQ(args.senderName, expected.at(index).senderName) << index;
        EXPECT_EQ(args.senderAvatarUrl, expected.at(index).senderAvatarUrl) << index;
        EXPECT_FALSE(args.showSenderName) << index;
        // An empty callback means no retry is offered; these messages were read from the backend
        // and none of them is a failed send.
        EXPECT_FALSE(args.onRetry) << index;
    }
    EXPECT_FALSE(screen->findChild<QLabel *>(u"chatScreenEmpty"_s)->isVisible());

    // Without the other user's picture the company's logo stands for them.
    delete screen;
    // The first screen had to go before this call, because open() overwrites the only pointer to
    // it and the old screen would stay in the window's layout beside the new one.
    open({ .name = u"Elm Cabinets"_s, .companyLogo = u"https://cdn.test/elm.png"_s }, thread);
    ASSERT_TRUE(waitUntil([&] { return screen->bubbles().size() == 5; }));
    EXPECT_EQ(screen->bubbles().first()->args().senderAvatarUrl, u"https://cdn.test/elm.png"_s);
}

TEST_F(ChatScreenTest, AnEmptyThreadInvitesTheFirstMessage)
{
    open();
    // The label exists as soon as the screen is built and only its visibility changes, so it can
    // be looked up before the thread is answered.
    auto *empty = screen->findChild<QLabel *>(u"chatScreenEmpty"_s);
    ASSERT_TRUE(waitUntil([&] { return empty->isVisible(); }));
    EXPECT_EQ(empty->text(), u"Send a message to start the conversation"_s);
    EXPECT_TRUE(screen->bubbles().isEmpty());
}

TEST_F(ChatScreenTest, TheHeaderShowsTypingOnlyWhileSomeoneTypesAndAQuestionMarkForNoName)
{
    // Queued ahead of time, yet nothing may show until the clock has moved by one poll period; the
    // hidden label right after opening checks that.
    reply("GET", u"/conversations/c1/typing"_s, 200,
        Json { { "data", { { "is_typing", true }, { "user_name", "Bruno" } } } });
    open({ .name = QString() });
    auto *typing = screen->findChild<QLabel *>(u"chatScreenTyping"_s);
    EXPECT_FALSE(typing->isVisible());
    advance(TypingStatusNotifier::kPollPeriod);
    ASSERT_TRUE(waitUntil([&] { return typing->isVisible(); }));
    EXPECT_EQ(typing->text(), u"typing..."_s);
    // Takes its place behind the answer already used, so the next poll is the one that reads false
    // and hides the label.
    reply(
        "GET", u"/conversations/c1/typing"_s, 200, Json { { "data", { { "is_typing", false } } } });
    advance(TypingStatusNotifier::kPollPeriod);
    EXPECT_TRUE(waitUntil([&] { return !typing->isVisible(); }));

    // Nameless, the header's avatar reads "?", as a "?" avatar does.
    const auto drawn = [](QWidget *avatar) {
        // Only the avatar and its children are drawn, onto a transparent image. Without the window
        // background flag, the header's backdrop cannot cause a difference from the two avatars
        // that stand on their own.
        QImage image(avatar->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        avatar->render(&image, {}, {}, QWidget::DrawChildren);
        return image;
    };
    UserAvatar question({ .name = u"?"_s });
    UserAvatar other({ .name = u"x"_s });
    const QImage shown = drawn(screen->findChild<UserAvatar *>(u"chatScreenAvatar"_s));
    EXPECT_EQ(testsupport::largestDifference(shown, drawn(&question)), 0);
    // Guards the comparison itself: if the drawings came out blank or alike for every name, the
    // zero difference above would prove nothing.
    EXPECT_GT(testsupport::largestDifference(shown, drawn(&other)), 0);
}

// Answering the photo of the cut list: the text goes with its quote and the banner closes; a
// picture sent while answering goes without it, and the answer stays open.
TEST_F(ChatScreenTest, AnAnswerGoesWithTheNextTextButNotWithAPicture)
{
    // With its content empty, the photo is recognisable in a quote by its type alone, which is why
    // the type is checked further down.
    Json photo = threadMessage(u"m2"_s, "12", "image");
    photo["content"] = "";
    reply("POST", u"/conversations/c1/messages"_s, 201,
        Json { { "data", threadMessage(u"m9"_s, "7") } });
    open(kBrunoParty, Json::array({ threadMessage(u"m1"_s, "12"), photo }));
    ASSERT_TRUE(waitUntil([&] { return screen->bubbles().size() == 2; }));

    // The banner is fetched on each call because the input has none, and returns null, when no
    // answer is open.
    const auto answering = [&] {
        ReplyBanner *banner = screen->input()->replyBanner();
        return banner && banner->isVisible();
    };
    // The bubble's callback is called directly, which starts the answer without depending on the
    // gesture or menu that leads to it.
    screen->bubbles().at(1)->args().onReply();
    ASSERT_TRUE(waitUntil(answering));
    typeAndSend(u"14 drawers, 2 with dividers"_s);
    ASSERT_TRUE(waitUntil(
        [&] { return requestsFor("POST", u"/conversations/c1/messages"_s).size() == 1; }));
    const Json sent = requestsFor("POST", u"/conversations/c1/messages"_s).first().json();
    // An absent key reads as the empty string, so the comparison fails and prints the body instead
    // of throwing.
    EXPECT_EQ(sent.value("replied_to_id", ""), "m2") << sent.dump();
    EXPECT_EQ(screen->replyingTo(), std::nullopt);
    EXPECT_EQ(screen->input()->replyBanner(), nullptr);
    // The list is a copy, so the iterator found in it stays valid whatever the provider publishes
    // next. The message is sought by its text, since the test cannot know the id it carries before
    // the backend names it.
    const QList<Message> thread = container.read(chatMessagesProvider(u"c1"_s)).messages;
    const auto pending = std::find_if(thread.begin(), thread.end(),
        [](const Message &message) { return message.content == u"14 drawers, 2 with dividers"_s; });
    ASSERT_NE(pending, thread.end());
    ASSERT_TRUE(pending->repliedTo);
    EXPECT_EQ(pending->repliedTo->id, u"m2"_s);
    EXPECT_EQ(pending->repliedTo->type, u"image"_s);
    EXPECT_EQ(pending->repliedTo->senderUserId, u"12"_s);

    // Another message is answered this time, so the m1 found at the end cannot be a leftover of
    // the first answer to m2.
    screen->bubbles().at(0)->args().onReply();
    picker->path = QDir(folder.path()).filePath(u"cut-list.jpg"_s);
    picker->copies = folder.path();
    // A real JPEG is written before the picker is used, so the path leads to a picture that
    // decodes. The pixels of a new QImage are uninitialised, hence the fill.
    QImage cutList(64, 48, QImage::Format_RGB32);
    cutList.fill(Qt::darkCyan);
    ASSERT_TRUE(cutList.save(picker->path, "JPEG"));
    screen->input()->pickImage(false);
    // The text was the first post to this path, so the picture's is the second.
    ASSERT_TRUE(waitUntil(
        [&] { return requestsFor("POST", u"/conversations/c1/messages"_s).size() == 2; }));
    const auto &upload = requestsFor("POST", u"/conversations/c1/messages"_s).at(1);
    EXPECT_NE(upload.part(u"media"_s), nullptr);
    EXPECT_EQ(upload.part(u"replied_to_id"_s), nullptr);
    ASSERT_TRUE(screen->replyingTo());
    EXPECT_EQ(screen->replyingTo()->id, u"m1"_s);
    EXPECT_TRUE(answering());
}

TEST_F(ChatScreenTest, LeavingLetsTheBannerSpeakOfTheConversationAgain)
{
    // The notifier is fetched from the container, not from the screen, and so can still be asked
    // once the screen is gone.
    const auto notifier = container.notifier(newMessageProvider);
    open();
    ASSERT_TRUE(waitUntil([&] { return notifier->activeConversationId == u"c1"_s; }));
    delete screen;
    // No wait here: the active conversation has to be cleared by the time the delete returns.
    EXPECT_EQ(notifier->activeConversationId, std::nullopt);
}

TEST_F(ChatScreenTest, TheInfoSheetNamesTheCompanyWithItsLogo)
{
    open();
    QTest::mouseClick(screen->findChild<QAbstractButton *>(u"chatScreenInfo"_s), Qt::LeftButton);
    ConversationInfoSheet *sheet = nullptr;
    // The lambda stores what it finds, so sheet is set as soon as the wait succeeds; a null
    // pointer converts to false and the wait goes on.
    ASSERT_TRUE(waitUntil([&] { return (sheet = window.findChild<ConversationInfoSheet *>()); }));
    EXPECT_EQ(
        sheet->findChild<QLabel *>(u"conversationInfoTitle"_s)->text(), u"Conversation info"_s);
    EXPECT_EQ(sheet->findChild<QLabel *>(u"conversationInfoName"_s)->text(), u"Bruno Lima"_s);
    EXPECT_EQ(sheet->findChild<QLabel *>(u"conversationInfoKind"_s)->text(), u"Company"_s);
    QTest::mouseClick(
        sheet->findChild<QAbstractButton *>(u"conversationInfoClose"_s), Qt::LeftButton);
    // findChild also finds hidden widgets, so this passes only when the sheet has really been
    // removed from the window.
    EXPECT_TRUE(waitUntil([&] { return !window.findChild<ConversationInfoSheet *>(); }));
}

// The page of /chat/c1 finds the conversation among the user's: a loader meanwhile, the failure
// with a retry, word that there is none with a way back, and then the chat.
class ChatRoutePageTest : public ChatScreenTest {
protected:
    // Starts the router directly at the location, as when the address is opened without a page
    // before it. The replies for the conversations must be queued before this call.
    void show(const QString &location)
    {
        appRouter = std::make_unique<router::Router>(
            messagesRoutes(container), router::RouterOptions { .initialLocation = location });
        attachRouter(*appRouter);
        window.layout()->addWidget(appRouter->view());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Null while the router shows no chat page, so waits test page() first; shown() and barShown()
    // use it unchecked.
    [[nodiscard]] ChatRoutePage *page() const { return window.findChild<ChatRoutePage *>(); }
    [[nodiscard]] HolderArea::Shown shown() const
    {
        return page()->findChild<HolderArea *>()->shown();
    }
    [[nodiscard]] bool barShown() const
    {
        return page()->findChild<QWidget *>(u"chatRouteHeader"_s)->isVisible();
    }

    // Belongs to the derived fixture, so it is destroyed before the window and the container its
    // routes were made from.
    std::unique_ptr<router::Router> appRouter;
};

TEST_F(ChatRoutePageTest, ShowsLoadingFailureNotFoundAndTheChat)
{
    // Holding the failure back keeps the page in its loading state long enough to be looked at.
    const auto gate = std::make_shared<testsupport::ReplyGate>();
    server.script("GET", u"/api/v1/conversations"_s,
        testsupport::ScriptedReply::json(500, Json { { "message", "Server error" } }).heldBy(gate));
    show(locationOf(routeids::chat, { { u"conversationId"_s, u"c1"_s } }));
    ASSERT_TRUE(waitUntil([&] { return page() && shown() == HolderArea::Shown::loading; }));
    EXPECT_TRUE(barShown());
    const auto titles
        = page()->findChild<QWidget *>(u"chatRouteHeader"_s)->findChildren<QLabel *>();
    EXPECT_TRUE(std::any_of(titles.begin(), titles.end(),
        [](const QLabel *label) { return label->text() == u"Messages"_s; }));

    gate->open();
    ASSERT_TRUE(waitUntil([&] { return shown() == HolderArea::Shown::error; }));
    EXPECT_TRUE(barShown());
    // The retry succeeds but lists only c2, which is what turns the page from the failure to "not
    // found" for c1.
    reply("GET", u"/conversations"_s, 200,
        listOf(Json::array({ conversationJson(u"c2"_s, "internal", messageJson(u"m1"_s), 1) })));
    // Identical reads within half a second share one answer.
    advance(1s);
    QTest::mouseClick(page()->findChild<QAbstractButton *>(u"errorStateRetry"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return shown() == HolderArea::Shown::empty; }));
    EXPECT_TRUE(barShown());
    EXPECT_EQ(
        page()->findChild<QLabel *>(u"emptyStateTitle"_s)->text(), u"Conversation not found"_s);
    auto *close = page()->findChild<QAbstractButton *>(u"emptyStateAction"_s);
    EXPECT_EQ(close->text(), u"Close"_s);
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_TRUE(waitUntil(
        [&] { return appRouter->state().location() == routeids::messages.path.toString(); }));

    // User and company are both present, so the name checked at the end shows that the user's wins
    // over the company's.
    Json withBruno = conversationJson(u"c1"_s, "internal", messageJson(u"m1"_s), 1);
    withBruno["other_user"]
        = { { "id", "12" }, { "name", "Bruno Lima" }, { "avatar", "https://cdn.test/bruno.png" } };
    withBruno["other_company"]
        = { { "id", "9" }, { "name", "Elm Cabinets" }, { "logo", "https://cdn.test/elm.png" } };
    reply("GET", u"/conversations"_s, 200, listOf(Json::array({ withBruno })));
    advance(1s);
    // A page pushed now looks for c1 afresh. The clock was moved on first, or it could be given
    // the earlier answer, which has no c1.
    pushPage(*appRouter, locationOf(routeids::chat, { { u"conversationId"_s, u"c1"_s } }));
    ASSERT_TRUE(waitUntil([&] { return page() && page()->chat(); }));
    // The page's bar belongs to the states without a chat; once the chat is there, the bar is
    // hidden.
    EXPECT_FALSE(barShown());
    EXPECT_EQ(page()->chat()->findChild<QLabel *>(u"chatScreenName"_s)->toolTip(), u"Bruno Lima"_s);
}

// Drawn into build/ui-renders/chat-route-{failed,not-found}-<width>-<theme>.png, readable in
// both themes, wide and narrow.
TEST_F(ChatRoutePageTest, TheFailureAndTheMissingConversationReadInBothThemesAndWidths)
{
    // Draws the current state four times, two themes by two widths, under names such as
    // chat-route-failed-1280-light.png. The page must already be in the named state, because the
    // name also decides which button is looked for.
    const auto pictures = [this](const QString &state) {
        for (const bool dark : { false, true }) {
            testsupport::applyAppTheme(dark);
            for (const int width : { 1280, 500 }) {
                const QString file = u"chat-route-%1-%2-%3"_s.arg(
                    state, QString::number(width), dark ? u"dark"_s : u"light"_s);
                SCOPED_TRACE(file.toStdString());
                window.resize(width, 640);
                // The new size and theme have to be laid out before the grab, or the picture and
                // the checks would be of a window halfway through the change.
                testsupport::settleWindow(window);
                EXPECT_TRUE(
                    window.grab().save(testsupport::renderFolder() + u'/' + file + u".png"_s));
                EXPECT_TRUE(window.rect().contains(
                    page()
                        ->findChild<QAbstractButton *>(
                            state == u"failed"_s ? u"errorStateRetry"_s : u"emptyStateAction"_s)
                        ->geometry()
                        .translated(page()->mapTo(&window, QPoint()))));
                // Texts and icons are collected into one list, so a failure names all of them at
                // once.
                QStringList unreadable = testsupport::unreadableTexts(&window);
                unreadable += testsupport::unreadableIcons(&window);
                EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(u'\n').toStdString();
            }
        }
        // The loop ends in the dark theme; putting the light one back keeps it from reaching
        // whatever runs next.
        ui::applyTheme(ui::Theme::light());
    };
    reply("GET", u"/conversations"_s, 500, Json { { "message", "Server error" } });
    show(locationOf(routeids::chat, { { u"conversationId"_s, u"c1"_s } }));
    ASSERT_TRUE(waitUntil([&] { return page() && shown() == HolderArea::Shown::error; }));
    pictures(u"failed"_s);

    // A list that is read successfully but is empty leads to the same state as one without c1.
    reply("GET", u"/conversations"_s, 200, listOf(Json::array()));
    advance(1s);
    QTest::mouseClick(page()->findChild<QAbstractButton *>(u"errorStateRetry"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return shown() == HolderArea::Shown::empty; }));
    pictures(u"not-found"_s);
}

TEST_F(ChatRoutePageTest, OnceTheChatShowsASentMessageReadsNoListAgain)
{
    reply("GET", u"/conversations"_s, 200,
        listOf(Json::array({ conversationJson(u"c1"_s, "internal", messageJson(u"m1"_s), 0) })));
    reply("GET", u"/conversations/c1/messages"_s, 200, listOf(Json::array()));
    reply("POST", u"/conversations/c1/messages"_s, 201,
        Json { { "data", threadMessage(u"m9"_s, "7") } });
    show(locationOf(routeids::chat, { { u"conversationId"_s, u"c1"_s } }));
    ASSERT_TRUE(waitUntil([&] {
        return page() && page()->chat()
            && !requestsFor("GET", u"/conversations/c1/messages"_s).isEmpty();
    }));
    // Past the half second in which identical reads share one answer.
    advance(1s);
    // Lets work started by the clock's move send its requests first, so that they fall into the
    // count below and are not blamed on the message.
    runQueuedWork();
    const qsizetype listReads = requestsFor("GET", u"/conversations"_s).size();

    QTest::keyClicks(page()->chat()->input()->field()->textEdit(), u"2 doors on the left"_s);
    QTest::mouseClick(page()->chat()->input()->sendButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil(
        [&] { return requestsFor("POST", u"/conversations/c1/messages"_s).size() == 1; }));
    // That something does not happen can only be seen by watching for a while: the number of list
    // reads has to stay the same through the whole half second.
    EXPECT_TRUE(holdsFor(
        [&] { return requestsFor("GET", u"/conversations"_s).size() == listReads; }, 500ms));
}

// Checks the choice of name and pictures straight from JSON, with no window or backend. The user's
// name comes first, then the company's, then the localized word "Company"; the company's logo is
// kept even when the user gives the name.
TEST(ChatRouteParty, NamesTheOtherUserElseTheCompany)
{
    const AppLocalizations l10n { u"en"_s, u"US"_s };
    struct Case {
        const char *name;
        const char *json;
        ChatParty party;
    };
    // The braces fill ChatParty in its order of declaration: name, company logo, other user's
    // avatar. A picture the JSON lacks is expected as nullopt, not as an empty string.
    const QList<Case> cases {
        { "user and company",
            R"({"id":"c1","type":"external","created_by":"7",
                "other_user":{"id":"12","name":"Bruno Lima","avatar":"https://cdn.test/b.png"},
                "other_company":{"id":"9","name":"Elm Cabinets","logo":"https://cdn.test/e.png"}})",
            { u"Bruno Lima"_s, u"https://cdn.test/e.png"_s, u"https://cdn.test/b.png"_s } },
        { "company alone",
            R"({"id":"c1","type":"external","created_by":"7",
                "other_company":{"id":"9","name":"Elm Cabinets"}})",
            { u"Elm Cabinets"_s, std::nullopt, std::nullopt } },
        { "nobody", R"({"id":"c1","type":"external","created_by":"7"})",
            { u"Company"_s, std::nullopt, std::nullopt } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(
            ChatRoutePage::partyOf(Conversation::fromJson(Json::parse(c.json)), l10n), c.party)
            << c.name;
}

} // namespace
} // namespace chatstatetest
