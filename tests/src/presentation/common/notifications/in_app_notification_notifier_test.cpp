/*
 * Steps the in-app banner's poll through scripted notification lists and checks which
 * notification, if any, is showing after each check. The notifier's first successful check just
 * records the ids it finds; later ones may announce an unread notification with a new id and a
 * banner kind. The tests script a list, call check(), which moves the clock and awaits the poll,
 * and then read shown(). User and company come from two settable providers, so a test can switch
 * them while the notifier lives.
 */
#include "presentation/common/notifications/in_app_notification_notifier.h"

#include "core/providers/http_client_provider.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/session/signed_in_user_provider.h"

#include "../../../core/network/network_fixture.h"

#include <QTest>

using namespace Qt::StringLiterals;
using testsupport::ScriptedReply;
using Json = nlohmann::ordered_json;

namespace inappnotificationtest {

// The fixture's overrides watch these two providers, so setting one in the container reaches the
// notifier like a change of session. KeepAlive lets a value set before anything watches the
// provider stay in place.
inline const auto bannerUserProvider = state::stateProvider(
    [](state::Ref &) { return std::optional<QString>(QStringLiteral("u1")); },
    state::Lifetime::KeepAlive);
inline const auto bannerCompanyProvider = state::stateProvider(
    [](state::Ref &) { return std::optional<QString>(QStringLiteral("c1")); },
    state::Lifetime::KeepAlive);

// An unread notification of a kind that earns a banner ("project_message"), or of another
// kind, or already read.
Json item(const char *id, const char *type = "project_message", bool read = false)
{
    // The creation time is the same for all items, so only id and position in the list tell them
    // apart. The title repeats the id.
    return { { "id", id }, { "type", type }, { "title", id }, { "message", "" },
        { "created_at", "2026-12-17T10:00:00Z" }, { "read", read } };
}

// The banner's poll against a scripted backend: each check takes the next scripted list, at
// least a poll period after the one before.
class BannerPoll : public nettest::StillClock, public nettest::SharedClientTest {
protected:
    BannerPoll()
        : nettest::SharedClientTest(clock)
    {
        container.overrideWithValue(httpClientProvider, client);
        container.overrideWith(
            signedInUserIdProvider, [](state::Ref &ref) { return ref.watch(bannerUserProvider); });
        container.overrideWith(currentCompanyIdProvider,
            [](state::Ref &ref) { return ref.watch(bannerCompanyProvider); });
    }

    void nextList(const Json &items)
    {
        server.script(
            "GET", u"/api/v1/notifications"_s, ScriptedReply::json(200, { { "data", items } }));
    }

    void nextFailure()
    {
        server.script("GET", u"/api/v1/notifications"_s, ScriptedReply::json(500, Json::object()));
    }

    // Starts the poll, whose first check runs at once, and waits for that check.
    void start(const Json &firstList)
    {
        // The list has to be scripted before the notifier is created, because creating it already
        // sends the first request.
        nextList(firstList);
        notifier = container.notifier(inAppNotificationProvider);
        // Shows that the request has arrived at the server, not that its reply has been handled;
        // the settling below covers that part.
        ASSERT_TRUE(server.waitForRequests(1));
        settleFirstCheck();
    }

    // The reply of the poll's own first check reaches the notifier within a few turns.
    void settleFirstCheck()
    {
        // A fixed wait, because a first check that just learns ids changes nothing in the state
        // that could be waited for.
        QTest::qWait(150);
        container.settle();
    }

    void check()
    {
        // 30 seconds in milliseconds. The clock stands still otherwise, so without this step no
        // time would have passed since the previous check.
        clock->advance(30'000);
        testsupport::awaitTask(notifier->checkForNewNotifications());
    }

    // Gives the id of the notification on show, or an empty string when the banner is hidden or
    // holds no notification.
    [[nodiscard]] QString shown() const
    {
        const InAppNotificationState banner = notifier->state();
        return banner.visible && banner.notification ? banner.notification->notification.id
                                                     : QString();
    }

    std::shared_ptr<InAppNotificationNotifier> notifier;
};

// The same list twice: id 1 is learnt in the first check and is therefore not new in the second.
TEST_F(BannerPoll, TheFirstCheckOnlyLearnsWhatIsThere)
{
    start(Json::array({ item("1") }));
    EXPECT_EQ(shown(), QString());
    nextList(Json::array({ item("1") }));
    check();
    EXPECT_EQ(shown(), QString());
}

TEST_F(BannerPoll, ANewNotificationOfABannerKindIsAnnounced)
{
    start(Json::array({ item("1") }));
    nextList(Json::array({ item("2"), item("1") }));
    check();
    EXPECT_EQ(shown(), u"2"_s);
    notifier->dismissNotification();
    EXPECT_EQ(shown(), QString());
}

// Both 3 and 2 are new in one check. The one listed first, 3, gets the banner, and 2 counts as
// seen from then on, so it does not turn up after the dismissal.
TEST_F(BannerPoll, OnlyTheFirstOfTwoNewOnesIsEverAnnounced)
{
    start(Json::array());
    nextList(Json::array({ item("3"), item("2") }));
    check();
    EXPECT_EQ(shown(), u"3"_s);
    notifier->dismissNotification();
    check();
    EXPECT_EQ(shown(), QString());
}

TEST_F(BannerPoll, KindsWithoutABannerAndReadOnesAreSeenButNeverShown)
{
    start(Json::array({ item("1", "project_message", true) }));
    // Item 1 now comes back unread, yet stays silent because its id was recorded while it was
    // read. Item 2 is new but of a kind without a banner.
    nextList(Json::array({ item("2", "quote_sent"), item("1") }));
    check();
    EXPECT_EQ(shown(), QString());
    nextList(Json::array({ item("3"), item("2", "quote_sent"), item("1") }));
    check();
    EXPECT_EQ(shown(), u"3"_s);
}

// Item 3 arrives while 2 is showing. It neither replaces the banner nor waits for its turn: after
// the dismissal the next check shows nothing.
TEST_F(BannerPoll, ANewOneWhileABannerShowsIsDroppedForGood)
{
    start(Json::array());
    nextList(Json::array({ item("2") }));
    check();
    nextList(Json::array({ item("3"), item("2") }));
    check();
    EXPECT_EQ(shown(), u"2"_s);
    notifier->dismissNotification();
    check();
    EXPECT_EQ(shown(), QString());
}

TEST_F(BannerPoll, AFailedFirstCheckLeavesTheNextOneToLearn)
{
    // start() cannot be used here, as it scripts a successful list for the first check.
    nextFailure();
    notifier = container.notifier(inAppNotificationProvider);
    ASSERT_TRUE(server.waitForRequests(1));
    settleFirstCheck();
    // Had the failed check counted as the first one, item 1 would be new here and would be
    // announced.
    nextList(Json::array({ item("1") }));
    check();
    EXPECT_EQ(shown(), QString());
    nextFailure();
    check();
    EXPECT_EQ(shown(), QString());
}

// Another user's first check only learns that user's notifications, and the previous user's
// banner goes away.
TEST_F(BannerPoll, ANewUserStartsAfresh)
{
    start(Json::array());
    nextList(Json::array({ item("2") }));
    check();
    // A banner must be up at this point, or its disappearance below would prove nothing.
    ASSERT_EQ(shown(), u"2"_s);

    container.set(bannerUserProvider, std::optional<QString>(u"u2"_s));
    container.settle();
    EXPECT_EQ(shown(), QString());
    // Item 7 was never seen under the first user, but this list is what the second user starts
    // from, so it is learnt silently. Item 8 in the list after it is the first to count as new.
    nextList(Json::array({ item("7"), item("2") }));
    check();
    EXPECT_EQ(shown(), QString());
    nextList(Json::array({ item("8"), item("7"), item("2") }));
    check();
    EXPECT_EQ(shown(), u"8"_s);
}

// Signed out, or signed in before the user's company exists (the backend refuses both).
TEST_F(BannerPoll, NothingIsAskedWhileSignedOutOrWithoutACompany)
{
    // The company is missing in both rounds and the user only in the first, so the second round
    // shows that a user alone is not enough.
    for (const bool signedIn : { false, true }) {
        SCOPED_TRACE(signedIn ? "without a company" : "signed out");
        container.set(bannerUserProvider,
            signedIn ? std::optional<QString>(u"u1"_s) : std::optional<QString>());
        container.set(bannerCompanyProvider, std::optional<QString>());
        notifier = container.notifier(inAppNotificationProvider);
        check();
        EXPECT_TRUE(server.requests().isEmpty());
    }
}

} // namespace inappnotificationtest
