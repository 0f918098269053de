/*
 * Drives the Google Calendar settings page by clicks and drop-down picks against a scripted
 * server, and checks the requests they cause and what the page shows afterwards. Small JSON makers
 * build the replies, which are scripted by method and path before the page is opened; a test then
 * acts on widgets found by object name and waits for the request to be recorded. The scripted
 * replies and the request log are shared by the cases of a test, so a later script replaces the
 * earlier one, and loops that inspect writes clear the log first. One test calls the choice
 * functions directly, without a page.
 */
#include "google_feed_pages_fixture.h"

#include "core/route_ids/entry_route_ids.h"
#include "core/route_ids/workspace_route_ids.h"
#include "data/models/calendar/google_calendar.h"
#include "data/models/team/team_member.h"
#include "presentation/features/calendar_settings/google_calendar/google_account_choices.h"

#include "ui/buttons/checkbox.h"
#include "ui/dropdown.h"

#include <QApplication>
#include <QComboBox>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace googlefeedtest {

// Full paths, as the server is scripted with them. The request lookups put /api/v1 in front
// themselves, so passing one of these constants to requestsTo or sent would find nothing.
const QString kStatus = u"/api/v1/google-calendar/status"_s;
const QString kCalendars = u"/api/v1/google-calendar/calendars"_s;

// Starts from an account that pushes nothing and is visible to the whole team, then lays the given
// members over it, so a test names only what matters to it.
Json account(const Json &changes = Json::object())
{
    // Two nulls carry meaning: a null sync_calendar_id is an account without a chosen calendar,
    // and a null visible_to_user_ids is "All members", which differs from an empty list, "Specific
    // members" with nobody chosen yet.
    Json value = { { "id", "acc-1" }, { "email", "ana.souza@gmail.test" },
        { "sync_to_google", false }, { "sync_calendar_id", nullptr }, { "sync_scope", "company" },
        { "event_visibility", "default" }, { "visible_to_team", true },
        { "visible_to_user_ids", nullptr } };
    // A known key is replaced and an unknown one is added, so a misspelt key raises no error and
    // leaves the default in force.
    for (const auto &[key, member] : changes.items())
        value[key] = member;
    return value;
}

// Wraps the one account in a list, the shape of the status reply; being connected and having
// accounts are separate values there.
Json connected(const Json &one)
{
    return Json { { "connected", true }, { "accounts", Json::array({ one }) } };
}

// The account_id repeats the id given by account(), which ties the calendars to that account. The
// primary calendar comes first in the list and is the only one selected, so "Installs crew" is at
// index 1 in the target list and is the one left to tick.
Json calendarsOf(const char *primaryId = "ana.souza@gmail.test")
{
    return Json { { "accounts",
        Json::array({ { { "account_id", "acc-1" }, { "email", "ana.souza@gmail.test" },
            { "calendars",
                Json::array({ { { "id", primaryId }, { "summary", "Ana Souza" },
                                  { "backgroundColor", "#039be5" }, { "primary", true } },
                    { { "id", "installs@group.test" }, { "summary", "Installs crew" },
                        { "backgroundColor", "#0b8043" }, { "primary", false } } }) },
            { "selected", Json::array({ primaryId }) } } }) } };
}

// The ids are texts here, while the page writes chosen members as numbers: user "11" in this reply
// is 11 in visible_to_user_ids.
Json teamMember(const char *id, const char *userId, const char *name, const char *email)
{
    return Json { { "id", id }, { "user_id", userId }, { "company_id", "3" }, { "role", "sales" },
        { "is_active", true }, { "is_blocked", false },
        { "user", { { "id", userId }, { "name", name }, { "email", email } } } };
}

/// The Google Calendar page over the scripted server, signed in as Ana (user 7), owner of
/// company 3.
class GoogleCalendarPage : public GoogleFeedPages {
protected:
    // Scripts what stays the same from test to test. The status and the calendars are left to
    // openGoogle or to the test itself, because they make up the state under test.
    void SetUp() override
    {
        signInScripted();
        // The replies to writes carry no account values, so the new state has to come from another
        // read.
        server.script("PUT", u"/api/v1/google-calendar/sync-settings"_s, answered(Json::object()));
        server.script("PUT", kCalendars, answered(Json::object()));
        server.script("DELETE", u"/api/v1/google-calendar/disconnect"_s, answered(Json::object()));
        // Of the four members only Cleo (11) and Bruno (12) can be offered: Ana is the signed-in
        // user, and the fourth entry, user 13, has no user record.
        server.script("GET", u"/api/v1/companies/3/team"_s,
            answered(Json::array({ teamMember("1", "7", "Ana Souza", "ana@shop.com"),
                teamMember("2", "11", "Cleo Reis", "cleo@shop.com"),
                teamMember("3", "12", "Bruno Lima", "bruno@shop.com"),
                { { "id", "4" }, { "user_id", "13" }, { "company_id", "3" }, { "role", "sales" },
                    { "is_active", true }, { "is_blocked", false } } })));
    }

    // Scripts both replies before opening the page, since it reads them as it opens. Calling this
    // again within a test gives a fresh page over the new replies.
    void openGoogle(const Json &status, const Json &calendars = calendarsOf(),
        QSize size = QSize(1280, 720), const QLocale &locale = QLocale::English)
    {
        server.script("GET", kStatus, answered(status));
        server.script("GET", kCalendars, answered(calendars));
        openPage(locationOf(routeids::googleCalendarSettings), size, locale);
    }

    /// Picks `index` in the named drop-down as the user does.
    void pick(const QString &name, int index)
    {
        auto *list = shown<ui::Dropdown>(name);
        // A failed assertion returns from this helper only; the calling test goes on and then
        // fails at its own wait for the write.
        ASSERT_NE(list, nullptr) << name.toStdString();
        // QComboBox reports a change of index only when the index differs, so a case must pick
        // another entry than the one shown, or no write would follow.
        list->comboBox()->setCurrentIndex(index);
    }

    // Takes the path without /api/v1 and keeps the order of the log. Returning all the bodies lets
    // a test compare with a list of one, which catches a second write as well as a wrong body.
    [[nodiscard]] QList<Json> sent(const QByteArray &method, const QString &path) const
    {
        QList<Json> bodies;
        for (const auto &request : requestsTo(method, path))
            bodies.append(request.json());
        return bodies;
    }
};

// Each control writes at once what it changes, and only that: pushing on without a calendar
// goes to "primary", off keeps the stored one; hiding from the team empties the members, showing
// again sends no members; "All members" is sent as null, "Specific members" as an empty list, a
// ticked member appended to those chosen. The page shows the backend's values read again.
TEST_F(GoogleCalendarPage, WritesEachChangeAtOnce)
{
    // Each case gives the stored account, the action and the whole body expected, apart from the
    // company. The account, the on/off state and the target calendar are in each body; the other
    // values appear only where the control concerns them. For example, picking scope index 1 on a
    // pushing account without a calendar sends "assigned" together with true and "primary", but no
    // event_visibility. While pushing stays off, a missing calendar is sent as null and not as
    // "primary". Member lists keep their order: 12 ticked after [11] gives [11, 12].
    const struct {
        const char *name;
        Json account;
        std::function<void()> act;
        Json body;
    } cases[] = {
        { "sync on without a calendar", account(),
            [this] { click(u"googleSyncActivities_acc-1"_s); },
            { { "account_id", "acc-1" }, { "sync_to_google", true },
                { "sync_calendar_id", "primary" } } },
        { "sync off keeps the stored calendar",
            account({ { "sync_to_google", true }, { "sync_calendar_id", "installs@group.test" } }),
            [this] { click(u"googleSyncActivities_acc-1"_s); },
            { { "account_id", "acc-1" }, { "sync_to_google", false },
                { "sync_calendar_id", "installs@group.test" } } },
        { "which activities", account({ { "sync_to_google", true } }),
            [this] { pick(u"googleSyncScope_acc-1"_s, 1); },
            { { "account_id", "acc-1" }, { "sync_to_google", true },
                { "sync_calendar_id", "primary" }, { "sync_scope", "assigned" } } },
        { "target calendar", account({ { "sync_to_google", true } }),
            [this] { pick(u"googleTargetCalendar_acc-1"_s, 1); },
            { { "account_id", "acc-1" }, { "sync_to_google", true },
                { "sync_calendar_id", "installs@group.test" } } },
        { "event visibility", account({ { "sync_to_google", true } }),
            [this] { pick(u"googleEventVisibility_acc-1"_s, 2); },
            { { "account_id", "acc-1" }, { "sync_to_google", true },
                { "sync_calendar_id", "primary" }, { "event_visibility", "private" } } },
        { "hidden from the team", account(), [this] { click(u"googleVisibleToTeam_acc-1"_s); },
            { { "account_id", "acc-1" }, { "sync_to_google", false },
                { "sync_calendar_id", nullptr }, { "visible_to_team", false },
                { "visible_to_user_ids", Json::array() } } },
        { "shown to the team again", account({ { "visible_to_team", false } }),
            [this] { click(u"googleVisibleToTeam_acc-1"_s); },
            { { "account_id", "acc-1" }, { "sync_to_google", false },
                { "sync_calendar_id", nullptr }, { "visible_to_team", true } } },
        { "specific members", account(), [this] { click(u"googleSpecificMembers_acc-1"_s); },
            { { "account_id", "acc-1" }, { "sync_to_google", false },
                { "sync_calendar_id", nullptr }, { "visible_to_team", true },
                { "visible_to_user_ids", Json::array() } } },
        { "all members", account({ { "visible_to_user_ids", Json::array({ 11 }) } }),
            [this] { click(u"googleAllMembers_acc-1"_s); },
            { { "account_id", "acc-1" }, { "sync_to_google", false },
                { "sync_calendar_id", nullptr }, { "visible_to_team", true },
                { "visible_to_user_ids", nullptr } } },
        { "a member ticked", account({ { "visible_to_user_ids", Json::array({ 11 }) } }),
            [this] { click(u"googleMember_12"_s); },
            { { "account_id", "acc-1" }, { "sync_to_google", false },
                { "sync_calendar_id", nullptr }, { "visible_to_team", true },
                { "visible_to_user_ids", Json::array({ 11, 12 }) } } },
        { "a member cleared", account({ { "visible_to_user_ids", Json::array({ 11, 12 }) } }),
            [this] { click(u"googleMember_11"_s); },
            { { "account_id", "acc-1" }, { "sync_to_google", false },
                { "sync_calendar_id", nullptr }, { "visible_to_team", true },
                { "visible_to_user_ids", Json::array({ 12 }) } } },
    };
    for (const auto &c : cases) {
        // The server outlives the case: without this, the write of the case before would end the
        // wait below at once and make the list of bodies too long.
        server.clearRequests();
        openGoogle(connected(c.account));
        ASSERT_NE(shown(u"googleAccount_acc-1"_s), nullptr) << c.name;
        // The target list is filled from the calendars, so the case acts only after they have been
        // asked for.
        ASSERT_TRUE(waitUntil(
            [&] { return !requestsTo("GET", u"/google-calendar/calendars"_s).isEmpty(); }));
        // Opening the page has already read the status, so only a count above this one proves a
        // new read after the write.
        const qsizetype reads = requestsTo("GET", u"/google-calendar/status"_s).size();
        c.act();
        ASSERT_TRUE(waitUntil([&] {
            return !sent("PUT", u"/google-calendar/sync-settings"_s).isEmpty();
        })) << c.name;
        Json expected = c.body;
        // The company goes with each write, as text, so it is added here instead of being repeated
        // in the table.
        expected["company_id"] = "3";
        // Compares with a list of exactly one body, so a control that writes twice fails even if
        // both bodies are right.
        EXPECT_EQ(sent("PUT", u"/google-calendar/sync-settings"_s), QList { expected }) << c.name;
        // The new read follows the write's reply and may not have been made yet, hence a wait and
        // not a plain check.
        EXPECT_TRUE(waitUntil([&] {
            return requestsTo("GET", u"/google-calendar/status"_s).size() > reads;
        })) << c.name;
    }
}

// The chosen chip clicked again, and a target list showing a calendar the account does not
// store, write nothing.
TEST_F(GoogleCalendarPage, WritesNothingUnasked)
{
    openGoogle(connected(account(
                   { { "sync_to_google", true }, { "sync_calendar_id", "gone@group.test" } })),
        calendarsOf("ana.souza@gmail.test"));
    auto *target = shown<ui::Dropdown>(u"googleTargetCalendar_acc-1"_s);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->currentValue().toString(), u"ana.souza@gmail.test"_s);
    // The account's member list is null, so "All members" is already the chosen chip and this
    // click asks for no change.
    click(u"googleAllMembers_acc-1"_s);
    // That nothing is sent cannot be waited for, so the queued work is run first; a write still in
    // the queue would otherwise go unnoticed.
    testsupport::runQueuedWork();
    EXPECT_TRUE(requestsTo("PUT", u"/google-calendar/sync-settings"_s).isEmpty());
    // A click normally toggles a checkable button. The chosen chip must stay checked, or neither
    // choice would appear chosen.
    EXPECT_TRUE(shown<QAbstractButton>(u"googleAllMembers_acc-1"_s)->isChecked());
}

// Ticking a calendar sends the account's whole selection with it, clearing one the rest; the
// calendars are read again after.
TEST_F(GoogleCalendarPage, SendsTheWholeSelection)
{
    openGoogle(connected(account()));
    const qsizetype reads = requestsTo("GET", u"/google-calendar/calendars"_s).size();
    click(u"googleCalendarTick_installs@group.test"_s);
    ASSERT_TRUE(
        waitUntil([&] { return !requestsTo("PUT", u"/google-calendar/calendars"_s).isEmpty(); }));
    EXPECT_EQ(requestsTo("PUT", u"/google-calendar/calendars"_s).first().json(),
        (Json { { "account_id", "acc-1" },
            { "calendars", Json::array({ "ana.souza@gmail.test", "installs@group.test" }) },
            { "company_id", "3" } }));
    EXPECT_TRUE(waitUntil(
        [&] { return requestsTo("GET", u"/google-calendar/calendars"_s).size() > reads; }));
}

// The members offered are those with a user record but Ana herself, ticked as chosen; with none
// left, the page asks to select members.
TEST_F(GoogleCalendarPage, OffersTheOtherMembers)
{
    // Only Bruno (12) is chosen, so Cleo (11) must be offered but not ticked; that tells a member
    // on offer from a member chosen.
    openGoogle(connected(account({ { "visible_to_user_ids", Json::array({ 12 }) } })));
    ASSERT_NE(shown(u"googleMember_11"_s), nullptr);
    EXPECT_FALSE(shown<QAbstractButton>(u"googleMember_11"_s)->isChecked());
    EXPECT_TRUE(shown<QAbstractButton>(u"googleMember_12"_s)->isChecked());
    // These absence checks count only because a member has been seen above: before the team is
    // read, no member is shown at all.
    EXPECT_FALSE(showing(u"googleMember_7"_s));
    EXPECT_FALSE(showing(u"googleMember_13"_s));

    // Replaces the team of SetUp by Ana alone, which leaves nobody to offer.
    server.script("GET", u"/api/v1/companies/3/team"_s,
        answered(Json::array({ teamMember("1", "7", "Ana Souza", "ana@shop.com") })));
    // The empty list is needed here: with null the account would be on "All members", where no one
    // is asked to select any.
    openGoogle(connected(account({ { "visible_to_user_ids", Json::array() } })));
    EXPECT_NE(shown(u"googleNoMembers_acc-1"_s), nullptr);
}

// Not connected: the way to connect. A failed status read: its error with a retry, not the
// way to connect. A failed calendars read: the account with its error and retry, no target list.
TEST_F(GoogleCalendarPage, ShowsFailedReadsWithARetry)
{
    server.script(
        "GET", kStatus, answered({ { "connected", false }, { "accounts", Json::array() } }));
    openPage(locationOf(routeids::googleCalendarSettings));
    EXPECT_NE(shown(u"googleConnect"_s), nullptr);
    EXPECT_FALSE(showing(u"googleRefresh"_s));

    // With a status from 300 on, answered puts a failure message in place of the data, so the
    // empty value given here is not sent.
    server.script("GET", kStatus, answered({}, 500));
    openPage(locationOf(routeids::googleCalendarSettings));
    ASSERT_NE(shown(u"googleCalendarStatusError"_s), nullptr);
    EXPECT_FALSE(showing(u"googleConnect"_s));
    // Both replies are scripted before the retry is clicked, so the retry finds a good status but
    // failing calendars. The account must then appear with an error of its own, and not bring the
    // error of the whole page back.
    server.script("GET", kStatus, answered(connected(account({ { "sync_to_google", true } }))));
    server.script("GET", kCalendars, answered({}, 500));
    click(u"errorStateRetry"_s);
    ASSERT_NE(shown(u"googleCalendarsError_acc-1"_s), nullptr);
    // The choice of activities does not depend on the calendars and stays usable, while a target
    // list would have nothing to offer.
    EXPECT_NE(shown(u"googleSyncScope_acc-1"_s), nullptr);
    EXPECT_FALSE(showing(u"googleTargetCalendar_acc-1"_s));
    // Refreshing is offered once there is an account, even if its calendars failed; the
    // unconnected page above has no such button.
    EXPECT_TRUE(showing(u"googleRefresh"_s));
}

// The browser is given Google's consent page only when it is a web page, asked with the
// application's way back; the connect buttons wait meanwhile.
TEST_F(GoogleCalendarPage, OpensOnlyAWebPageToConnect)
{
    // All three addresses come back in a successful reply, so the page has to judge the address
    // itself: the web address goes to the browser, while the file and the script address end in a
    // notice.
    const struct {
        const char *address;
        bool opens;
    } cases[] = {
        { "https://accounts.google.test/o/oauth2/auth?state=s1", true },
        { "file:///etc/passwd", false },
        { "javascript:alert(1)", false },
    };
    for (const auto &c : cases) {
        // Addresses opened in one case stay in this list, so without clearing it the first case
        // would make the emptiness check of the next one fail.
        opened.clear();
        server.clearRequests();
        server.script(
            "GET", u"/api/v1/google-calendar/auth-url"_s, answered({ { "url", c.address } }));
        openGoogle(Json { { "connected", false }, { "accounts", Json::array() } });
        click(u"googleConnect"_s);
        ASSERT_TRUE(waitUntil(
            [&] { return !requestsTo("GET", u"/google-calendar/auth-url"_s).isEmpty(); }));
        const auto asked = requestsTo("GET", u"/google-calendar/auth-url"_s).first().query;
        // The way back holds a colon and slashes, which may be percent-encoded in the query, so it
        // is compared in its decoded form.
        EXPECT_EQ(asked.queryItemValue(u"redirect_after"_s, QUrl::FullyDecoded),
            u"torvanel://gcal-callback"_s);
        EXPECT_EQ(asked.queryItemValue(u"company_id"_s), u"3"_s);
        if (c.opens) {
            EXPECT_TRUE(waitUntil([&] { return !opened.isEmpty(); })) << c.address;
            EXPECT_EQ(opened, QList { QUrl(QString::fromUtf8(c.address)) });
        } else {
            // The notice is awaited first: only when the page has dealt with the address does an
            // empty list show that it was refused.
            EXPECT_TRUE(waitForNoticeContaining(u"Could not open website"_s)) << c.address;
            EXPECT_TRUE(opened.isEmpty());
        }
        // The button must come back after either outcome, or a refused address would leave the
        // user unable to try again without reopening the page.
        EXPECT_TRUE(
            waitUntil([&] { return shown<QAbstractButton>(u"googleConnect"_s)->isEnabled(); }));
    }
}

// The way back from the browser leads to this page, which reads the accounts again although
// it was already shown; a way back without the connection leads to the settings.
TEST_F(GoogleCalendarPage, ComesBackFromTheBrowserToTheAccounts)
{
    server.script(
        "GET", kStatus, answered({ { "connected", false }, { "accounts", Json::array() } }));
    server.script("GET", kCalendars, answered(calendarsOf()));
    openPage(locationOf(routeids::googleCalendarSettings));
    ASSERT_NE(shown(u"googleConnect"_s), nullptr);
    // Only the server's answer changes here, as it would after consent in a browser. The open page
    // still shows the unconnected state, so the account can appear only through a new read.
    server.script("GET", kStatus, answered(connected(account())));
    appRouter->go(locationOf(routeids::googleCalendarCallback) + u"?gcal_connected=1&state=done"_s);
    EXPECT_NE(shown(u"googleAccount_acc-1"_s), nullptr);
    // The callback is only passed through: the location ends as that of the settings page, without
    // the callback's query.
    EXPECT_EQ(location(), locationOf(routeids::googleCalendarSettings));

    // This query carries an error and no gcal_connected, so it leads to the general settings and
    // not to the Google page.
    appRouter->go(locationOf(routeids::googleCalendarCallback) + u"?error=access_denied"_s);
    EXPECT_TRUE(waitUntil([&] { return location() == locationOf(routeids::settings); }))
        << location().toStdString();
}

// An account that pushes activities asks whether its events go too: Keep and Remove say so,
// the close button sends nothing; one that pushes none asks to confirm and keeps them.
TEST_F(GoogleCalendarPage, DisconnectsKeepingOrRemovingEvents)
{
    // The last value has three states: true or false is the remove_events expected in the request,
    // and none means no request at all. For "closed" both the button name and this value are
    // absent, so the close button is clicked and nothing may be sent.
    const struct {
        const char *name;
        bool pushes;
        const char *answer; // a button of the question; null: the close button
        std::optional<bool> removeEvents; // none: nothing sent
    } cases[] = {
        { "keep", true, "disconnectKeepEvents", false },
        { "remove", true, "disconnectRemoveEvents", true },
        { "closed", true, nullptr, std::nullopt },
        { "not pushing", false, "confirmationConfirm", false },
    };
    for (const auto &c : cases) {
        server.clearRequests();
        openGoogle(connected(account({ { "sync_to_google", c.pushes } })));
        click(u"googleDisconnect_acc-1"_s);
        QWidget *dialog = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            // Assigns and tests in one step, so the dialog is polled until it opens and is then
            // kept for finding its button.
            return (dialog = QApplication::activeModalWidget()) != nullptr;
        })) << c.name;
        // The two questions have differently named buttons, so finding the expected one also shows
        // that the right question was asked for this account.
        auto *button = dialog->findChild<QAbstractButton *>(
            QString::fromLatin1(c.answer ? c.answer : "disconnectKeepEventsClose"));
        ASSERT_NE(button, nullptr) << c.name;
        QTest::mouseClick(button, Qt::LeftButton);
        if (!c.removeEvents) {
            // The dialog must be gone and the queued work done before looking for a request;
            // checked earlier, one sent on closing would be missed.
            ASSERT_TRUE(waitUntil([] { return QApplication::activeModalWidget() == nullptr; }));
            testsupport::runQueuedWork();
            EXPECT_TRUE(requestsTo("DELETE", u"/google-calendar/disconnect"_s).isEmpty()) << c.name;
            continue;
        }
        ASSERT_TRUE(waitUntil([&] {
            return !requestsTo("DELETE", u"/google-calendar/disconnect"_s).isEmpty();
        })) << c.name;
        // An account that pushes nothing is never asked about its events, yet its request still
        // states remove_events as false.
        EXPECT_EQ(requestsTo("DELETE", u"/google-calendar/disconnect"_s).first().json(),
            (Json { { "account_id", "acc-1" }, { "company_id", "3" },
                { "remove_events", *c.removeEvents } }))
            << c.name;
        EXPECT_TRUE(waitForNoticeContaining(u"ana.souza@gmail.test disconnected"_s)) << c.name;
    }
}

// The link to the company's calendar settings only for a user who may edit the company: the
// owner sees it and it opens them; a sales member sees the Google card alone.
TEST_F(GoogleCalendarPage, LinksTheCompanySettingsOnlyForWhoMayEditThem)
{
    server.script("GET", u"/api/v1/settings/calendar"_s, answered(Json::object()));
    openGoogle(connected(account()));
    ASSERT_NE(shown(u"googleCalendarSettingsLink"_s), nullptr);
    click(u"googleCalendarSettingsLink"_s);
    EXPECT_TRUE(waitUntil([&] { return location() == locationOf(routeids::calendarSettings); }))
        << location().toStdString();

    Json member = authtest::userJson(true);
    // The role is changed in the server's answer and then read by the application, so the right to
    // edit follows from the user data and is not set by hand.
    member["company"]["user_role"] = "sales";
    server.script("GET", u"/api/v1/auth/user"_s,
        ScriptedReply::json(200, authtest::envelope({ { "user", member } })));
    // The refresh has to be complete before the page is opened, or the page could still be built
    // for the owner.
    testsupport::awaitTask(container.notifier(authProvider)->refreshUserSilently());
    // Makes sure that the new role has taken effect; otherwise the checks below would be about the
    // owner.
    ASSERT_FALSE(container.read(authProvider).mayEditCompany());
    openGoogle(connected(account()));
    // The account is awaited first, so that the missing link means a page without it and not a
    // page still loading.
    ASSERT_NE(shown(u"googleAccount_acc-1"_s), nullptr);
    EXPECT_FALSE(showing(u"googleCalendarSettingsLink"_s));
}

// The values the page offers: a calendar ticked once, the target shown, the members chosen.
TEST(GoogleAccountChoices, ReadsAndChangesTheAccountsValues)
{
    EXPECT_EQ(withCalendarTicked({ u"a"_s }, u"b"_s, true), (QStringList { u"a"_s, u"b"_s }));
    // Ticking a calendar already chosen changes nothing: b ticked in [a, b] stays [a, b], so a
    // selection never gains a duplicate this way.
    EXPECT_EQ(
        withCalendarTicked({ u"a"_s, u"b"_s }, u"b"_s, true), (QStringList { u"a"_s, u"b"_s }));
    EXPECT_EQ(withCalendarTicked({ u"a"_s, u"b"_s }, u"a"_s, false), (QStringList { u"b"_s }));

    // The stored calendar is shown if it is offered, and no stored value counts as "primary". If
    // that id is not offered, the first calendar is shown: "gone" in [work, primary] gives work,
    // even though primary is there too. With no calendars at all the result is an empty string.
    const QList<GoogleCalendar> calendars { { .id = u"work"_s }, { .id = u"primary"_s } };
    const struct {
        std::optional<QString> stored;
        QList<GoogleCalendar> calendars;
        QString shown;
    } targets[] = {
        { u"primary"_s, calendars, u"primary"_s },
        { std::nullopt, calendars, u"primary"_s },
        { u"work"_s, calendars, u"work"_s },
        { u"gone"_s, calendars, u"work"_s },
        { std::nullopt, { { .id = u"work"_s } }, u"work"_s },
        { u"work"_s, {}, QString() },
    };
    for (const auto &t : targets)
        EXPECT_EQ(shownTargetCalendar(t.stored, t.calendars), t.shown)
            << t.stored.value_or(u"none"_s).toStdString();

    // No list means all members, but ticking one starts from an empty list: the result is 11
    // alone, not everybody.
    EXPECT_EQ(withMemberTicked(std::nullopt, 11, true), (QList<qint64> { 11 }));
    // Clearing removes one entry, the first that matches: 11 cleared from [11, 12, 11] leaves [12,
    // 11], so a repeated id remains chosen.
    EXPECT_EQ(
        withMemberTicked(QList<qint64> { 11, 12, 11 }, 11, false), (QList<qint64> { 12, 11 }));
    // User ids are texts in the model and numbers in the account. One that is not a number, such
    // as "u-9", gives 0, so 0 means that there is no usable id.
    EXPECT_EQ(memberUserId(TeamMember { .userId = u"u-9"_s }), 0);
    EXPECT_EQ(memberUserId(TeamMember { .userId = u"42"_s }), 42);
}

// The page in each state, light and dark, in the three languages, wide and narrow
// (build/ui-renders/google-calendar-*.png); every text on them can be read.
TEST_F(GoogleCalendarPage, RendersEachStateReadably)
{
    const Json pushing = connected(
        account({ { "sync_to_google", true }, { "visible_to_user_ids", Json::array({ 11 }) } }));
    // The third value names a widget that appears only in the state wanted; waiting for it keeps a
    // loading page out of the pictures. The connected state is taken twice, at the top and
    // scrolled to the members, as these may lie below the visible part.
    const struct {
        const char *name;
        ScriptedReply status;
        const char *first;
        bool scrolledDown;
    } states[] = {
        { "not-connected", answered(Json { { "connected", false }, { "accounts", Json::array() } }),
            "googleConnect", false },
        { "connected", answered(pushing), "googleMember_11", false },
        { "connected-members", answered(pushing), "googleMember_11", true },
        { "failed", answered({}, 500), "googleCalendarStatusError", false },
    };
    for (const auto &state : states) {
        for (const char *language : { "en", "pt_BR", "es" }) {
            for (const int width : { 1280, 700 }) {
                server.script("GET", kStatus, state.status);
                server.script("GET", kCalendars, answered(calendarsOf()));
                openPage(locationOf(routeids::googleCalendarSettings), QSize(width, 720),
                    QLocale(QString::fromLatin1(language)));
                ASSERT_NE(shown(QString::fromLatin1(state.first)), nullptr) << state.name;
                if (state.scrolledDown) {
                    // Scrolling works from the current positions of the widgets, so the layout has
                    // to be settled before it.
                    testsupport::settleWindow(*window);
                    // The window may have several scroll areas, and one may have no content
                    // widget; only the area whose content holds the member's box is scrolled.
                    for (auto *scroll : window->findChildren<QScrollArea *>())
                        if (scroll->widget()
                            && scroll->widget()->isAncestorOf(shown(u"googleMember_11"_s)))
                            scroll->ensureWidgetVisible(shown(u"googleMember_11"_s));
                }
                // The first call fills in the state and the language, the second the width, giving
                // for example google-calendar-connected-pt_BR-700.
                render(u"google-calendar-%1-%2-%3"_s
                           .arg(QString::fromLatin1(state.name), QString::fromLatin1(language))
                           .arg(width));
            }
        }
    }
}

} // namespace googlefeedtest
