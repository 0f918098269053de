/*
 * Runs the back office page against a local backend with real accounts instead of scripted
 * replies, so the figures, the feed and the search have to agree with what the sign-ups created.
 * The setup starts the backend, signs in the owner and adds a second member, and the expected
 * numbers follow from those two people and their one company. One test shows the page alone in its
 * own window, while the others go through the whole application because they need its sidebar or
 * its routes. The last one takes the backend away while the page is open.
 */
#include "backoffice_fixture.h"

#include "core/route_ids/workspace_route_ids.h"

#include "presentation/features/administration/backoffice/backoffice_screen.h"
#include "presentation/features/administration/backoffice/impersonation_card.h"
#include "presentation/features/administration/backoffice/live_event_list.h"

#include "support/wait.h"

#include "ui/text_field.h"

#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace backofficestandintest {

using testsupport::waitUntil;

// The page over the backend stand-in, read by one of the service's operators: Ana, who owns Oak
// Kitchens, where Bruno works too.
class BackofficeStandIn : public backofficetest::BackofficeTest {
protected:
    // The order matters: the backend must be running before anyone can sign up, and the company
    // must exist before a member joins it. The operator is named by address when the backend
    // starts. A fatal failure here keeps the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(useBackend({ u"--operator"_s, u"ana@shop.com"_s }));
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
        addSignedInMember(u"Bruno Conceição"_s, u"bruno@oak.com"_s);
    }

    /// The page in a window of its own.
    void showPage()
    {
        delete window;
        window = new QWidget;
        window->resize(1280, 2400);
        // The scope is attached to the window before the page is built, so the page finds
        // Brazilian Portuguese from the start. The label "Este mês: 2" checked below depends on
        // it.
        new LocalizationScope(window, QLocale(QLocale::Portuguese, QLocale::Brazil));
        auto *page = new BackofficeScreen(container, router::RouteState {}, window);
        (new QVBoxLayout(window))->addWidget(page);
        window->show();
        // The checks look for widgets that are visible, so the window has to be on screen before
        // they begin.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }

    // Gives an empty string when the tile or its label is missing, so a caller can poll it while
    // the page loads and a failure message can still print it.
    QString shownText(const QString &tile, const QString &label)
    {
        auto *holder = shown<QWidget>(tile);
        if (!holder)
            return {};
        auto *text = holder->findChild<QLabel *>(label);
        return text ? text->text() : QString();
    }
};

TEST_F(BackofficeStandIn, ShowsTheServicesFiguresFeedAndUsersAndFindsAUser)
{
    ASSERT_NO_FATAL_FAILURE(showPage());
    // The two users are the owner and the member added in the setup; both signed up just now, so
    // this month's count is 2 as well.
    EXPECT_TRUE(waitUntil([&] { return shownText(u"metricUsers"_s, u"metricTotal"_s) == u"2"_s; }))
        << shownText(u"metricUsers"_s, u"metricTotal"_s).toStdString();
    EXPECT_EQ(shownText(u"metricCompanies"_s, u"metricTotal"_s), u"1"_s);
    EXPECT_EQ(shownText(u"metricUsers"_s, u"metricFoot"_s), u"Este mês: 2"_s);
    EXPECT_EQ(window->findChildren<QWidget *>(u"recentUser"_s).size(), 2);

    // The sign-ups and the new company are on the feed, each once.
    auto *events = shown<LiveEventList>(u"liveEventList"_s);
    ASSERT_NE(events, nullptr);
    ASSERT_TRUE(waitUntil([&] { return !events->shown().isEmpty(); }));
    QStringList types;
    // A set keeps one of each id. If an event were listed twice, the set would be smaller than the
    // number of rows shown and the comparison below would fail.
    QSet<QString> ids;
    for (const AdminLiveFeedEvent &event : events->events()) {
        types.append(event.type);
        ids.insert(event.id);
    }
    EXPECT_TRUE(types.contains(u"admin_new_user"_s)) << types.join(u',').toStdString();
    EXPECT_TRUE(types.contains(u"admin_new_company"_s)) << types.join(u',').toStdString();
    EXPECT_EQ(ids.size(), events->shown().size());

    auto *field = shown<ui::TextField>(u"impersonationSearch"_s);
    ASSERT_NE(field, nullptr);
    QTest::keyClicks(field->lineEdit(), u"Bruno"_s);
    clock->moveAhead(300);
    auto *card = shown<ImpersonationCard>(u"impersonationCard"_s);
    ASSERT_TRUE(waitUntil([&] { return card->searched() && !card->searching(); }));
    ASSERT_EQ(card->results().size(), 1);
    EXPECT_EQ(card->results().first().name, u"Bruno Conceição"_s);
    // The id is given by the backend and not known beforehand, so the row's name is built from the
    // result.
    EXPECT_NE(shown<QWidget>(u"impersonationResult_"_s + card->results().first().id), nullptr);
}

TEST_F(BackofficeStandIn, TheSidebarOpensItAndActingAsAUserIsAskedFirstThenOpensTheirDashboard)
{
    // Starts from the settings page in the full application, since a page in a window of its own
    // has no sidebar to click and no route to follow.
    ASSERT_NO_FATAL_FAILURE(openAsOperator(locationOf(routeids::settings)));
    auto *entry = shown<QWidget>(u"sidebarTile:"_s + locationOf(routeids::backoffice));
    ASSERT_NE(entry, nullptr) << "the operator's sidebar offers the back office";
    click(entry);
    ASSERT_TRUE(waitUntil([this] { return location() == locationOf(routeids::backoffice); }));

    auto *field = shown<ui::TextField>(u"impersonationSearch"_s);
    ASSERT_NE(field, nullptr);
    QTest::keyClicks(field->lineEdit(), u"Bruno"_s);
    clock->moveAhead(300);
    auto *card = shown<ImpersonationCard>(u"impersonationCard"_s);
    ASSERT_TRUE(waitUntil([&] { return card->results().size() == 1 && !card->searching(); }));
    auto *row = shown<QWidget>(u"impersonationResult_"_s + card->results().first().id);
    ASSERT_NE(row, nullptr);

    // Declined: nothing starts.
    confirm([&] { click(row); }, false);
    EXPECT_FALSE(container.read(authProvider).isImpersonating);
    EXPECT_EQ(location(), locationOf(routeids::backoffice));

    confirm([&] { click(row); }, true);
    ASSERT_TRUE(waitUntil([this] { return location() == locationOf(routeids::dashboard); }))
        << location().toStdString();
    // Taken once the dashboard is reached, so the three checks read one state. The last makes sure
    // the session carries the member's rights and not the operator's.
    const AuthState session = container.read(authProvider);
    EXPECT_TRUE(session.isImpersonating);
    EXPECT_EQ(session.user->name, u"Bruno Conceição"_s);
    EXPECT_FALSE(session.user->isAdmin);
}

TEST_F(BackofficeStandIn, WhenTheServiceIsGoneTheFiguresOfferARetryAndTheFeedSaysItFailed)
{
    ASSERT_NO_FATAL_FAILURE(openAsOperator(locationOf(routeids::backoffice)));
    ASSERT_NE(shown<QWidget>(u"metricUsers"_s), nullptr);
    // The feed must have loaded once before the backend goes. The error seen later then comes from
    // the refresh and not from the first read.
    ASSERT_TRUE(
        waitUntil([&] { return !shown<LiveEventList>(u"liveEventList"_s)->shown().isEmpty(); }));
    backend.reset();
    // Past the half second in which the shared client answers one read for the same one again.
    clock->moveAhead(1'000);
    click(shown<QWidget>(u"liveFeedRefresh"_s));
    EXPECT_NE(shown<QWidget>(u"liveFeedError"_s), nullptr);
    click(shown<QWidget>(u"backofficeRefresh"_s));
    EXPECT_NE(shown<QWidget>(u"errorStateRetry"_s), nullptr);
    // Good figures were on screen before the refresh, so this also shows that they are taken down
    // and not left standing beside the error.
    EXPECT_EQ(window->findChild<QWidget *>(u"metricUsers"_s), nullptr)
        << "a failed read shows no figures";
}

} // namespace backofficestandintest
