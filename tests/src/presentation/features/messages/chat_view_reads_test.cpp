/*
 * Runs the same few stories about reading a thread against each view that can show one, so that
 * the views cannot drift apart. The test parameter picks the widget to build, and with it the
 * paths, the provider and the way to read the result back; the fixture's helpers hide those
 * differences. A test queues the thread's answers in the order they will be taken, opens the view,
 * and moves the clock by a poll period to bring in the next one. Sending and marking as read are
 * followed through the requests the server recorded.
 */
#include "core/providers/http_client_provider.h"
#include "l10n/localization_scope.h"
#include "presentation/common/chat/bubble/message_bubble.h"
#include "presentation/common/chat/client_sheet/client_chat_sheet.h"
#include "presentation/common/chat/conversation_sheet/conversation_chat_sheet.h"
#include "presentation/common/chat/input/chat_input.h"
#include "presentation/common/chat/panel/project_chat_panel.h"
#include "presentation/common/chat/project_sheet/project_chat_sheet.h"
#include "presentation/common/chat/sheet/chat_sheet_scaffold.h"
#include "presentation/common/chat/state/chat_thread_notifier.h"
#include "presentation/common/support/live_chat_conversation.h"
#include "presentation/features/messages/chat/chat_screen.h"

#include "../../common/chat/chat_state_fixture.h"

#include "ui/text_area.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace chatstatetest {
namespace {

using testsupport::ReplyGate;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

// Every view a chat's thread is read in: the conversation's page, its sheet over a page and in
// the wide window's pane, a project's team and client sheets, the project page's panel on
// either tab, and the floating live-chat window.
enum class View {
    ChatPage,
    ConversationSheet,
    ConversationPane,
    TeamSheet,
    ClientSheet,
    PanelTeamTab,
    PanelClientTab,
    LiveChat
};

// The name becomes the last part of the test's name, so it may hold only letters, digits and
// underscores.
struct ViewCase {
    const char *name;
    View view;
};

// The Moreno kitchen's conversation c1 and project p1, read by each view against a scripted
// backend on the test's clock.
class ChatViewReads : public ChatStateTest, public testing::WithParamInterface<ViewCase> {
protected:
    ChatViewReads()
    {
        new LocalizationScope(&window, QLocale(QLocale::English));
        new QVBoxLayout(&window);
        window.resize(1000, 700);
        // The team the sheets name the senders from is read from the scripted backend too.
        container.overrideWithValue(
            apiClientProvider, std::make_shared<ApiClient>(client, context));
        // These answers are queued for all the views alike; a view that does not ask for one of
        // them leaves it unused.
        reply("GET", u"/messages/unread-count"_s, 200, Json { { "count", 0 } });
        reply("GET", u"/companies/3/team"_s, 200, listOf(Json::array()));
        reply("GET", u"/projects/p1/messages/unread-count"_s, 200,
            Json { { "client", 0 }, { "team", 0 }, { "total", 0 } });
    }

    // Deletes the view while the window, the recording and the container are still there; the
    // pointer is null if the view was never built.
    ~ChatViewReads() override { delete shown; }

    // True for the views whose thread belongs to conversation c1, false for those on project p1.
    // The paths and the provider all follow from this one split, so a new view has to be placed
    // here first.
    [[nodiscard]] bool conversation() const
    {
        const View view = GetParam().view;
        return view == View::ChatPage || view == View::ConversationSheet
            || view == View::ConversationPane || view == View::LiveChat;
    }

    // Tells the two project threads apart and means something only where conversation() is false;
    // for the conversation views it is false as well.
    [[nodiscard]] bool teamSide() const
    {
        return GetParam().view == View::TeamSheet || GetParam().view == View::PanelTeamTab;
    }

    /// The thread's read as the backend is asked for it.
    [[nodiscard]] QString threadPath() const
    {
        if (conversation())
            return u"/api/v1/conversations/c1/messages"_s;
        // The two sides of a project share the path and differ in the query: the team sheet asks
        // with is_internal=1, the client sheet with is_internal=0.
        return u"/api/v1/projects/p1/messages?is_internal="_s + (teamSide() ? u"1"_s : u"0"_s);
    }

    [[nodiscard]] QString sendPath() const
    {
        // Both project sides send to the same path, without the query that their reads carry.
        return conversation() ? u"/api/v1/conversations/c1/messages"_s
                              : u"/api/v1/projects/p1/messages"_s;
    }

    [[nodiscard]] qsizetype threadReads() const
    {
        // Recorded paths are compared without a query, so everything from the question mark on is
        // cut off. Reads of either side of p1 are therefore counted together.
        const QString path = threadPath().section(u'?', 0, 0);
        qsizetype count = 0;
        for (const auto &request : server.requests()) {
            if (request.method == "GET" && request.path == path)
                ++count;
        }
        return count;
    }

    // Answers queue up: the first call serves the opening read, the second the retry or poll that
    // follows it.
    void answerThread(ScriptedReply answer) { server.script("GET", threadPath(), answer); }

    void open()
    {
        QWidget *view = nullptr;
        switch (GetParam().view) {
        case View::ChatPage:
            view = new ChatScreen(container, u"c1"_s, { .name = u"Bruno Lima"_s }, &window);
            break;
        case View::ConversationSheet:
        case View::ConversationPane:
            // Sheet and pane are one widget, told apart by the embedded flag alone.
            view = new ConversationChatSheet(container,
                { .conversationId = u"c1"_s, .title = u"Bruno Lima"_s },
                { .embedded = GetParam().view == View::ConversationPane, .onClose = [] {} },
                &window);
            break;
        case View::TeamSheet:
            view = new ProjectChatSheet(container,
                { .projectId = u"p1"_s, .projectName = u"Moreno kitchen"_s }, {}, &window);
            break;
        case View::ClientSheet:
            view = new ClientChatSheet(container,
                { .clientId = u"c9"_s, .projectId = u"p1"_s, .title = u"Moreno kitchen"_s }, {},
                &window);
            break;
        case View::PanelTeamTab:
        case View::PanelClientTab:
            // Tab 0 is the team's thread and tab 1 the client's, which has to agree with what
            // teamSide() says about the same case.
            view = new ProjectChatPanel(container,
                { .projectId = u"p1"_s,
                    .projectName = u"Moreno kitchen"_s,
                    .clientId = u"c9"_s,
                    .initialTab = GetParam().view == View::PanelTeamTab ? 0 : 1 },
                &window);
            break;
        case View::LiveChat:
            view = new LiveChatConversation(container,
                Conversation { .id = u"c1"_s, .name = u"Bruno Lima"_s }, false, u"u1"_s, &window);
            break;
        }
        // Set before the window is shown, so the helpers already have the view if showing it
        // fails.
        shown = view;
        window.layout()->addWidget(view);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    /// What the message area shows: "loader", "error", "empty" or "list".
    [[nodiscard]] QString area() const
    {
        // The views report their state in three ways: the page through the visibility of named
        // parts, the live chat partly through its rows, and the rest through their scaffold.
        if (auto *screen = qobject_cast<ChatScreen *>(shown.data())) {
            // Only the first entry spells out std::pair: the list's type is deduced from it, and
            // the plain braces after it take that type.
            for (const auto &[name, state] :
                { std::pair { "chatScreenLoading", "loader" }, { "chatScreenFailure", "error" },
                    { "chatScreenEmpty", "empty" }, { "chatScreenThread", "list" } }) {
                auto *part = screen->findChild<QWidget *>(QString::fromLatin1(name));
                if (part && part->isVisible())
                    return QString::fromLatin1(state);
            }
            // Nothing visible yet gives an empty string, which matches no state, so a waiting test
            // simply looks again.
            return {};
        }
        if (qobject_cast<LiveChatConversation *>(shown.data())) {
            for (const auto &[name, state] :
                { std::pair { "liveChatFailure", "error" }, { "liveChatStartHint", "empty" } }) {
                auto *part = shown->findChild<QWidget *>(QString::fromLatin1(name));
                if (part && part->isVisible())
                    return QString::fromLatin1(state);
            }
            // The loader is not looked up but concluded: with no failure, no hint and no rows, the
            // first read counts as still under way.
            return rows().isEmpty() ? u"loader"_s : u"list"_s;
        }
        auto *scaffold = shown ? shown->findChild<ChatSheetScaffold *>() : nullptr;
        return scaffold ? scaffold->shownState() : QString();
    }

    [[nodiscard]] QStringList rows() const
    {
        if (qobject_cast<LiveChatConversation *>(shown.data())) {
            QStringList ids;
            // The live chat's labels carry the message id in their object name:
            // "liveChatMessage_m1" gives "m1". The 16 is the length of that prefix, so the two
            // have to change together.
            for (const QLabel *label : shown->findChildren<QLabel *>())
                if (label->objectName().startsWith(u"liveChatMessage_"_s))
                    ids.append(label->objectName().mid(16));
            return ids;
        }
        QList<MessageBubble *> bubbles;
        if (auto *screen = qobject_cast<ChatScreen *>(shown.data()))
            bubbles = screen->bubbles();
        else if (auto *scaffold = shown->findChild<ChatSheetScaffold *>())
            for (QWidget *row : scaffold->rows())
                bubbles.append(qobject_cast<MessageBubble *>(row));
        QStringList ids;
        for (const MessageBubble *bubble : bubbles) {
            // Rows that are no bubbles come out of the cast as null and are skipped, as are
            // bubbles without a message. A message not yet confirmed is listed as "pending",
            // because a test cannot foresee its id.
            if (bubble && bubble->args().message)
                ids.append(isPendingMessage(*bubble->args().message) ? u"pending"_s
                                                                     : bubble->args().message->id);
        }
        return ids;
    }

    [[nodiscard]] bool shows(const QString &text) const
    {
        // Hidden labels do not count, and the text may be part of a longer one, so a view is free
        // to put its own words around the backend's message.
        const auto labels = shown->findChildren<QLabel *>();
        return std::any_of(labels.cbegin(), labels.cend(), [&text](const QLabel *label) {
            return label->isVisible() && label->text().contains(text);
        });
    }

    void clickRetry()
    {
        // The views name their retry button in two ways, and a hidden one is passed over.
        // Returning right after the click means that no button from the list gathered before it is
        // touched again.
        for (auto *button : shown->findChildren<QAbstractButton *>()) {
            const QString name = button->objectName();
            if ((name == u"chatRetry" || name == u"errorStateRetry") && button->isVisible()) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        // This records a failure without ending the test, so the wait that follows still reports
        // the area that was shown.
        ADD_FAILURE() << "no retry shown";
    }

    void send(const QString &text)
    {
        auto *input = shown->findChild<ChatInput *>();
        ASSERT_NE(input, nullptr);
        // The text is set in one go; only the click on the send button is simulated.
        input->field()->setText(text);
        QTest::mouseClick(input->sendButton(), Qt::LeftButton);
    }

    /// The thread the view watches.
    [[nodiscard]] ChatThread held()
    {
        if (conversation())
            return container.read(chatMessagesProvider(u"c1"_s));
        // The client's thread is keyed by the project, p1, and not by the client id c9 that the
        // sheet is also given.
        return teamSide() ? container.read(projectChatMessagesProvider(u"p1"_s))
                          : container.read(clientChatMessagesProvider(u"p1"_s));
    }

    /// Keeps every thread the view's holder publishes from now on, by its messages' ids.
    void recordThreads()
    {
        // Each published thread is reduced to its ids, for example "m1, pending". This catches a
        // state that lasted only a moment, which looking at the rows now and then could miss.
        const auto keep = [this](const auto &, const ChatThread &next) {
            QStringList ids;
            for (const Message &message : next.messages)
                ids.append(isPendingMessage(message) ? u"pending"_s : message.id);
            published.push_back(ids);
        };
        if (conversation())
            recording = container.listen(chatMessagesProvider(u"c1"_s), keep);
        else if (teamSide())
            recording = container.listen(projectChatMessagesProvider(u"p1"_s), keep);
        else
            recording = container.listen(clientChatMessagesProvider(u"p1"_s), keep);
    }

    QWidget window;
    QPointer<QWidget> shown;
    std::vector<QStringList> published;
    // Declared after the list it fills and so destroyed before it: the callback cannot run once
    // the list is gone.
    state::Subscription recording;
};

// The reads of a first failure, which the floating live-chat window shows as the others do.
class ChatViewFirstReads : public ChatViewReads { };

// The clock is not moved in this test, so the thread can only have come from the retry and not
// from a poll.
TEST_P(ChatViewFirstReads, AFailedFirstReadShowsItsErrorAndItsRetryShowsTheThread)
{
    answerThread(ScriptedReply::json(503, Json { { "message", "Try again soon" } }));
    answerThread(ScriptedReply::json(200, listOf(Json::array({ messageJson(u"m1"_s) }))));
    open();
    ASSERT_TRUE(waitUntil([this] { return area() == u"error"_s; })) << area().toStdString();
    EXPECT_TRUE(shows(u"Try again soon"_s));
    clickRetry();
    ASSERT_TRUE(waitUntil([this] { return area() == u"list"_s; })) << area().toStdString();
    EXPECT_EQ(rows(), QStringList { u"m1"_s });
}

TEST_P(ChatViewFirstReads, APollThatSucceedsAfterAFailedFirstReadEndsTheFailure)
{
    answerThread(ScriptedReply::json(500, Json { { "message", "down" } }));
    answerThread(ScriptedReply::json(200, listOf(Json::array({ messageJson(u"m1"_s) }))));
    open();
    ASSERT_TRUE(waitUntil([this] { return area() == u"error"_s; }));
    // Here nothing is clicked: one poll period passes, and the poll takes the second answer.
    advance(ChatThreadNotifier::kPollPeriod);
    ASSERT_TRUE(waitUntil([this] { return area() == u"list"_s; })) << area().toStdString();
    EXPECT_EQ(rows(), QStringList { u"m1"_s });
    // The error has to be gone from the thread's state too, not merely be covered by the list.
    EXPECT_EQ(held().loadError, std::nullopt);
}

// A poll asked before a send and answered after the send's confirmation lacks the message just
// sent: it is dropped rather than shown, and the next poll brings the backend's thread.
TEST_P(ChatViewReads, APollAnsweredAfterASendIsDroppedAndTheSentMessageStays)
{
    answerThread(ScriptedReply::json(200, listOf(Json::array({ messageJson(u"m1"_s) }))));
    // Holds the first poll's answer until the sent message is confirmed, which produces the order
    // of events this test is about.
    const auto late = std::make_shared<ReplyGate>();
    answerThread(
        ScriptedReply::json(200, listOf(Json::array({ messageJson(u"m1"_s) }))).heldBy(late));
    // The m10 appears in this answer alone, so seeing it proves that the third read has arrived.
    answerThread(ScriptedReply::json(200,
        listOf(Json::array({ messageJson(u"m1"_s),
            messageJson(u"m9"_s, u"2026-03-02T09:30:00Z"_s, true), messageJson(u"m10"_s) }))));
    server.script("POST", sendPath(),
        ScriptedReply::json(
            201, Json { { "data", messageJson(u"m9"_s, u"2026-03-02T09:30:00Z"_s, true) } }));
    open();
    // The first read has to be shown before recording starts, and its request has to be counted
    // below, so that the next read is surely the held poll.
    ASSERT_TRUE(waitUntil([this] { return rows() == QStringList { u"m1"_s }; }));
    recordThreads();
    const qsizetype asked = threadReads();
    advance(ChatThreadNotifier::kPollPeriod);
    // The poll must be on its way before the message is sent; asked later, its answer would not be
    // out of date.
    ASSERT_TRUE(waitUntil([&] { return threadReads() == asked + 1; }));

    send(u"Fronts ship Friday, 14 pieces"_s);
    // While the poll is held, m9 can only have come from the answer to the send.
    ASSERT_TRUE(waitUntil([this] { return rows().contains(u"m9"_s); }))
        << rows().join(u',').toStdString();
    late->open();
    // The next poll is asked only once the late answer has come in before it.
    advance(ChatThreadNotifier::kPollPeriod);
    ASSERT_TRUE(waitUntil([this] {
        return rows() == (QStringList { u"m1"_s, u"m9"_s, u"m10"_s });
    })) << rows().join(u',').toStdString();
    // Once shown, the sent message never left the thread.
    const auto sent = std::find_if(published.cbegin(), published.cend(),
        [](const QStringList &ids) { return ids.contains(u"m9"_s); });
    ASSERT_NE(sent, published.cend());
    for (auto it = sent; it != published.cend(); ++it)
        EXPECT_TRUE(it->contains(u"m9"_s)) << it->join(u',').toStdString();
}

// A reply that comes in while the view shows the thread has been seen: the chat is marked read
// again, so that closing it leaves no unread count behind; the user's own message is no reason.
TEST_P(ChatViewReads, AReplyArrivingWhileTheViewShowsIsRead)
{
    const QString markRead = conversation() ? u"/api/v1/conversations/c1/mark-read"_s
                                            : u"/api/v1/projects/p1/messages/mark-read"_s;
    server.script("POST", markRead, ScriptedReply::json(200, Json { { "success", true } }));
    // Three reads, each longer by one message: m1 on opening, then m2, which is the user's own,
    // then m3 from the other side.
    answerThread(ScriptedReply::json(200, listOf(Json::array({ messageJson(u"m1"_s) }))));
    answerThread(ScriptedReply::json(200,
        listOf(Json::array(
            { messageJson(u"m1"_s), messageJson(u"m2"_s, u"2026-03-02T09:40:00Z"_s, true) }))));
    answerThread(ScriptedReply::json(200,
        listOf(Json::array({ messageJson(u"m1"_s),
            messageJson(u"m2"_s, u"2026-03-02T09:40:00Z"_s, true), messageJson(u"m3"_s) }))));
    const auto marks = [&] {
        return std::count_if(server.requests().cbegin(), server.requests().cend(),
            [&](const auto &request) { return request.path == markRead.section(u'?', 0, 0); });
    };
    open();
    ASSERT_TRUE(waitUntil([this] { return rows() == QStringList { u"m1"_s }; }));
    // Opening the view marks the chat read once; this has to be seen before any poll, so that the
    // next mark can be put down to a new message.
    ASSERT_TRUE(waitUntil([&] { return marks() == 1; }));

    advance(ChatThreadNotifier::kPollPeriod);
    ASSERT_TRUE(waitUntil([this] { return rows().contains(u"m2"_s); }));
    advance(ChatThreadNotifier::kPollPeriod);
    ASSERT_TRUE(waitUntil([this] { return rows().contains(u"m3"_s); }));
    // One mark for opening and one for m3 make 2; a mark for the user's own m2 as well would bring
    // it to 3.
    EXPECT_TRUE(waitUntil([&] { return marks() == 2; })) << marks();
}

// The views that run all the tests; the live chat is left out here and added only for the first
// reads.
const ViewCase kThreadViews[]
    = { { "chatPage", View::ChatPage }, { "conversationSheet", View::ConversationSheet },
          { "conversationPane", View::ConversationPane }, { "teamSheet", View::TeamSheet },
          { "clientSheet", View::ClientSheet }, { "panelTeamTab", View::PanelTeamTab },
          { "panelClientTab", View::PanelClientTab } };

std::vector<ViewCase> withTheLiveChat()
{
    std::vector<ViewCase> views(std::begin(kThreadViews), std::end(kThreadViews));
    views.push_back({ "liveChat", View::LiveChat });
    return views;
}

INSTANTIATE_TEST_SUITE_P(Views, ChatViewReads, testing::ValuesIn(kThreadViews),
    [](const auto &info) { return std::string(info.param.name); });

// Parameters are given per fixture class, which is why the first reads have a class of their own:
// it lets them run with the longer list under the same prefix.
INSTANTIATE_TEST_SUITE_P(Views, ChatViewFirstReads, testing::ValuesIn(withTheLiveChat()),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace chatstatetest
