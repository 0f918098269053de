/*
 * Drives the back office page through the whole application against scripted replies, covering
 * failed reads, the quick search, dates in the operator's time zone and acting as another user.
 * Each test queues its replies first and then opens the page, because the page reads the dashboard
 * and the feed as it opens. Replies queued for the same address are used in the order they were
 * added, so a failure followed by a success stands for a retry. The search depends on the test's
 * clock being moved past its typing pause, while the waits for replies run in real time.
 */
#include "backoffice_fixture.h"

#include "core/route_ids/workspace_route_ids.h"
#include "presentation/common/widgets/info_chip.h"
#include "presentation/features/administration/backoffice/impersonation_card.h"
#include "presentation/features/administration/backoffice/live_event_list.h"

#include "support/wait.h"

#include "ui/buttons/icon_button.h"
#include "ui/text_field.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace backofficescreentest {

using backofficetest::Json;
using backofficetest::ScriptedReply;
using backofficetest::userRow;
using testsupport::waitUntil;

ScriptedReply ok(Json data)
{
    return ScriptedReply::json(200, Json { { "success", true }, { "data", std::move(data) } });
}

// Has neither `success` nor `data`, so the page has to go by the status of 500.
ScriptedReply serverError()
{
    return ScriptedReply::json(500, Json { { "message", "Server Error" } });
}

// The numbers are chosen for what the checks read: 1234 users show as "1.2K", 5 sign-ups this
// month against 9 last month give a downward trend, and 2 companies are pending, the same number
// as the list below holds.
Json dashboard()
{
    return { { "metrics",
                 { { "users", { { "total", 1234 }, { "this_month", 5 }, { "last_month", 9 } } },
                     { "companies",
                         { { "total", 14 }, { "this_month", 1 }, { "pending_approval", 2 },
                             { "verified", 12 } } },
                     { "clients", { { "total", 310 }, { "this_month", 0 } } },
                     { "projects", { { "total", 95 }, { "this_month", 7 } } },
                     { "quotes", { { "total", 88 }, { "this_month", 3 } } } } },
        { "pending_companies",
            Json::array({ { { "name", "Marcenaria Ipê" }, { "user_name", "Joana Lima" } },
                { { "name", "Cocinas del Sur" }, { "user_name", "Luis Peña" } } }) },
        { "recent_users",
            Json::array({ userRow(21, "Ana Souza"), userRow(20, "José Álvares") }) } };
}

// Holds one event, `e2`, and one user active today, 21. The tests know the feed has arrived by
// that id, and the chip `onlineToday_21` comes from that user.
Json feed()
{
    return {
        { "events",
            Json::array({ { { "id", "e2" }, { "type", "admin_new_company" },
                { "type_label", "Nova empresa" }, { "message", "Marcenaria Ipê criou a conta" },
                { "created_at", "2026-03-08T08:59:00Z" } } }) },
        { "stats",
            { { "today", 41 }, { "last_hour", 7 }, { "quotes_today", 12 }, { "online_now", 1 } } },
        { "online",
            { { "online_now", Json::array() }, { "recently_active", Json::array() },
                { "active_today_users", Json::array({ userRow(21, "Ana Souza") }) },
                { "active_today", 1 } } }
    };
}

// Gives `count` users on a single page, with ids from 11 up, so `usersPage(2)` holds 11 and 12.
// Starting from an explicit array makes `usersPage(0)` send an empty list and not a null.
Json usersPage(int count)
{
    Json rows = Json::array();
    for (int id = 1; id <= count; ++id)
        rows.push_back(userRow(10 + id, "Ana Pereira " + std::to_string(id)));
    return Json { { "success", true }, { "data", rows },
        { "meta", { { "current_page", 1 }, { "last_page", 1 }, { "total", count } } } };
}

class BackofficeScreenTest : public backofficetest::BackofficeTest {
protected:
    // Signs in, starts on the settings page and reaches the back office by a click, so the sidebar
    // entry is tested too. The replies for the dashboard and the feed must be queued before this
    // is called. Callers wrap it in ASSERT_NO_FATAL_FAILURE, since a failed check here returns
    // from this method alone.
    void openFromTheSidebar()
    {
        signInAsScriptedOperator();
        openAsOperator(locationOf(routeids::settings));
        auto *entry = shown<QWidget>(u"sidebarTile:"_s + locationOf(routeids::backoffice));
        ASSERT_NE(entry, nullptr) << "an operator's sidebar offers the back office";
        click(entry);
        ASSERT_TRUE(waitUntil([this] { return location() == locationOf(routeids::backoffice); }));
    }

    [[nodiscard]] qsizetype usersAsked() const { return requestsFor(u"/admin/users"_s); }

    /// Types `text` into the quick search and lets its pause pass on the page's clock.
    void search(const QString &text)
    {
        auto *field = shown<ui::TextField>(u"impersonationSearch"_s);
        ASSERT_NE(field, nullptr);
        // Clearing first makes `text` the whole search and not an addition to the one before. The
        // clock moves once, after the last key, so a word typed in several keys leads to one
        // request.
        field->lineEdit()->clear();
        QTest::keyClicks(field->lineEdit(), text);
        clock->moveAhead(300);
    }

    ImpersonationCard *card() { return shown<ImpersonationCard>(u"impersonationCard"_s); }
};

TEST_F(BackofficeScreenTest, AFailedReadOfTheFiguresOffersARetryAndTheFeedShowsItsOwnError)
{
    // The queue holds a failure and then a success for each of the two reads. The first pair meets
    // the opening of the page, the second the retry and the feed's refresh.
    server.script("GET", u"/api/v1/admin/dashboard"_s, serverError());
    server.script("GET", u"/api/v1/admin/dashboard"_s, ok(dashboard()));
    server.script("GET", u"/api/v1/admin/live-feed"_s, serverError());
    server.script("GET", u"/api/v1/admin/live-feed"_s, ok(feed()));
    ASSERT_NO_FATAL_FAILURE(openFromTheSidebar());

    auto *retry = shown<QWidget>(u"errorStateRetry"_s);
    ASSERT_NE(retry, nullptr) << "the figures' failure is shown with a retry, not as zeros";
    // The figures are looked for in the widget tree and not just on screen: after a failed read
    // they must not exist at all.
    EXPECT_EQ(window->findChild<QWidget *>(u"backofficeMetrics"_s), nullptr);
    click(retry);
    auto *users = shown<QWidget>(u"metricUsers"_s);
    ASSERT_NE(users, nullptr);
    EXPECT_EQ(users->findChild<QLabel *>(u"metricTotal"_s)->text(), u"1.2K"_s);
    // 5 sign-ups this month are fewer than last month's 9, so the trend points down.
    EXPECT_NE(users->findChild<QWidget *>(u"metricTrendDown"_s), nullptr);
    EXPECT_EQ(shown<QWidget>(u"metricCompanies"_s)->findChild<QLabel *>(u"metricPending"_s)->text(),
        u"2"_s);
    EXPECT_EQ(window->findChildren<QWidget *>(u"pendingCompany"_s).size(), 2);
    EXPECT_EQ(window->findChildren<QWidget *>(u"recentUser"_s).size(), 2);

    // The feed failed on its own: its card says so while the figures show.
    ASSERT_NE(shown<QWidget>(u"liveFeedError"_s), nullptr);
    // Reads of the same address made close together share one answer. Moving a full second on
    // makes the refresh ask again, where it could otherwise be given the earlier failure.
    clock->moveAhead(1'000);
    click(shown<QWidget>(u"liveFeedRefresh"_s));
    auto *events = shown<LiveEventList>(u"liveEventList"_s);
    ASSERT_NE(events, nullptr);
    // Checks the id as well as the count, so that the feed's queued second reply is what ends the
    // wait.
    ASSERT_TRUE(waitUntil(
        [&] { return events->events().size() == 1 && events->events().first().id == u"e2"_s; }));
    EXPECT_NE(shown<QWidget>(u"onlineToday_21"_s), nullptr);
}

TEST_F(BackofficeScreenTest, TheQuickSearchShowsFiveResultsAndOffersTheRestOnTheUsersList)
{
    server.script("GET", u"/api/v1/admin/dashboard"_s, ok(dashboard()));
    server.script("GET", u"/api/v1/admin/live-feed"_s, ok(feed()));
    // These four replies belong, in order, to the searches "Ana", "Ana P", "Zz" and "Ana" again.
    // The search for blanks takes none, so a request sent for it would shift each later answer by
    // one.
    server.script("GET", u"/api/v1/admin/users"_s, ScriptedReply::json(200, usersPage(6)));
    server.script("GET", u"/api/v1/admin/users"_s, ScriptedReply::json(200, usersPage(5)));
    server.script("GET", u"/api/v1/admin/users"_s, ScriptedReply::json(200, usersPage(0)));
    server.script("GET", u"/api/v1/admin/users"_s, ScriptedReply::json(200, usersPage(6)));
    ASSERT_NO_FATAL_FAILURE(openFromTheSidebar());
    ASSERT_NE(shown<QWidget>(u"metricUsers"_s), nullptr);

    // Blanks alone are no search: nothing is asked and the chips stay.
    ASSERT_NO_FATAL_FAILURE(search(u"   "_s));
    EXPECT_FALSE(card()->searching());
    // That nothing happens can only be shown by watching for a while: the count has to stay at
    // zero for the whole 100 milliseconds.
    EXPECT_TRUE(testsupport::holdsFor(
        [this] { return usersAsked() == 0; }, std::chrono::milliseconds(100)));
    EXPECT_NE(shown<QWidget>(u"onlineToday_21"_s), nullptr);

    ASSERT_NO_FATAL_FAILURE(search(u"Ana"_s));
    // `searching` alone is also false before a search has begun. Asking for `searched` too makes
    // sure an answer has come in.
    ASSERT_TRUE(waitUntil([this] { return card()->searched() && !card()->searching(); }));
    EXPECT_EQ(server.requests().last().query.queryItemValue(u"search"_s), u"Ana"_s);
    const auto rows = [this] {
        // Counts rows by the start of their name and leaves out hidden ones, so widgets that are
        // still in the tree but no longer on screen do not add to the number.
        qsizetype count = 0;
        for (QWidget *each : window->findChildren<QWidget *>())
            count += each->isVisible() && each->objectName().startsWith(u"impersonationResult_"_s);
        return count;
    };
    // Six users came back and five rows are shown; the sixth is reached through the link checked
    // next.
    EXPECT_TRUE(waitUntil([&] { return rows() == 5; })) << rows();
    auto *all = shown<QWidget>(u"impersonationViewAll"_s);
    ASSERT_NE(all, nullptr) << "six results offer the whole list";
    // The chips are hidden during a search, not removed, which is why the widget is found first
    // and then asked whether it is visible.
    EXPECT_FALSE(window->findChild<QWidget *>(u"onlineTodayChips"_s)->isVisible());

    ASSERT_NO_FATAL_FAILURE(search(u"Ana P"_s));
    // Five rows were already on screen from the search before, so the row count by itself would
    // let this wait end too early. The size of the card's results is checked with it.
    ASSERT_TRUE(waitUntil([&] { return rows() == 5 && card()->results().size() == 5; }));
    // Five results fit exactly, so nothing is left for a link to offer: the limit is more than
    // five, not five or more.
    EXPECT_EQ(window->findChild<QWidget *>(u"impersonationViewAll"_s), nullptr);

    ASSERT_NO_FATAL_FAILURE(search(u"Zz"_s));
    ASSERT_NE(shown<QLabel>(u"impersonationNoUsers"_s), nullptr);
    EXPECT_EQ(shown<QLabel>(u"impersonationNoUsers"_s)->text(), u"No users found"_s);

    // Cleared directly and not through `search`, so the clock stands still: the chips must come
    // back without waiting for the typing pause.
    shown<ui::TextField>(u"impersonationSearch"_s)->lineEdit()->clear();
    EXPECT_NE(shown<QWidget>(u"onlineToday_21"_s), nullptr) << "an empty field shows the chips";
    ASSERT_NO_FATAL_FAILURE(search(u"Ana"_s));
    ASSERT_TRUE(waitUntil([this] { return card()->searched() && !card()->searching(); }));
    click(shown<QWidget>(u"impersonationViewAll"_s));
    EXPECT_TRUE(waitUntil([this] { return location() == locationOf(routeids::adminUsers); }));
}

// Replies may come in any order: the search typed last is the one shown, and its failure is
// said with a retry rather than shown as no users.
TEST_F(BackofficeScreenTest, OnlyTheLatestQuickSearchShowsAndAFailedOneOffersARetry)
{
    server.script("GET", u"/api/v1/admin/dashboard"_s, ok(dashboard()));
    server.script("GET", u"/api/v1/admin/live-feed"_s, ok(feed()));
    // A gate holds its reply back until it is opened, which lets the test choose the order in
    // which the two answers arrive.
    auto earlier = std::make_shared<testsupport::ReplyGate>();
    auto later = std::make_shared<testsupport::ReplyGate>();
    // The search text is part of these addresses, so each search gets its own answer whatever the
    // order. "Rosa" is queued twice, first as the failure and then as what the retry receives.
    server.script("GET", u"/api/v1/admin/users?page=1&search=Ro"_s,
        ScriptedReply::json(200, usersPage(2)).heldBy(earlier));
    server.script("GET", u"/api/v1/admin/users?page=1&search=Rosa"_s, serverError().heldBy(later));
    server.script(
        "GET", u"/api/v1/admin/users?page=1&search=Rosa"_s, ScriptedReply::json(200, usersPage(1)));
    ASSERT_NO_FATAL_FAILURE(openFromTheSidebar());
    ASSERT_NE(shown<QWidget>(u"metricUsers"_s), nullptr);

    ASSERT_NO_FATAL_FAILURE(search(u"Ro"_s));
    ASSERT_TRUE(waitUntil([this] { return usersAsked() == 1; }));
    // Types on after "Ro" to make "Rosa". `search` would clear the field first, and the empty
    // field in between would end the earlier search in another way than the one tested.
    QTest::keyClicks(shown<ui::TextField>(u"impersonationSearch"_s)->lineEdit(), u"sa"_s);
    clock->moveAhead(300);
    // Both requests must be on their way before a gate opens, or the earlier answer would arrive
    // with no later search to compete with.
    ASSERT_TRUE(waitUntil([this] { return usersAsked() == 2; }));
    earlier->open();
    // The answer for "Ro" carries two users. If it were taken, the results would fill or the
    // search would count as finished, and either one ends the hold early.
    EXPECT_TRUE(
        testsupport::holdsFor([this] { return card()->searching() && card()->results().isEmpty(); },
            std::chrono::milliseconds(100)))
        << "the earlier search's answer is not the later one's";

    later->open();
    auto *error = shown<QWidget>(u"impersonationSearchError"_s);
    ASSERT_NE(error, nullptr) << "a failed search is not \"No users found\"";
    EXPECT_EQ(window->findChild<QWidget *>(u"impersonationNoUsers"_s), nullptr);
    click(error->findChild<QAbstractButton *>());
    ASSERT_TRUE(waitUntil([this] { return card()->results().size() == 1; }));
    // The retry repeats the text that failed. Its answer holds a single user, whose id is 11.
    EXPECT_EQ(server.requests().last().query.queryItemValue(u"search"_s), u"Rosa"_s);
    EXPECT_NE(shown<QWidget>(u"impersonationResult_11"_s), nullptr);
}

// A sign-up late on the evening of the 14th in Santiago, which keeps summer time in February, is
// already the 15th in UTC: the day shown is the operator's.
TEST_F(BackofficeScreenTest, ANewUsersSignUpDayIsTheDayWhereTheOperatorIs)
{
    Json board = dashboard();
    board["recent_users"] = Json::array({ userRow(21, "Ana Souza") });
    // 01:30 in UTC is 22:30 on the evening before in Santiago, three hours behind in February.
    // Formatting the UTC day would give Feb 15, so the check below tells the two apart.
    board["recent_users"][0]["created_at"] = "2026-02-15T01:30:00Z";
    server.script("GET", u"/api/v1/admin/dashboard"_s, ok(board));
    server.script("GET", u"/api/v1/admin/live-feed"_s, ok(feed()));
    Json user = authtest::userJson(true);
    // This test signs in by itself, because the time zone has to be passed along with the account.
    // It therefore has to mark the user as an operator too, or the page would not be theirs to
    // open.
    user["is_admin"] = true;
    signInScriptedAs(user, Json { { "timezone", "America/Santiago" } });
    openAsOperator(locationOf(routeids::backoffice));
    auto *created = shown<InfoChip>(u"recentUserCreated"_s);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->text(), u"Feb 14, 2026"_s);
}

TEST_F(BackofficeScreenTest, ImpersonatingAsksByNameThenOpensTheDashboardAsThatUser)
{
    server.script("GET", u"/api/v1/admin/dashboard"_s, ok(dashboard()));
    server.script("GET", u"/api/v1/admin/live-feed"_s, ok(feed()));
    server.script("GET", u"/api/v1/admin/users"_s, ScriptedReply::json(200, usersPage(2)));
    // A reply without a token starts nothing.
    server.script("POST", u"/api/v1/admin/users/11/impersonate"_s,
        ok(Json { { "user", userRow(11, "Ana Pereira 1") } }));
    // The second reply adds the token the first one lacks. The first attempt takes the reply
    // without it, so the order of the two matters.
    server.script("POST", u"/api/v1/admin/users/11/impersonate"_s,
        ok(Json { { "token", "impersonated-token" }, { "user", userRow(11, "Ana Pereira 1") } }));
    ASSERT_NO_FATAL_FAILURE(openFromTheSidebar());
    ASSERT_NO_FATAL_FAILURE(search(u"Ana"_s));
    auto *row = shown<QWidget>(u"impersonationResult_11"_s);
    ASSERT_NE(row, nullptr);

    // The first attempt goes through the button in the row and the second, further down, through
    // the row itself, so both ways of starting are covered.
    confirm([&] { click(row->findChild<ui::IconButton *>(u"impersonationResultAct"_s)); }, true);
    ASSERT_TRUE(waitUntil([this] { return notice() == u"Failed to impersonate user"_s; }));
    EXPECT_EQ(location(), locationOf(routeids::backoffice));
    EXPECT_FALSE(container.read(authProvider).isImpersonating);

    // The account the application is to read once it acts as the user. It is added after the
    // operator has signed in, and its name is the one the session is checked for.
    Json impersonated = authtest::userJson(true);
    impersonated["id"] = "11";
    impersonated["name"] = "Ana Pereira 1";
    server.script("GET", u"/api/v1/auth/user"_s,
        ScriptedReply::json(200, authtest::envelope({ { "user", impersonated } })));
    confirm([&] { click(row); }, true);
    ASSERT_TRUE(waitUntil([this] { return location() == locationOf(routeids::dashboard); }))
        << location().toStdString();
    EXPECT_TRUE(container.read(authProvider).isImpersonating);
    EXPECT_EQ(container.read(authProvider).user->name, u"Ana Pereira 1"_s);
    // One request for the attempt that failed and one for the attempt that worked: neither click
    // sent a second.
    EXPECT_EQ(requestsFor(u"/admin/users/11/impersonate"_s), 2);
}

// Someone online today is one click away: the chip asks by name, then acts as that user.
TEST_F(BackofficeScreenTest, AnOnlineTodayChipActsAsItsUserOnceAsked)
{
    server.script("GET", u"/api/v1/admin/dashboard"_s, ok(dashboard()));
    server.script("GET", u"/api/v1/admin/live-feed"_s, ok(feed()));
    server.script("POST", u"/api/v1/admin/users/21/impersonate"_s,
        ok(Json { { "token", "impersonated-token" }, { "user", userRow(21, "Ana Souza") } }));
    ASSERT_NO_FATAL_FAILURE(openFromTheSidebar());
    auto *chip = shown<QWidget>(u"onlineToday_21"_s);
    ASSERT_NE(chip, nullptr);

    // The second argument is the answer given to the question, so here the dialog is declined and
    // no request may follow.
    confirm([&] { click(chip); }, false);
    EXPECT_EQ(requestsFor(u"/admin/users/21/impersonate"_s), 0) << "a no starts nothing";
    Json impersonated = authtest::userJson(true);
    impersonated["id"] = "21";
    impersonated["name"] = "Ana Souza";
    server.script("GET", u"/api/v1/auth/user"_s,
        ScriptedReply::json(200, authtest::envelope({ { "user", impersonated } })));
    // The chip is looked up again and not reused from above, so the test does not depend on the
    // same widget still being there after the declined question.
    confirm([&] { click(shown<QWidget>(u"onlineToday_21"_s)); }, true);
    ASSERT_TRUE(waitUntil([this] { return location() == locationOf(routeids::dashboard); }))
        << location().toStdString();
    EXPECT_EQ(container.read(authProvider).user->name, u"Ana Souza"_s);
    // The declined question sent nothing, so the single request counted here belongs to the
    // accepted one.
    EXPECT_EQ(requestsFor(u"/admin/users/21/impersonate"_s), 1);
}

} // namespace backofficescreentest
