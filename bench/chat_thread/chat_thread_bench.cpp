// A cabinet shop's busiest chat, 1280 by 800, its replies from a loopback server through the
// application's HTTP client: a thread of 2,000 messages (texts short and long, answers quoting
// earlier messages, pictures by address, voice notes, five team members and the client) held by
// the thread holder and shown in the chat frame with its message bubbles, and the team's list of
// 1,000 conversations (members, crews' groups, projects' team chats).
//
// - the thread painted from its reply, 20 openings (budget 100 ms, median and p95);
// - an unchanged poll: from its reply to the holder done (budget 2 ms), with the thread's rows
//   given and painted again (none is the aim);
// - the thread scrolled from its top to its end, frame by frame (budget 16.7 ms a frame);
// - the list painted from its reply, 20 loads (budget 100 ms);
// - a search typed into the list, each keystroke filtered and painted (budget 16 ms).

#include "bench_timing.h"
#include "fixed_reply_server.h"
#include "list_bench.h"
#include "page_settle.h"
#include "reply_clock.h"
#include "scroll_frames.h"

#include "app/theme_binding.h"
#include "core/errors/failure_log.h"
#include "core/network/api_client.h"
#include "core/network/token_invalidation_manager.h"
#include "core/providers/http_client_provider.h"
#include "core/providers/shared_state_providers.h"
#include "core/storage/preferences_source.h"
#include "core/storage/secure_storage_service.h"
#include "core/utils/time/app_clock.h"
#include "core/utils/time/date_time.h"
#include "data/datasources/messaging/message_datasource.h"
#include "data/datasources/messaging/message_datasource_provider.h"
#include "data/models/identity/auth_response.h"
#include "l10n/app_localizations.h"
#include "presentation/common/chat/bubble/message_bubble.h"
#include "presentation/common/chat/sheet/chat_sheet_scaffold.h"
#include "presentation/common/chat/state/chat_thread_notifier.h"
#include "presentation/common/chat/state/conversation_lists_provider.h"
#include "presentation/common/session/signed_in_auth_user_provider.h"
#include "presentation/features/messages/list/conversations_list.h"

#include "http/client.h"
#include "prefs/preferences.h"
#include "secure_storage/memory_backend.h"
#include "secure_storage/secure_storage.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/theme_controller.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Message ids, dates and read marks are worked out from this count, and the timed reading checks
// that as many records come back. The printed labels spell out 2,000 and 1,000 by hand, so a
// change here has to be carried into them too.
constexpr int kMessages = 2000;
constexpr int kConversations = 1000;
constexpr int kRuns = 20;
constexpr int kScrollStep = 120;
constexpr qint64 kSettleLimitMs = 30000;
// Turns of the event loop run after an answer so that the work it posted gets done. They run
// before the clock is read, so their time is part of the poll and list figures.
constexpr int kSettleTurns = 5;
// A fixed instant instead of the real time: message dates, the manual clock's start and the time
// handed to the bubbles all come from it, so two runs of the bench show the same texts.
const QDateTime kNow(QDate(2026, 3, 2), QTime(17, 30), Qt::UTC);

// The order matters. The first entry is the member signed in, so messages from that id are the
// ones marked as mine; the other four serve as the other side of one-to-one conversations. The
// mentions in threadMessage repeat the ids 12 and 15 as numbers.
const std::array<ConversationUser, 5> kTeam { {
    { u"7"_s, u"Marta Lopes"_s, {}, {}, {} },
    { u"12"_s, u"Bruno Teixeira"_s, {}, {}, {} },
    { u"15"_s, u"Sara Nunes"_s, {}, {}, {} },
    { u"21"_s, u"Diego Alves"_s, {}, {}, {} },
    { u"28"_s, u"Ines Rocha"_s, {}, {}, {} },
} };
const ConversationUser kClient { u"c-90"_s, u"Helena Carvalho"_s, {}, {}, {} };

const std::array<const char *, 8> kLines {
    "Ok",
    "The Oak vanity is 2 x 1,249.50 with 10% off, tax at 8.25% on top.",
    "Can we move the install to Friday? The countertop templating slipped a day.",
    "Drawer fronts for order 1042 came in with the wrong grain direction on three of the twelve "
    "pieces; I set them aside and asked the supplier for a credit of 3 x 86.40 before we reorder.",
    "Thanks!",
    "Hinges: 36 soft-close at 4.75 each, the client wants brushed nickel pulls instead of black.",
    "Measured the pantry wall again: 2,438 mm, not 2,450. The filler strip goes on the left side "
    "so the tall unit still clears the door casing, and the crown runs the full width.",
    "Sending the revised drawing tonight.",
};

QString pictureAddress(int index)
{
    // No server answers there: every picture shows its placeholder, as one still loading does.
    return u"http://127.0.0.1:9/pictures/site-%1.jpg"_s.arg(index);
}

// Everything follows from the index, with nothing random, so the same thread comes out on each
// run. `earlier` holds the messages made before this one and is used solely for quotes; the
// conversation list passes it empty and gets messages without quotes.
Message threadMessage(int index, const QList<Message> &earlier)
{
    Message message;
    message.id = QString::number(100000 + index);
    message.conversationId = u"c-shop"_s;
    // One message in nine is the client's: 4, 13, 22 and so on. These carry a client id and no
    // user id, which is why the bubble later has to look for the sender in two places.
    const bool fromClient = index % 9 == 4;
    if (fromClient) {
        message.senderClientId = kClient.id;
        message.senderClient = kClient;
    } else {
        // Runs of two or three from one sender, as people write.
        const ConversationUser &sender = kTeam.at(std::size_t((index / 3 + index % 2) % 5));
        message.senderUserId = sender.id;
        message.senderUser = sender;
        message.isMine = sender.id == kTeam.front().id;
    }
    // The difference is negative, so the dates run up towards kNow, oldest first: message 0 lies
    // 2000 * 97 = 194,000 s back, a little over two days, and message 1999 lies 97 s back.
    message.createdAt = DateTime::fromQDateTime(kNow.addSecs(qint64(index - kMessages) * 97));
    // The last three messages, 1997 to 1999, are left unread.
    message.isRead = index < kMessages - 3;
    // The order of the tests settles an index that fits both: 352 leaves 7 by 23 and 11 by 31, and
    // becomes a picture, not a voice note.
    if (index % 23 == 7) {
        message.type = MessageType::Image;
        message.mediaUrl = pictureAddress(index);
        // Pictures come with and without a caption: 30 is even and has one, 7 is odd and has an
        // empty text.
        message.content = index % 2 == 0 ? u"The finished island"_s : QString();
    } else if (index % 31 == 11) {
        message.type = MessageType::Audio;
        message.mediaUrl = u"http://127.0.0.1:9/voice/note-%1.m4a"_s.arg(index);
        // Lengths run from 4 to 53; message 11 gets 4 + 11 = 15.
        message.mediaDuration = 4 + index % 50;
    } else {
        message.content = QString::fromUtf8(kLines.at(std::size_t(index % kLines.size())));
        // Mentions sit on text messages alone, such as 3 and 20, since this branch is not reached
        // for pictures and voice notes.
        if (index % 17 == 3)
            message.mentionedUserIds = QList<qint64> { 12, 15 };
    }
    // The test for an empty list guards the remainder below it, which would otherwise divide by
    // zero when the conversation list asks for message 5 or 16.
    if (index % 11 == 5 && !earlier.isEmpty()) {
        const Message &quoted = earlier.at(qsizetype(index * 7 % earlier.size()));
        message.repliedToId = quoted.id;
        message.repliedTo = RepliedMessage { quoted.id, quoted.content,
            quoted.type == MessageType::Image ? u"image"_s : u"text"_s, quoted.senderUserId,
            quoted.senderUser, quoted.senderClientId, quoted.senderClient };
    }
    return message;
}

// Written with the model's own toJson, so the records have the shape the model gives them. The
// messages are kept in a list beside the JSON because later ones take their quotes from it.
QByteArray threadReply()
{
    QList<Message> messages;
    Json data = Json::array();
    for (int index = 0; index < kMessages; ++index) {
        messages.append(threadMessage(index, messages));
        data.push_back(messages.last().toJson());
    }
    return QByteArray::fromStdString(Json { { "data", data } }.dump());
}

// The three kinds take turns by the remainder by three: 0 is a one-to-one conversation, 1 a group,
// 2 a project's team chat. About a third of the list is of each kind.
Conversation listedConversation(int index)
{
    Conversation conversation;
    conversation.id = u"conv-%1"_s.arg(index);
    conversation.createdBy = kTeam.front().id;
    // Three conversations in four have nothing unread. The rest get 0 to 6: index 4 gives 4, while
    // 28 gives 0 because it divides by seven.
    conversation.unreadCount = index % 4 == 0 ? index % 7 : 0;
    // Reuses the thread's mix of texts, pictures and voice notes for the preview. The conversation
    // id and the date are then replaced: the first conversation's message is at kNow and each next
    // one 613 s older, so the list is made newest first, reaching back about seven days.
    Message latest = threadMessage(index, {});
    latest.conversationId = conversation.id;
    latest.createdAt = DateTime::fromQDateTime(kNow.addSecs(-qint64(index) * 613));
    switch (index % 3) {
    case 0:
        conversation.type = ConversationType::Internal;
        // Adding one skips the signed-in member at the front, who can't be the other side of their
        // own conversation: index 6 gives 1 + 2 = 3, the fourth entry.
        conversation.otherUser = kTeam.at(std::size_t(1 + index % 4));
        break;
    case 1:
        conversation.type = ConversationType::Group;
        // The numbers are the indexes, so they go 1, 4, 7, 10. The search typed in benchList is
        // spelled after these names; renaming them would leave it with nothing to find here.
        conversation.name = u"Install crew %1"_s.arg(index);
        conversation.participants = { kTeam.at(0), kTeam.at(1), kTeam.at(2) };
        break;
    default: {
        conversation.type = ConversationType::Project;
        ConversationProject project;
        project.id = u"p-%1"_s.arg(index);
        project.title = u"Kitchen remodel %1"_s.arg(index);
        project.code = u"PRJ-%1"_s.arg(2000 + index);
        project.stage = u"production"_s;
        project.stageLabel = u"Production"_s;
        project.client = ConversationProjectClient { u"cl-%1"_s.arg(index),
            u"Client %1 Carvalho"_s.arg(index), {}, {}, u"+1 512 555 0%1"_s.arg(index % 1000), {} };
        conversation.projectId = project.id;
        conversation.project = project;
        latest.isInternal = true;
        break;
    }
    }
    // Stored after the switch because the project case still changes `latest`. The conversation's
    // own date is taken from the same message, so the two agree.
    conversation.latestMessage = latest;
    conversation.lastMessageAt = latest.createdAt;
    return conversation;
}

QByteArray listReply()
{
    Json data = Json::array();
    for (int index = 0; index < kConversations; ++index)
        data.push_back(listedConversation(index).toJson());
    return QByteArray::fromStdString(Json { { "data", data } }.dump());
}

// The application's state over the loopback server: preferences in a temporary folder, the
// session in memory, signed in as Marta of the shop, on a clock that moves only when told.
class SignedInState {
public:
    // Preferences, storage, token and clock are put in place before the request context is read,
    // so whatever the context takes from the container is already the bench's. The client and the
    // data source are then built on that context; keep this order when adding an override.
    SignedInState(quint16 port, std::shared_ptr<ReplyClock> replies)
        : _preferences(_folder.filePath(u"prefs.ini"_s))
        , _clock(std::make_shared<ManualClock>(kNow))
    {
        _container.overrideWithValue(preferencesSourceProvider,
            std::make_shared<PreferencesSource>(
                [this]() -> prefs::Preferences & { return _preferences; }));
        _container.read(secureStorageServiceProvider)
            ->attach(std::make_shared<securestorage::SecureStorage>(
                std::make_shared<securestorage::MemoryBackend>()));
        _container.read(tokenInvalidationManagerProvider)->setToken(u"bench"_s, std::nullopt);
        _container.overrideWithValue(appClockProvider, std::shared_ptr<const AppClock>(_clock));
        const RequestContext context = _container.read(requestContextProvider);
        const auto client = makeSharedClient(u"http://127.0.0.1:%1"_s.arg(port), context);
        // The caller keeps its own pointer to the same ReplyClock and reads from it the counts and
        // times this client records. The parameter is empty after the move.
        client->addInterceptor(std::move(replies));
        _container.overrideWithValue(messageDataSourceProvider,
            std::make_shared<MessageDataSource>(std::make_shared<ApiClient>(client, context)));
        AuthUser user;
        user.id = kTeam.front().id;
        user.name = kTeam.front().name;
        AuthCompany company;
        company.id = u"3"_s;
        user.company = company;
        _container.overrideWithValue(signedInAuthUserProvider, std::optional(user));
    }

    state::Container &container() { return _container; }
    // The container was given the clock as const; this is the way to move it, and benchThread uses
    // it to bring on a poll.
    ManualClock &clock() { return *_clock; }

private:
    // The order of these members is a rule. The preferences file lies in the folder, so the folder
    // is made first; on the way out the container goes first, while the preferences its override
    // refers to still exist, and the folder is removed last.
    QTemporaryDir _folder;
    prefs::Preferences _preferences;
    std::shared_ptr<ManualClock> _clock;
    state::Container _container;
};

// `since` has to be a time from the same clock, in nanoseconds: a difference of 2,500,000 comes
// out as 2.5 ms.
double msSince(const ReplyClock &replies, qint64 since)
{
    return double(replies.now() - since) / 1e6;
}

// Counts the paints of a widget.
class PaintCount final : public QObject {
public:
    explicit PaintCount(QWidget &widget) { widget.installEventFilter(this); }

    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False passes the event on, so the widget paints as it would without the count.
        return false;
    }
};

// The thread in the chat frame, as a sheet shows it: each message a bubble, the sender's name
// at the start of another member's run, Reply offered.
class ThreadView {
public:
    ThreadView(state::Container &container, const QString &conversationId, QWidget &window)
        : _l10n(u"en"_s, u"US"_s)
    {
        scaffold = new ChatSheetScaffold(
            { .bubble =
                    [this](const Message &message, qsizetype, bool isFirstOfRun) {
                        // A message has a user or a client as its sender, so the user is tried
                        // first, then the client; a message with neither gets an empty name
                        // instead of failing.
                        const ConversationUser sender = message.senderUser.value_or(
                            message.senderClient.value_or(ConversationUser {}));
                        // The bubble's time is kNow, not the application's clock: the polls move
                        // that clock forward, and the labels should stay as they were.
                        return new MessageBubble(
                            { .message = message,
                                .isMe = message.isMine,
                                .senderName = sender.name,
                                .isFirstOfRun = isFirstOfRun,
                                .showSenderName = isFirstOfRun && !message.isMine,
                                .onReply = [] {},
                                .now = kNow },
                            _l10n);
                    } },
            _l10n, &window);
        scaffold->resize(window.size());
        scaffold->show();
        // Started last, so that whatever it delivers, even at once, finds the frame made and
        // sized.
        _watch = state::watch(container, chatMessagesProvider(conversationId), scaffold,
            [this](const ChatThread &thread) {
                ++given;
                scaffold->setThread(thread.messages, thread.isLoaded, thread.loadError);
            });
    }

    // The window is the frame's parent and outlives this view, so without the delete the frames of
    // earlier openings would pile up in it. The body runs before the members go, so the texts and
    // the object the bubble function points to are still there while the frame is torn down.
    ~ThreadView() { delete scaffold; }

    ChatSheetScaffold *scaffold;
    int given = 0;

private:
    AppLocalizations _l10n;
    state::Subscription _watch;
};

// Runs the openings, then uses the last one for the polls, the reading and the scroll. A wait that
// runs out prints a line and returns, which also drops the opening figures, since they are
// reported at the very end.
void benchThread(SignedInState &app, bench::ListWindow &window, const ReplyClock &replies,
    const QByteArray &reply)
{
    std::vector<double> painted;
    for (int run = 0; run < kRuns; ++run) {
        // A conversation id of its own for each run makes the container hold a new thread each
        // time, so no opening finds the one before it already loaded.
        ThreadView view(app.container(), u"c-shop-%1"_s.arg(run), window.widget());
        window.widget().show();
        if (!bench::runUntil(
                [&] { return view.scaffold->shownState() == u"list"_s; }, kSettleLimitMs)) {
            std::printf("the thread did not show\n");
            return;
        }
        // Painting into the frame image happens within this call, so the time read on the next
        // line includes it. That time starts at the answer's arrival, leaving the server and the
        // connection out.
        window.widget().render(&window.frame());
        painted.push_back(msSince(replies, replies.lastReply));
        if (run + 1 < kRuns)
            continue;

        // The last opening stays for the poll and the scroll.
        PaintCount paints(*view.scaffold->list()->viewport());
        std::vector<double> polls;
        const int givenBefore = view.given;
        for (int poll = 0; poll < kRuns; ++poll) {
            // Read before the clock moves, so that the wait below is for an answer to this poll
            // and not for one already counted.
            const int answers = replies.answers;
            // Moves the clock a whole poll period in one step, so twenty polls need no real
            // waiting.
            app.clock().advance(qint64(ChatThreadNotifier::kPollPeriod.count()) * 1000);
            if (!bench::runUntil([&] { return replies.answers > answers && replies.inFlight == 0; },
                    kSettleLimitMs)) {
                std::printf("the poll did not come\n");
                return;
            }
            // What the answer resumes runs in the turns after it: the reading, the comparison.
            for (int turn = 0; turn < kSettleTurns; ++turn)
                QApplication::processEvents();
            polls.push_back(msSince(replies, replies.lastReply));
        }
        window.widget().render(&window.frame());
        bench::report("unchanged poll, reply to holder done",
            { bench::percentile(polls, 0.5), bench::percentile(polls, 0.95) }, 2);
        // Of that, what reading the 2,000 records takes, as the data source reads them.
        const std::optional<nlohmann::ordered_json> body = http::readJson(reply.toStdString());
        // The body is parsed once, outside the timing: the figure covers turning JSON into
        // messages, not reading the text into JSON. The size check also shows that no record was
        // dropped.
        const bench::Figures reading = bench::timed(kRuns, [&body](int) {
            if (replyshape::readRecordList<Message>(*body).size() != kMessages)
                std::printf("the reply lost messages\n");
        });
        std::printf("  of which reading the 2,000 records: median %.2f ms, p95 %.2f ms\n",
            reading.median, reading.p95);
        std::printf("  after %d unchanged polls: the thread given %d times, its rows painted %d "
                    "times (aim: none)\n",
            kRuns, view.given - givenBefore, paints.paints);

        // Back to the top, with a turn of the loop to deal with the jump, so that it isn't charged
        // to the first frame of the scroll.
        QScrollBar *bar = view.scaffold->list()->verticalScrollBar();
        bar->setValue(0);
        QApplication::processEvents();
        bench::reportScrollFrames(
            bench::scrollFrames(*bar, window.widget(), window.frame(), kScrollStep), kScrollStep);
        const QList<QWidget *> rows = view.scaffold->rows();
        const QRect viewRect = view.scaffold->list()->viewport()->rect();
        // Checks that the scroll really got to the end: the last row's rectangle is moved into the
        // viewport's coordinates and has to overlap it. In a viewport 600 high, a 40 high row at
        // 580 counts as shown, one at 700 does not.
        const bool lastShown = !rows.isEmpty()
            && viewRect.intersects(
                QRect(rows.last()->mapTo(view.scaffold->list()->viewport(), QPoint(0, 0)),
                    rows.last()->size()));
        std::printf("  at the end: %lld rows built, the last message %s\n",
            static_cast<long long>(rows.size()), lastShown ? "shown" : "NOT shown");
    }
    bench::report("2,000 messages, reply to painted thread",
        { bench::percentile(painted, 0.5), bench::percentile(painted, 0.95) }, 100);
}

// Each load in a state of its own, as the page opened anew: the list's one request answered.
void benchList(quint16 port, bench::ListWindow &window)
{
    std::vector<double> painted;
    for (int run = 0; run < kRuns; ++run) {
        // A new clock per load starts its count afresh, so an answer counted below belongs to this
        // load.
        auto replies = std::make_shared<ReplyClock>();
        SignedInState app(port, replies);
        auto *list = new ConversationsList(app.container(), {}, &window.widget());
        list->resize(window.widget().size());
        list->show();
        window.widget().show();
        if (!bench::runUntil(
                [&] {
                    // An answer alone isn't enough: it reaches the list some turns after it
                    // arrives, so the wait goes on until the list holds conversations.
                    const auto held = list->conversations();
                    return replies->answers > 0 && held && !held->isEmpty();
                },
                kSettleLimitMs)) {
            std::printf("the list did not show\n");
            delete list;
            return;
        }
        for (int turn = 0; turn < kSettleTurns; ++turn)
            QApplication::processEvents();
        window.widget().render(&window.frame());
        painted.push_back(msSince(*replies, replies->lastReply));
        // The search runs on the last load alone, after its time was taken, so it adds nothing to
        // the load figures.
        if (run + 1 == kRuns) {
            std::printf("the list holds %lld conversations\n",
                static_cast<long long>(list->conversations()->size()));
            const std::vector<double> keystrokes
                = bench::keystrokeTimes(u"install crew 1"_s, [&](const QString &typed) {
                      // One keystroke's time covers the filtering, the events it posted, and the
                      // painting. The posted events are sent before the render so that pending
                      // layout work is in the picture.
                      list->setSearchQuery(typed);
                      QCoreApplication::sendPostedEvents();
                      window.widget().render(&window.frame());
                  });
            bench::reportKeystrokes("search over 1,000 conversations", keystrokes, 16, 0);
        }
        // Deleted by hand before `app` leaves its scope, because the list was built on that
        // state's container; the window, its parent, would keep it alive beyond that. The early
        // return above does the same.
        delete list;
    }
    bench::report("1,000 conversations, reply to painted list",
        { bench::percentile(painted, 0.5), bench::percentile(painted, 0.95) }, 100);
}

} // namespace

int main(int argc, char **argv)
{
    // Has to come before the QApplication, which picks its platform plugin when it is constructed.
    bench::useOffscreenPlatform();
    QApplication application(argc, argv);
    ui::applyTheme(themeFor(ThemeState {}, false));
    // Kept in a variable because the same bytes serve twice: as the server's reply and as the text
    // whose reading is timed.
    const QByteArray thread = threadReply();
    FixedReplyServer threadServer(thread);
    FixedReplyServer listServer(listReply());
    if (!threadServer.listen() || !listServer.listen()) {
        std::fprintf(stderr, "the loopback servers did not start\n");
        return 1;
    }
    // Shared by both benches, and declared after the application so that its widget is destroyed
    // before it. The block below ends the thread's state before the list's loads begin.
    bench::ListWindow window;
    {
        auto replies = std::make_shared<ReplyClock>();
        SignedInState app(threadServer.port(), replies);
        benchThread(app, window, *replies, thread);
    }
    benchList(listServer.port(), window);
    // Also reached when a bench gave up waiting and printed so; the one failure answered with 1
    // here is a server that did not start.
    return 0;
}
