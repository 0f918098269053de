/*
 * Checks the notification list, its unread count, its mutations and the badge total. A fixture
 * joins a still clock, a scripted server and a container whose signed-in user is a provider the
 * tests can set. Tests script a reply, wait until the list has settled, and then read the derived
 * providers or run a mutation on the notifier. The marking helper and the badge sum are plain
 * functions, tested without the fixture.
 */
#include "presentation/common/notifications/notifications_provider.h"

#include "core/errors/app_exception.h"
#include "core/providers/http_client_provider.h"
#include "presentation/common/notifications/badge_sync_provider.h"
#include "presentation/common/session/signed_in_user_provider.h"

#include "../../../core/network/network_fixture.h"

#include "support/case_call.h"

using namespace Qt::StringLiterals;
using testsupport::ScriptedReply;
using Json = nlohmann::ordered_json;

namespace notificationsprovidertest {

using List = state::AsyncValue<QList<AppNotification>>;

// The user id the tests control. The fixture's override watches it, so setting it to an empty
// optional signs the user out for everything that depends on the id.
inline const auto testUserProvider = state::stateProvider(
    [](state::Ref &) { return std::optional<QString>(QStringLiteral("u1")); },
    state::Lifetime::KeepAlive);

// One entry as the backend sends it; only the id and the read flag vary, since the tests tell
// entries apart by these alone.
Json notificationJson(const char *id, bool read)
{
    return { { "id", id }, { "type", "quote_sent" }, { "title", "Quote sent" },
        { "message", "Oak kitchen" }, { "created_at", "2026-12-17T10:00:00Z" }, { "read", read } };
}

// The notification list of a signed-in user against a scripted backend. Its clock stands still,
// so the client's short memory of reads lasts until the test moves time on.
class NotificationList : public nettest::StillClock, public nettest::SharedClientTest {
protected:
    // The still clock is the first base class, so it is already built when it is handed to the
    // client fixture; with the bases swapped, the client would get a clock not yet constructed.
    NotificationList()
        : nettest::SharedClientTest(clock)
    {
        container.overrideWithValue(httpClientProvider, client);
        // The override watches rather than reads, so a later change of the test user reaches the
        // list.
        container.overrideWith(
            signedInUserIdProvider, [](state::Ref &ref) { return ref.watch(testUserProvider); });
        // The callback does nothing; what counts is the subscription, which keeps the list
        // provider listened to between the reads of a test.
        keep = container.listen(notificationsProvider, [](const auto &, const auto &) {});
    }

    void answerList(const Json &items)
    {
        server.script(
            "GET", u"/api/v1/notifications"_s, ScriptedReply::json(200, { { "data", items } }));
    }

    // Waits for the end of loading, not for success: the result can hold an error, and the caller
    // checks which it is. On a timeout the failure is recorded and the value is returned still
    // loading.
    List settledList()
    {
        EXPECT_TRUE(testsupport::waitUntil(
            [&] { return !container.read(notificationsProvider).isLoading(); }));
        return container.read(notificationsProvider);
    }

    // Counts reads only, so that the PUT or DELETE of a mutation does not mix with the fetches
    // that follow it.
    int getCount() const
    {
        return int(std::count_if(server.requests().cbegin(), server.requests().cend(),
            [](const auto &request) { return request.method == "GET"; }));
    }

    // As a member of the derived class it is released before the base classes, and with them the
    // container, are destroyed.
    state::Subscription keep;
};

TEST_F(NotificationList, CountsTheUnreadOnesOfTheSignedInUser)
{
    // Entries 1 and 3 are unread and 2 is read, so the list holds three and the count is 2.
    answerList(Json::array({ notificationJson("1", false), notificationJson("2", true),
        notificationJson("3", false) }));
    ASSERT_EQ(settledList().value().size(), 3);
    const state::AsyncValue<int> unread = container.read(unreadNotificationsCountProvider);
    ASSERT_TRUE(unread.hasValue());
    EXPECT_EQ(unread.value(), 2);
}

TEST_F(NotificationList, IsEmptyWithoutARequestWhileSignedOut)
{
    // The sign-out must settle before the list is read, or the read could still see the user "u1".
    container.set(testUserProvider, std::optional<QString>());
    container.settle();
    const List list = settledList();
    ASSERT_TRUE(list.hasValue());
    EXPECT_TRUE(list.value().isEmpty());
    EXPECT_EQ(container.read(unreadNotificationsCountProvider).value(), 0);
    // No reply is scripted in this test, and the server must not have been asked at all, not even
    // between the fixture's set-up and the sign-out.
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(NotificationList, AFailedFetchIsTheCountsErrorToo)
{
    // The count must carry the error on instead of showing 0, which would look like a list with
    // nothing unread.
    server.script("GET", u"/api/v1/notifications"_s, ScriptedReply::json(500, Json::object()));
    EXPECT_TRUE(settledList().hasError());
    EXPECT_TRUE(container.read(unreadNotificationsCountProvider).hasError());
}

// Each mutation is shown at once, sent, and followed by a fresh list; a refused one restores the
// working copy, fetches the list again and throws, so that the screen can tell the user.
struct MutationCase {
    const char *name;
    QByteArray method;
    QString path;
    // Also picks the expected outcome: 200 must complete, while another status must throw and
    // restore the list.
    int status;
    // Starts the mutation on the notifier and hands back its task, which the test awaits itself.
    testsupport::CaseCall<QCoro::Task<>(NotificationsNotifier &)> run;
    QStringList shownAtOnce; // ids, with "*" after an unread one
};

// The parameter interface is mixed in by itself because the fixture is already a test class;
// TestWithParam would bring in a second testing::Test base.
class Mutation : public NotificationList, public testing::WithParamInterface<MutationCase> { };

// Puts id and read state into one string, so that a single comparison covers order, presence and
// flag: an unread 1 and a read 2 give "1*", "2".
QStringList shown(const QList<AppNotification> &notifications)
{
    QStringList ids;
    for (const AppNotification &notification : notifications)
        ids << notification.id + (notification.read ? u""_s : u"*"_s);
    return ids;
}

TEST_P(Mutation, IsShownAtOnceThenConfirmedOrRestored)
{
    const MutationCase &c = GetParam();
    answerList(Json::array({ notificationJson("1", false), notificationJson("2", false) }));
    server.script(c.method, c.path, ScriptedReply::json(c.status, { { "message", "done" } }));
    // The list has to be loaded first, so that the notifier's working copy starts with both
    // entries; the assertion below confirms this before anything is changed.
    settledList();
    const auto notifier = container.notifier(notificationsNotifierProvider);
    container.settle();
    ASSERT_EQ(shown(notifier->state()), (QStringList { u"1*"_s, u"2*"_s }));
    // Taken after the first load, so just the fetch caused by the mutation is counted later.
    const int fetchesBefore = getCount();
    // With time standing still, the client could answer the next read from memory, and the server
    // would never see the fresh fetch.
    clock->advance(1000);

    // A QCoro task runs at once up to its first suspension. The event loop has not turned before
    // the next check, so the state seen there cannot come from the reply.
    QCoro::Task<> task = c.run(*notifier);
    EXPECT_EQ(shown(notifier->state()), c.shownAtOnce);
    if (c.status == 200) {
        EXPECT_NO_THROW(testsupport::awaitTask(std::move(task)));
    } else {
        // Awaited before the state is compared, since the refusal is known only once the reply is
        // in.
        EXPECT_THROW(testsupport::awaitTask(std::move(task)), AppException);
        EXPECT_EQ(shown(notifier->state()), (QStringList { u"1*"_s, u"2*"_s }));
    }
    // Holds for accepted and refused mutations alike: after either one the list is read from the
    // server again.
    EXPECT_TRUE(testsupport::waitUntil([&] { return getCount() == fetchesBefore + 1; }));
}

// A refused case expects the same first view as its accepted twin, because the change shows before
// the status is known. Marking id 9, which is not in the list, alters no entry, yet the list must
// still be fetched again.
INSTANTIATE_TEST_SUITE_P(Requests, Mutation,
    testing::Values(
        MutationCase { "markRead", "PUT", u"/api/v1/notifications/1/read"_s, 200,
            [](NotificationsNotifier &n) { return n.markAsRead(u"1"_s); }, { u"1"_s, u"2*"_s } },
        MutationCase { "markReadRefused", "PUT", u"/api/v1/notifications/1/read"_s, 500,
            [](NotificationsNotifier &n) { return n.markAsRead(u"1"_s); }, { u"1"_s, u"2*"_s } },
        MutationCase { "markUnknownIdStillSent", "PUT", u"/api/v1/notifications/9/read"_s, 200,
            [](NotificationsNotifier &n) { return n.markAsRead(u"9"_s); }, { u"1*"_s, u"2*"_s } },
        MutationCase { "markAll", "PUT", u"/api/v1/notifications/read-all"_s, 200,
            [](NotificationsNotifier &n) { return n.markAllAsRead(); }, { u"1"_s, u"2"_s } },
        MutationCase { "markAllRefused", "PUT", u"/api/v1/notifications/read-all"_s, 404,
            [](NotificationsNotifier &n) { return n.markAllAsRead(); }, { u"1"_s, u"2"_s } },
        MutationCase { "delete", "DELETE", u"/api/v1/notifications/2"_s, 200,
            [](NotificationsNotifier &n) { return n.deleteNotification(u"2"_s); }, { u"1*"_s } },
        MutationCase { "deleteRefused", "DELETE", u"/api/v1/notifications/2"_s, 500,
            [](NotificationsNotifier &n) { return n.deleteNotification(u"2"_s); }, { u"1*"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(NotificationMarks, KeepEveryFieldButTheReadFlag)
{
    // The title and the event time, one second after the epoch, are set so that a copy which drops
    // a field is noticed.
    AppNotification event { .id = u"1"_s,
        .title = u"Visit"_s,
        .eventAt = DateTime::fromMicrosecondsSinceEpoch(1'000'000, true) };
    const QList<AppNotification> marked = withMarkedRead({ event }, u"1"_s);
    ASSERT_EQ(marked.size(), 1);
    EXPECT_TRUE(marked.at(0).read);
    EXPECT_EQ(marked.at(0).eventAt, event.eventAt);
    EXPECT_EQ(marked.at(0).title, event.title);
}

// Two counts in whatever state they are, and the sum expected from them.
struct BadgeCase {
    const char *name;
    state::AsyncValue<qint64> chats;
    state::AsyncValue<int> notifications;
    int total;
};

class Badge : public testing::TestWithParam<BadgeCase> { };

// A count that is loading or failed adds nothing and does not hide the other: 3 chats with
// notifications loading give 3, and failed chats with 2 notifications give 2.
TEST_P(Badge, AddsTheCountsThatHaveAValue)
{
    EXPECT_EQ(badgeTotal(GetParam().chats, GetParam().notifications), GetParam().total);
}

INSTANTIATE_TEST_SUITE_P(Counts, Badge,
    testing::Values(BadgeCase { "both", state::AsyncValue<qint64>::data(3),
                        state::AsyncValue<int>::data(2), 5 },
        BadgeCase { "notificationsLoading", state::AsyncValue<qint64>::data(3),
            state::AsyncValue<int>::loading(), 3 },
        BadgeCase { "chatsFailed",
            state::AsyncValue<qint64>::error(std::make_exception_ptr(std::runtime_error("x"))),
            state::AsyncValue<int>::data(2), 2 }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace notificationsprovidertest
