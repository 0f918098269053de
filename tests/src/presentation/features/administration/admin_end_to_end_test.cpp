#include "admin_state_fixture.h"

#include "core/route_ids/workspace_route_ids.h"
#include "data/repositories/identity/auth_repository_provider.h"
#include "presentation/features/administration/admin_companies/company_card.h"
#include "presentation/features/administration/backoffice/impersonation_card.h"
#include "presentation/features/administration/backoffice/live_event_list.h"
#include "presentation/features/settings/home/settings_row_list.h"

#include "support/wait.h"

#include "http/failure.h"
#include "ui/list_tile.h"
#include "ui/text_field.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace adminendtoendtest {

using adminliststest::Json;
using testsupport::waitUntil;

// The operators' back office from the sidebar to a company's team, against the stand-in: Rita
// runs the service; Rosa owns Cozinhas Peña, which has three clients.
class AdminEndToEnd : public adminliststest::AdminListsTest {
protected:
    void seedShops()
    {
        ASSERT_NO_FATAL_FAILURE(signInAsOperator());
        // The workspace and its sidebar are a company's: Rita's shop runs the service.
        testsupport::awaitTask(
            container.read(apiClientProvider)
                ->post(u"/companies"_s,
                    Json { { "name", "Torvanel Operações" }, { "country", "BR" } }));
        // Rita signed in before her company existed, so the user held by authProvider is read
        // again to learn of it.
        testsupport::awaitTask(container.notifier(authProvider)->refreshUserSilently());
        rosa = registerShopUser("Rosa Peña", "rosa@cozinhaspena.es", "Cozinhas Peña");
        const QString rosaToken = tokenOf("rosa@cozinhaspena.es");
        // Sent with Rosa's token, so the clients fall to her company: they are the "3" on the
        // company's page later, and its quotes stay at "0".
        for (const char *client : { "Família Araújo", "Hotel São Bento", "Café Ñandú" })
            sendToBackend("POST", u"/clients"_s, Json { { "name", client } }, rosaToken);
        // One more shop, so that Rosa's company has to be picked out among several cards.
        registerShopUser("João Araújo", "joao@saojorge.com.br", "Marcenaria São Jorge");
    }

    QString tokenOf(const std::string &email)
    {
        const Json signedIn = sendToBackend("POST", u"/auth/login"_s,
            Json { { "email", email }, { "password", "correct horse" } }, {});
        return QString::fromStdString(signedIn["data"]["token"].get<std::string>());
    }

    /// Whether a visible settings group offers the row titled `title`.
    bool settingsHomeOffers(const QString &title) const
    {
        // A negative index means that the group does not show the row.
        for (SettingsRowList *rows : shown<SettingsRowList>(u"settingsRowList"_s))
            if (rows->shownIndexOf(title) >= 0)
                return true;
        return false;
    }

    // Empty while no feed is visible, so callers wait for events before they take the first one.
    QList<AdminLiveFeedEvent> feedEvents() const
    {
        QList<AdminLiveFeedEvent> events;
        for (LiveEventList *list : shown<LiveEventList>(u"liveEventList"_s))
            events = list->events();
        return events;
    }

    // The user's id as text, set by seedShops; it completes widget names and request paths.
    QString rosa;
};

TEST_F(AdminEndToEnd, AnOperatorFindsActsAsAndComesBackThenWatchesTheFeedAndOpensACompany)
{
    ASSERT_NO_FATAL_FAILURE(seedShops());
    openAsOperator(locationOf(routeids::settings));
    EXPECT_TRUE(waitUntil([&] { return settingsHomeOffers(u"Backoffice"_s); }));

    // The sidebar's entry opens the back office.
    click(shownOne<QWidget>(u"sidebarTile:"_s + locationOf(routeids::backoffice)));
    ASSERT_TRUE(waitUntil([&] { return location() == locationOf(routeids::backoffice); }));

    // The quick search finds Rosa; acting as her is asked first, then opens her dashboard.
    auto *field = shownOne<ui::TextField>(u"impersonationSearch"_s);
    ASSERT_NE(field, nullptr);
    field->lineEdit()->setFocus();
    QTest::keyClicks(field->lineEdit(), u"Rosa"_s);
    // The search waits for a pause in typing; moving the clock ends that pause at once.
    clock->moveAhead(300);
    auto *row = shownOne<QWidget>(u"impersonationResult_"_s + rosa);
    ASSERT_NE(row, nullptr);
    confirm([&] { click(row); }, true);
    ASSERT_TRUE(waitUntil([&] { return location() == locationOf(routeids::dashboard); }))
        << location().toStdString();
    EXPECT_TRUE(container.read(authProvider).isImpersonating);
    EXPECT_EQ(container.read(authProvider).user->email, u"rosa@cozinhaspena.es"_s);
    // `banner` is a QPointer and turns null if the window takes the bar down, hence the check
    // before the call.
    ASSERT_TRUE(waitUntil([&] { return banner && banner->isVisible(); }));
    // Taken while the impersonation lasts, because the token is needed after the switch back to
    // show that it no longer opens anything.
    const std::optional<QString> actingAsRosa
        = testsupport::awaitTask(container.read(authRepositoryProvider)->getToken());
    ASSERT_TRUE(actingAsRosa);

    // The bar's switch-user brings the operator back to the list of users.
    click(banner->findChild<QPushButton *>(u"impersonationSwitchUser"_s));
    ASSERT_TRUE(waitUntil([&] { return location() == locationOf(routeids::adminUsers); }));
    ASSERT_TRUE(waitUntil([&] { return !container.read(authProvider).isImpersonating; }));
    EXPECT_EQ(container.read(authProvider).user->email, u"rita@torvanel.test"_s);
    EXPECT_NE(shownOne<QWidget>(u"recentImpersonation_"_s + rosa), nullptr);
    // The stand-in ended the impersonated session with the stop, not at the end of its hour.
    EXPECT_EQ(sendToBackend("GET", u"/auth/user"_s, Json::object(), *actingAsRosa)["error_code"],
        "unauthenticated");

    // Back in the back office, Rosa's own sign-in arrives with the next poll.
    click(shownOne<QWidget>(u"adminUsersBack"_s));
    ASSERT_TRUE(waitUntil([&] { return location() == locationOf(routeids::backoffice); }));
    ASSERT_TRUE(waitUntil([&] { return !feedEvents().isEmpty(); }));
    // Noted before Rosa signs in; taken afterwards, it could already be the event the test waits
    // for.
    const QString newestBefore = feedEvents().first().id;
    tokenOf("rosa@cozinhaspena.es");
    // Ten seconds on the application's clock bring the next poll; the wait below covers the time
    // its reply takes.
    clock->moveAhead(10'000);
    ASSERT_TRUE(waitUntil([&] {
        const QList<AdminLiveFeedEvent> events = feedEvents();
        // A changed id at the top shows a new event even where the list keeps its length.
        return !events.isEmpty() && events.first().id != newestBefore;
    }));
    const AdminLiveFeedEvent signIn = feedEvents().first();
    EXPECT_EQ(signIn.type, u"admin_user_login"_s);
    EXPECT_EQ(signIn.message, u"Rosa Peña signed in"_s);

    // Manage Companies, then Rosa's company with its team and its counts.
    click(shownOne<QWidget>(u"backofficeManageCompanies"_s));
    ASSERT_TRUE(waitUntil([&] { return location() == locationOf(routeids::adminCompanies); }));
    CompanyCard *card = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        // The cards' names end in ids the test does not know, so the company is found by the name
        // it shows.
        for (CompanyCard *each : shown<CompanyCard>(u"adminCompanyCard_"_s))
            if (each->findChild<QLabel *>(u"adminCompanyName"_s)->text() == u"Cozinhas Peña"_s)
                card = each;
        return card != nullptr;
    }));
    click(card);
    // The company's id is unknown here too, so the location is checked up to the slash that
    // precedes it.
    ASSERT_TRUE(waitUntil(
        [&] { return location().startsWith(routeids::adminCompany.name.toString() + u'/'); }));
    auto *name = shownOne<QLabel>(u"adminCompanyDetailName"_s);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), u"Cozinhas Peña"_s);
    const QList<ui::ListTile *> members = shown<ui::ListTile>(u"adminCompanyMemberTile"_s);
    ASSERT_EQ(members.size(), 1);
    EXPECT_EQ(members.first()->text(), u"Rosa Peña"_s);
    EXPECT_EQ(shownOne<QLabel>(u"adminCompanyMemberRole"_s)->text(), u"OWNER"_s);
    EXPECT_EQ(shownOne<QLabel>(u"adminCompanyStatValue_clients_count"_s)->text(), u"3"_s);
    EXPECT_EQ(shownOne<QLabel>(u"adminCompanyStatValue_quotes_count"_s)->text(), u"0"_s);
}

// The back office is closed to Rosa at three levels, checked in turn: no entry leads there, the
// route sends her to the dashboard, and the backend answers 403 even when asked directly.
TEST_F(AdminEndToEnd, SomeoneWhoIsNoOperatorIsOfferedNothingSentAwayAndRefused)
{
    ASSERT_NO_FATAL_FAILURE(seedShops());
    const auto session = container.notifier(authProvider);
    // Replaces Rita's session in the container. The check that openAsOperator gives the routes
    // reads isAdmin from there, so it now turns Rosa away.
    ASSERT_TRUE(
        testsupport::awaitTask(session->login(u"rosa@cozinhaspena.es"_s, u"correct horse"_s)));
    ASSERT_FALSE(container.read(authProvider).user->isAdmin);

    openAsOperator(locationOf(routeids::settings));
    // Rows and sidebar must be there first; on a page still loading, the two checks for a missing
    // entry would pass without proving anything.
    ASSERT_TRUE(waitUntil([&] { return !shown<SettingsRowList>(u"settingsRowList"_s).isEmpty(); }));
    ASSERT_TRUE(waitUntil([&] { return !shown<QWidget>(u"sidebarTile:"_s).isEmpty(); }));
    EXPECT_FALSE(settingsHomeOffers(u"Backoffice"_s));
    EXPECT_TRUE(shown<QWidget>(u"sidebarTile:"_s + locationOf(routeids::backoffice)).isEmpty());

    appRouter->go(locationOf(routeids::backoffice));
    ASSERT_TRUE(waitUntil([&] { return location() == locationOf(routeids::dashboard); }))
        << location().toStdString();
    // Searches hidden widgets as well, so the screen must not exist at all, not merely be out of
    // sight.
    EXPECT_EQ(window->findChild<QWidget *>(u"backofficeScreen"_s), nullptr);

    const auto client = container.read(apiClientProvider);
    for (const QString &path : { u"/admin/dashboard"_s, u"/admin/live-feed"_s, u"/admin/users"_s,
             u"/admin/companies"_s }) {
        // Stays empty when the request succeeds or fails without a response, and an empty value
        // differs from 403, so both cases fail the test.
        std::optional<int> status;
        try {
            testsupport::awaitTask(client->get(path));
        } catch (const http::Failure &failure) {
            if (failure.response())
                status = failure.response()->statusCode;
        }
        EXPECT_EQ(status, 403) << path.toStdString();
    }
    std::optional<int> impersonating;
    try {
        testsupport::awaitTask(client->post(u"/admin/users/"_s + rosa + u"/impersonate"_s));
    } catch (const http::Failure &failure) {
        if (failure.response())
            impersonating = failure.response()->statusCode;
    }
    EXPECT_EQ(impersonating, 403);
}

} // namespace adminendtoendtest
