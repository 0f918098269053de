/*
 * Checks the wall that stands in for a screen the user may not see, and the guard that chooses
 * between loader, screen and wall. The choice is first tested as a plain function of a session.
 * Then a guard and its wall run over a fake repository whose calls can be held back or made to
 * fail, which makes the states in between visible. Last, the wall alone runs against a backend,
 * where access requests are counted in the log and the way back goes through the router.
 */
#include "presentation/common/permissions/access_denied_wall.h"

#include "core/network/api_client.h"
#include "core/providers/http_client_provider.h"
#include "data/repositories/identity/auth_repository_provider.h"
#include "presentation/common/permissions/permission_guard.h"
#include "presentation/common/widgets/status/app_loader.h"

#include "../../../core/providers/scratch_container.h"
#include "../../features/auth/screens/auth_screen_fixture.h"
#include "../session/fake_auth_repository.h"

#include "http/response.h"
#include "support/record_with.h"
#include "ui/buttons/button.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace accessdeniedwalltest {

using authtest::Json;
using Choice = PermissionGuard::Choice;

bool hasCompany(const AuthState &session)
{
    // The user is tested first, because reading the company of an absent user would dereference an
    // empty optional. A session without a user thus fails the test.
    return session.user && session.user->company.has_value();
}

struct GuardCase {
    const char *name;
    AuthStatus status;
    bool withCompany;
    Choice shown;
};

class GuardChoice : public testing::TestWithParam<GuardCase> { };

TEST_P(GuardChoice, WaitsForTheSessionThenFollowsTheTest)
{
    AuthState session;
    session.status = GetParam().status;
    // The user is set for every status, even the signed-out one, so withCompany alone decides
    // whether hasCompany passes.
    session.user = authtest::userNamed(u"2"_s, u"Uma"_s);
    if (GetParam().withCompany)
        session.user->company = testsupport::recordWith<AuthCompany>([](AuthCompany &company) {
            company.id = u"c1"_s;
            company.name = u"Oak & Co"_s;
        });
    EXPECT_EQ(PermissionGuard::choose(session, hasCompany), GetParam().shown);
}

// While the status is initial or loading, the loader shows whatever the test says. In the other
// statuses listed the test decides: "errorPassing" still shows the child, although the session is
// in error.
INSTANTIATE_TEST_SUITE_P(Sessions, GuardChoice,
    testing::Values(GuardCase { "initialPassing", AuthStatus::initial, true, Choice::loader },
        GuardCase { "loadingPassing", AuthStatus::loading, true, Choice::loader },
        GuardCase { "loadingFailing", AuthStatus::loading, false, Choice::loader },
        GuardCase { "signedInPassing", AuthStatus::authenticated, true, Choice::child },
        GuardCase { "signedInFailing", AuthStatus::authenticated, false, Choice::fallback },
        GuardCase { "signedOutFailing", AuthStatus::unauthenticated, false, Choice::fallback },
        GuardCase { "errorPassing", AuthStatus::error, true, Choice::child }),
    [](const auto &info) { return std::string(info.param.name); });

// A guarded screen whose fallback is the wall, over a session of the fake repository; the
// user gains a company between two reads of the session.
class GuardedWall : public providertest::ScratchContainer, public testing::Test {
protected:
    GuardedWall()
    {
        // The override comes before the wall and the guard are built, so that they meet the fake
        // repository from their first read of the session.
        container.overrideWithValue(authRepositoryProvider, std::shared_ptr<AuthRepository>(repo));
        window.resize(900, 600);
        // Fixes the language, since the tests compare literal English texts such as "Checking...".
        new LocalizationScope(&window, QLocale(QLocale::English));
        content->setObjectName(u"guardedContent"_s);
        wall = new AccessDeniedWall(container, u"Reports"_s, u"reports.view"_s);
        guard = new PermissionGuard(container, hasCompany, content, wall, &window);
        guard->resize(window.size());
        window.show();
    }

    void signInWithoutCompany()
    {
        user = authtest::userNamed(u"2"_s, u"Uma"_s);
        repo->loginReply = AuthResponse { .user = user, .token = u"tok"_s };
        repo->usersByToken.insert(u"tok"_s, AuthUserStatus { .user = user });
        // Login starts only after the first session check has ended as signed out, so the two do
        // not overlap.
        ASSERT_TRUE(testsupport::waitUntil(
            [this] { return container.read(authProvider).status == AuthStatus::unauthenticated; }));
        ASSERT_TRUE(testsupport::awaitTask(
            container.notifier(authProvider)->login(u"uma@example.com"_s, u"pw"_s)));
    }

    // Changes only what the repository will answer for the token. The session keeps the user
    // without a company until it is read again, which is what the wall's button is pressed for.
    void grantCompany()
    {
        user.company = testsupport::recordWith<AuthCompany>([](AuthCompany &company) {
            company.id = u"c1"_s;
            company.name = u"Oak & Co"_s;
        });
        repo->usersByToken.insert(u"tok"_s, AuthUserStatus { .user = user });
    }

    ui::Button *checkButton() const
    {
        return window.findChild<ui::Button *>(u"checkPermissionsButton"_s);
    }

    // The initializer reads the container, which is possible because the container belongs to a
    // base class and bases are built before members.
    std::shared_ptr<authtest::FakeAuthRepository> repo
        = std::make_shared<authtest::FakeAuthRepository>(
            container.read(tokenInvalidationManagerProvider));
    AuthUser user;
    // As a member, the window is destroyed with its child widgets before the base class gives up
    // the container they were built with.
    QWidget window;
    QWidget *content = new QWidget;
    AccessDeniedWall *wall = nullptr;
    PermissionGuard *guard = nullptr;
};

TEST_F(GuardedWall, ShowsTheLoaderThenTheWallThenTheContentOnceGranted)
{
    // Held before any queued work runs, so the session check cannot finish and the guard has to
    // stay at the loader.
    repo->held.insert(u"isAuthenticated"_s);
    testsupport::runQueuedWork();
    // The guard shows the widget around the loader rather than the loader itself, hence the
    // comparison with its parent.
    EXPECT_EQ(guard->shown(), guard->loader()->parentWidget());
    repo->release();
    signInWithoutCompany();
    ASSERT_TRUE(testsupport::waitUntil([this] { return guard->shown() == wall; }));
    EXPECT_EQ(window.findChild<QLabel *>(u"accessDeniedMessage"_s)->text(),
        u"You don't have permission to access Reports."_s);

    grantCompany();
    // Holding the call keeps the check pending, so the button's text and disabled state can be
    // read before the answer arrives.
    repo->held.insert(u"getCurrentUser"_s);
    QTest::mouseClick(checkButton(), Qt::LeftButton);
    EXPECT_EQ(checkButton()->text(), u"Checking..."_s);
    EXPECT_FALSE(checkButton()->isEnabled());
    QTest::mouseClick(checkButton(), Qt::LeftButton);
    repo->release();
    ASSERT_TRUE(testsupport::waitUntil([this] { return guard->shown() == content; }));
    // Nothing resets the count during the test, so it also shows that start and sign-in did not
    // make this call.
    EXPECT_EQ(repo->calls.value(u"getCurrentUser"_s), 1) << "a second press while checking";
}

TEST_F(GuardedWall, AFailedCheckKeepsTheUserSignedInAndTellsTheFailure)
{
    signInWithoutCompany();
    ASSERT_TRUE(testsupport::waitUntil([this] { return guard->shown() == wall; }));
    repo->failing.insert(u"getCurrentUser"_s);
    QTest::mouseClick(checkButton(), Qt::LeftButton);
    // The button is disabled during the check, so its being enabled again marks the end of the
    // failed one.
    ASSERT_TRUE(testsupport::waitUntil([this] { return checkButton()->isEnabled(); }));
    EXPECT_EQ(container.read(authProvider).status, AuthStatus::authenticated);
    EXPECT_EQ(guard->shown(), wall);
    ui::SnackBar *bar = ui::SnackBar::current(&window);
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->message().isEmpty());
    EXPECT_EQ(checkButton()->text(), u"Check Permissions"_s);
}

// The wall of a signed-in owner of a company of the backend stand-in.
class WallAgainstBackend : public authtest::AuthScreenTest {
protected:
    // Registers over plain HTTP, then logs in through the app so that its API client can create
    // the company. That post goes past the session, which learns of the company only through the
    // refresh at the end; the refresh must therefore stay last.
    void signInAsOwner()
    {
        ASSERT_TRUE(useBackend());
        ASSERT_LT(postToBackend(u"/auth/register"_s,
                      Json { { "name", "Ana Souza" }, { "email", "ana@shop.com" },
                          { "password", "correct horse" },
                          { "password_confirmation", "correct horse" } }),
            300);
        const auto session = container.notifier(authProvider);
        ASSERT_TRUE(testsupport::awaitTask(session->login(u"ana@shop.com"_s, u"correct horse"_s)));
        const auto client = container.read(apiClientProvider);
        testsupport::awaitTask(client->post(u"/companies"_s, Json { { "name", "Oak & Co" } }));
        testsupport::awaitTask(session->refreshUserSilently());
    }

    // Builds the wall without a resource name, so its message speaks of "this resource". The wall
    // is sized by hand because no layout in the window does it.
    AccessDeniedWall *showWall(std::optional<QString> permission)
    {
        window = new QWidget;
        window->resize(900, 600);
        new LocalizationScope(window, QLocale(QLocale::English));
        auto *wall = new AccessDeniedWall(container, std::nullopt, std::move(permission), window);
        wall->resize(window->size());
        window->show();
        return wall;
    }

    qsizetype accessRequestsSent()
    {
        const QStringList lines = backend->log().split(u'\n');
        return std::count_if(lines.begin(), lines.end(), [](const QString &line) {
            // The space after the path ends the match there: a line with "/access-requests "
            // counts, one with "/access-requests/5 " does not.
            return line.contains(u" POST "_s) && line.contains(u"/access-requests "_s);
        });
    }

    // Presses twice, the second time while the first request is under way, then waits until the
    // wall is idle and its button restored. Callers can count the requests to see that the second
    // press sent none.
    void requestAndWait(AccessDeniedWall *wall)
    {
        auto *request = find<ui::Button>("requestAccessButton");
        QTest::mouseClick(request, Qt::LeftButton);
        EXPECT_EQ(request->text(), u"Sending..."_s);
        QTest::mouseClick(request, Qt::LeftButton);
        ASSERT_TRUE(testsupport::waitUntil([wall] { return !wall->isRequesting(); }));
        EXPECT_TRUE(request->isEnabled());
        EXPECT_EQ(request->text(), u"Request Access"_s);
    }
};

TEST_F(WallAgainstBackend, ARequestWithoutAPermissionShowsTheBackendsMessageOnce)
{
    signInAsOwner();
    AccessDeniedWall *wall = showWall(std::nullopt);
    EXPECT_EQ(find<QLabel>("accessDeniedMessage")->text(),
        u"You don't have permission to access this resource."_s);
    requestAndWait(wall);
    EXPECT_EQ(notice(), u"Your request was sent to the company's administrators."_s);
    // The log may lag behind the reply, so the first line is waited for. The count must then hold
    // for a while, which would reveal a late second request.
    EXPECT_TRUE(testsupport::waitUntil([this] { return accessRequestsSent() == 1; }));
    EXPECT_TRUE(testsupport::holdsFor([this] { return accessRequestsSent() == 1; }, 200ms));
}

TEST_F(WallAgainstBackend, ARefusedRequestShowsTheFailureAndLetsTheUserTryAgain)
{
    signInAsOwner();
    // The owner of the company already holds this permission, so the backend refuses the request
    // and its reason has to reach the notice.
    AccessDeniedWall *wall = showWall(u"company.edit"_s);
    requestAndWait(wall);
    EXPECT_TRUE(notice().contains(u"already have this permission"_s)) << notice().toStdString();
}

TEST_F(WallAgainstBackend, GoBackReturnsToThePageBeforeOrElseTheDashboard)
{
    // Settings is opened with no page before it, so going back has nothing to return to and must
    // end at the dashboard.
    open(u"/settings"_s);
    auto *wall
        = new AccessDeniedWall(container, std::nullopt, std::nullopt, appRouter->currentPage());
    wall->resize(window->size());
    wall->show();
    QTest::mouseClick(find<ui::Button>("goBackButton"), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([this] { return location() == u"/dashboard"_s; }))
        << location().toStdString();

    appRouter->push(u"/settings"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return location() == u"/settings"_s; }));
    wall = new AccessDeniedWall(container, std::nullopt, std::nullopt, appRouter->currentPage());
    wall->resize(window->size());
    wall->show();
    // Searched under the new wall, so the button of the earlier wall cannot be found by mistake.
    QTest::mouseClick(wall->findChild<ui::Button *>(u"goBackButton"_s), Qt::LeftButton);
    EXPECT_TRUE(testsupport::waitUntil([this] { return location() == u"/dashboard"_s; }));
    // Tells a pop from a push: had the button put a second dashboard on top of the settings page,
    // the location would be the same but the router could still pop.
    EXPECT_FALSE(appRouter->canPop());
}

} // namespace accessdeniedwalltest
