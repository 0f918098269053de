/*
 * Runs the application's start-up against a scripted HTTP server, an in-memory credential store
 * and a temporary folder, then checks the window, the recorded requests and the state container.
 * Except for the last test, the tests share one fixture: replies and any stored sign-in come
 * first, then create() builds the sequence and points its HTTP client at the server, then start()
 * runs it and shows the window. Work goes on after start() returns, so tests mostly wait for a
 * condition with a time limit, and where something must not happen they watch for a fixed time.
 */
#include "app/native_splash.h"
#include "app/startup_sequence.h"
#include "app/torvanel_app.h"
#include "core/network/api_client.h"
#include "core/network/api_mutation_events.h"
#include "core/network/backend_resources.h"
#include "core/providers/platform_providers.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/entry_route_ids.h"
#include "core/router/app_router.h"
#include "core/router/router_session.h"
#include "core/services/permission_service.h"
#include "core/services/windows_update_service_provider.h"
#include "core/utils/provider_cache.h"
#include "core/utils/time/app_clock.h"
#include "l10n/localization_scope.h"
#include "main.h"
#include "presentation/common/feedback/auto_save_feedback.h"
#include "presentation/common/providers/locale_provider.h"
#include "presentation/common/providers/theme_provider.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/shell/intro_splash.h"
#include "presentation/common/shell/windows_update_dialog.h"
#include "presentation/common/widgets/glass_panel.h"
#include "presentation/common/widgets/tables/page_selection_area.h"

#include "box/box_store.h"
#include "plugins/deep_links.h"
#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/secure_storage_plugin.h"
#include "plugins/time_zone.h"
#include "ui/buttons/button.h"
#include "ui/pickers/clock_format.h"
#include "ui/pickers/time_picker.h"
#include "ui/snack_bar.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include "../core/network/network_fixture.h"

#include "support/case_call.h"
#include "support/paint_log.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMainWindow>
#include <QScrollBar>
#include <QSpinBox>
#include <QStringList>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using testsupport::ScriptedReply;
using Json = nlohmann::ordered_json;

namespace {

// Wraps a payload as the scripted backend answers it: a session id of s-1 becomes {"success":
// true, "data": {"session_id": "s-1"}}.
Json envelope(const Json &data)
{
    return Json { { "success", true }, { "data", data } };
}

// Owns everything a start needs. The order of the members matters, because C++ destroys them in
// reverse: the sequence has to go before the window, the registry and the plugin it works with.
class StartedApplication : public testing::Test {
protected:
    StartedApplication()
    {
        registry.add(QString::fromLatin1(plugins::names::kSecureStorage), &secureStorage);
        window.resize(1280, 720);
    }

    // `lines` is declared after `sequence` and would be destroyed before it, while the sequence's
    // log callback still appends to it. Resetting the sequence here, with all members alive,
    // avoids that.
    ~StartedApplication() override { sequence.reset(); }

    // Options for a start that leaves nothing outside the temporary folder's store and
    // preferences. A test changes single fields of the returned value before it hands it to
    // create().
    StartupSequence::Options options()
    {
        StartupSequence::Options options;
        options.log = [this](const QString &line) { lines.append(line); };
        options.storeFolder = folder.filePath(u"support"_s);
        options.preferences
            = std::make_shared<prefs::Preferences>(folder.filePath(u"preferences.ini"_s));
        // Short, so that tests waiting for the cover to go are quick. A test in which the timeout
        // must play no part raises it, as the signed-out start does with 1 h.
        options.splashTimeout = 60ms;
        // The intro is what these tests start through, whatever the test run asks of animations.
        options.reduceAnimations = [] { return false; };
        return options;
    }

    /// The sequence, its requests going to the scripted server.
    void create(StartupSequence::Options startOptions)
    {
        // The container exists before run(), so the client is replaced before the start sends its
        // first request. The base address already ends in /api/v1: a call for /projects/42 reaches
        // the server as /api/v1/projects/42, and scripted paths need that prefix.
        sequence.reset(new StartupSequence(window, registry, std::move(startOptions)));
        state::Container &container = sequence->container();
        const QString baseUrl = server.url(u"/api/v1"_s).toString();
        container.overrideWithValue(
            httpClientProvider, makeSharedClient(baseUrl, container.read(requestContextProvider)));
        // Nothing listens there: the health probe never ends the mode by itself in a test.
        container.read(maintenanceModeManagerProvider)
            ->setProbe({ u"http://127.0.0.1:1"_s, 1h, 100ms });
    }

    /// The application's own holder of `provider`'s kind, from the sequence's container.
    template <typename P> auto held(const P &provider)
    {
        // The `auto` return type copies what the container gives. For a plain state such as the
        // permission state that is a snapshot, so a wait has to call held() again in its
        // condition.
        return sequence->container().read(provider);
    }

    /// A sign-in kept from an earlier run.
    void storeToken()
    {
        // Both writes are awaited, so a start made afterwards finds the complete sign-in. The id 7
        // is the one signedInUser() carries.
        testsupport::awaitTask(secureStorage.storage().write(u"auth_token"_s, u"tok"_s));
        testsupport::awaitTask(secureStorage.storage().write(u"user_id"_s, u"7"_s));
    }

    /// The signed-in user as the backend describes her.
    static Json signedInUser()
    {
        // Grants projects.view and nothing else. Tests that need another permission add it to
        // their own copy and script the user's reply again.
        return { { "id", "7" }, { "name", "Ana Souza" }, { "email", "ana@shop.com" },
            { "user_type", "fabricator" },
            { "company",
                { { "id", "3" }, { "name", "Oak & Co" }, { "user_role", "member" },
                    { "user_permissions", { { "projects.view", true } } } } } };
    }

    /// A stored sign-in that the backend knows, with `locale` in the user's settings.
    void storeSignIn(const QString &locale = u"en-US"_s)
    {
        storeSignInWith(Json { { "locale", locale.toStdString() } });
    }

    /// A stored sign-in that the backend knows, with these settings.
    void storeSignInWith(const Json &settings)
    {
        storeToken();
        scriptSessionReplies(settings);
    }

    // Scripts the replies without storing a token, so it also serves a test that signs in through
    // the page. Each session start is answered with the same id, s-1, which is why every end is
    // looked for under /sessions/s-1/end, however many sessions a test goes through.
    void scriptSessionReplies(const Json &settings)
    {
        server.script("GET", u"/api/v1/auth/user"_s,
            ScriptedReply::json(200, envelope({ { "user", signedInUser() } })));
        server.script("GET", u"/api/v1/auth/settings"_s,
            ScriptedReply::json(200, envelope({ { "settings", settings } })));
        server.script("POST", u"/api/v1/sessions/start"_s,
            ScriptedReply::json(200, envelope({ { "session_id", "s-1" } })));
        server.script("POST", u"/api/v1/sessions/s-1/end"_s,
            ScriptedReply::json(200, envelope(Json::object())));
        server.script(
            "POST", u"/api/v1/auth/logout"_s, ScriptedReply::json(200, envelope(Json::object())));
    }

    // Counts over the whole life of the server, not since the last look. A test interested in
    // later requests takes the count first and compares with it.
    qsizetype countOf(const QByteArray &method, const QString &path) const
    {
        return std::ranges::count_if(server.requests(),
            [&](const auto &request) { return request.method == method && request.path == path; });
    }

    // Gives the place in the recorded order, or -1 when nothing matches. The index is signed, so
    // an empty list starts at -1 and skips the loop. Since -1 is less than any real index, a test
    // comparing two places should first make sure that both requests came.
    qsizetype lastIndexOf(const QByteArray &method, const QString &path) const
    {
        for (qsizetype i = server.requests().size() - 1; i >= 0; --i) {
            if (server.requests()[i].method == method && server.requests()[i].path == path)
                return i;
        }
        return -1;
    }

    // Null when no request matches, so callers wait for a result that is not null before they read
    // a header or a part from it.
    const testsupport::RecordedRequest *firstOf(const QByteArray &method, const QString &path) const
    {
        for (const testsupport::RecordedRequest &request : server.requests()) {
            if (request.method == method && request.path == path)
                return &request;
        }
        return nullptr;
    }

    // Runs the sequence to its end, then shows the window and finds the application inside it. A
    // failed ASSERT leaves only this helper, not the calling test, and `app` is then still null.
    void start()
    {
        testsupport::awaitTask(sequence->run());
        ASSERT_TRUE(sequence->started());
        window.show();
        app = window.findChild<TorvanelApp *>();
        ASSERT_NE(app, nullptr);
    }

    QString location() { return sequence->container().read(appRouterProvider)->state().location(); }

    [[nodiscard]] AuthStatus status() { return sequence->container().read(authProvider).status; }

    std::shared_ptr<AppStateTracker> appState()
    {
        return sequence->container().read(appStateTrackerProvider);
    }

    /// Minimises the window and brings it back, as a user leaving and coming back does.
    void leaveAndComeBack()
    {
        // Each change is waited for before the next one. Without the first wait the window could
        // be back before the tracker had counted it as gone, and nothing would be handled as a
        // return.
        window.setWindowState(Qt::WindowMinimized);
        EXPECT_TRUE(testsupport::waitUntil([this] { return !appState()->isForeground(); }));
        window.setWindowState(Qt::WindowNoState);
        EXPECT_TRUE(testsupport::waitUntil([this] { return appState()->isForeground(); }));
    }

    // The members down to the registry are declared before the sequence and so outlive it. The
    // registry holds the address of `secureStorage`, which therefore stands before the registry
    // too.
    testsupport::TemporaryDataFolder folder;
    testsupport::ScriptedServer server;
    // The host's credential store, in memory.
    plugins::SecureStoragePlugin secureStorage { std::make_shared<securestorage::MemoryBackend>() };
    QMainWindow window;
    plugins::Registry registry;
    std::unique_ptr<StartupSequence> sequence;
    // Found under the window by start() and not owned here; null until then.
    TorvanelApp *app = nullptr;
    QStringList lines;
};

TEST_F(StartedApplication, SignedOutStartShowsTheIntroOverTheSignInPage)
{
    StartupSequence::Options startOptions = options();
    startOptions.splashTimeout = 1h; // only the session's outcome can remove it
    create(std::move(startOptions));
    // The native splash is already held after create(), before the sequence has run; it is let go
    // together with the application's own cover.
    EXPECT_TRUE(NativeSplash::isPreserved());
    start();

    EXPECT_NE(qobject_cast<IntroSplash *>(window.centralWidget()), nullptr);
    EXPECT_TRUE(testsupport::waitUntil([this] { return app->splashRemoved(); }));
    EXPECT_FALSE(NativeSplash::isPreserved());
    EXPECT_TRUE(testsupport::waitUntil([this] { return location() == u"/auth/login"_s; }))
        << location().toStdString();
    EXPECT_TRUE(testsupport::waitUntil(
        [this] { return app->findChild<QWidget *>(u"loginScreen"_s) != nullptr; }));
    // Every page stands in the selection area that follows the main router, on the ground.
    auto *area = app->findChild<PageSelectionArea *>();
    ASSERT_NE(area, nullptr);
    auto *ground = app->findChild<AppGlassBackground *>(u"appGlassBackground"_s);
    ASSERT_NE(ground, nullptr);
    EXPECT_TRUE(ground->isAncestorOf(area));
    EXPECT_TRUE(area->isAncestorOf(app->findChild<QWidget *>(u"loginScreen"_s)));
    EXPECT_TRUE(area->isSelectable());
    // The log lines are compared whole, mark included, so a change to a step's name or to the
    // wording of the log has to be made here as well.
    EXPECT_TRUE(lines.contains(u"✅ [Startup] PreloadTheme OK"_s));
    EXPECT_TRUE(lines.contains(u"✅ [Startup] BadgeService OK"_s));
}

// The first launch is written down behind the user's first key on the sign-in page, not while
// the page is being shown: the write waits on the disk.
TEST_F(StartedApplication, TheFirstLaunchIsRecordedBehindTheFirstKeyOnTheSignInPage)
{
    StartupSequence::Options startOptions = options();
    // create() takes the options by move, so the shared pointer is copied first. The test then
    // looks into the same preferences the application writes to.
    const std::shared_ptr<prefs::Preferences> preferences = startOptions.preferences;
    const QString firstLaunchDone = QString::fromLatin1(PermissionNotifier::kFirstLaunchDoneKey);
    create(std::move(startOptions));
    start();
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return app->findChild<ui::TextField *>(u"loginEmail"_s) != nullptr; }));
    auto *email = app->findChild<ui::TextField *>(u"loginEmail"_s);
    testsupport::PaintLog log(email->lineEdit());
    // Waits until the field has been painted and the permission state has loaded. An unset key
    // below then means that the write is being held back, not that the start has yet to get that
    // far.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return !log.painted.isEmpty() && !held(permissionProvider).isLoading; }));
    EXPECT_TRUE(held(permissionProvider).firstLaunch);
    EXPECT_FALSE(preferences->getBool(firstLaunchDone).has_value());

    email->lineEdit()->setFocus();
    // A key sent to the field itself, as typing would send it; the key's arrival is what sets off
    // the write.
    QTest::keyClick(email->lineEdit(), Qt::Key_A);
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return preferences->getBool(firstLaunchDone) == std::optional<bool>(true); }));
    // Writing the key does not change the answer for the running application: this run stays a
    // first launch, and only the stored value has changed.
    EXPECT_TRUE(held(permissionProvider).firstLaunch);
}

// The scroll bars of the sign-in page's column, as each was painted: whether it could scroll.
class ColumnBarPaints : public QObject {
public:
    // One entry for each paint of a bar in the column. A bar with the range 0 to 0 enters false,
    // one with 0 to 200 enters true.
    std::vector<bool> scrollable;

protected:
    // Installed on the application object, so it sees the events of widgets that do not exist yet
    // when it is installed. It returns false so that each event still reaches its receiver and the
    // page paints as usual.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *bar = qobject_cast<QScrollBar *>(watched);
        if (event->type() == QEvent::Paint && bar && inTheColumn(bar))
            scrollable.push_back(bar->maximum() > bar->minimum());
        return false;
    }

private:
    // A scroll bar is not a direct child of the scroll area but sits in a container inside it, so
    // the parents are followed upwards until the named area or the top is reached.
    static bool inTheColumn(const QWidget *widget)
    {
        for (; widget; widget = widget->parentWidget()) {
            if (widget->objectName() == u"authPageScroll"_s)
                return true;
        }
        return false;
    }
};

// A window height, at a width of 1280, and whether the sign-in column is too tall for it.
struct SignInWindowCase {
    const char *name;
    int height;
    bool scrolls;
};

class SignInColumnBars : public StartedApplication,
                         public testing::WithParamInterface<SignInWindowCase> { };

// The sign-in page's first frames show a scroll bar only where its column scrolls: Qt decides the
// bars through a queued call, after a first paint with the bars of the column's earlier size.
TEST_P(SignInColumnBars, PaintNoScrollBarThatCannotScroll)
{
    // The size is set and the filter installed before the start, because the very first paints are
    // the ones to judge; a later resize would add paints of its own.
    window.resize(1280, GetParam().height);
    ColumnBarPaints paints;
    qApp->installEventFilter(&paints);
    create(options());
    start();
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return app->findChild<ui::TextField *>(u"loginEmail"_s) != nullptr; }));
    testsupport::PaintLog log(app->findChild<ui::TextField *>(u"loginEmail"_s)->lineEdit());
    ASSERT_TRUE(testsupport::waitUntil([&] { return !log.painted.isEmpty(); }));
    // The field can be painted before Qt's queued decision about the bars has run. Running the
    // queue brings in the paints that follow from it before the filter is taken off.
    testsupport::runQueuedWork();
    qApp->removeEventFilter(&paints);

    // The first check alone would also pass if nothing had been recorded. The second closes that
    // gap: at height 320 a bar that scrolls must have been painted, while at 720 both counts are
    // zero, so no bar of the column was painted at all.
    EXPECT_EQ(std::ranges::count(paints.scrollable, false), 0);
    EXPECT_EQ(std::ranges::count(paints.scrollable, true) > 0, GetParam().scrolls);
}

INSTANTIATE_TEST_SUITE_P(Windows, SignInColumnBars,
    testing::Values(
        SignInWindowCase { "tallEnough", 720, false }, SignInWindowCase { "tooShort", 320, true }),
    [](const auto &info) { return std::string(info.param.name); });

// The parameter is the system's wish for reduced animations: true for reduced, false for welcome.
class IntroUnderSystemAnimations : public StartedApplication,
                                   public testing::WithParamInterface<bool> { };

TEST_P(IntroUnderSystemAnimations, TheColourLayerShowsOnlyWhenAnimationsAreWelcome)
{
    const bool reduced = GetParam();
    StartupSequence::Options startOptions = options();
    startOptions.reduceAnimations = [reduced] { return reduced; };
    create(std::move(startOptions));
    start();
    auto *intro = qobject_cast<IntroSplash *>(window.centralWidget());
    ASSERT_NE(intro, nullptr);
    // Both lines compare with the parameter, so one body covers both cases. Reduced: the intro is
    // done as soon as start() returns and has no colour layer. Welcome: the layer is there and the
    // intro still runs.
    EXPECT_EQ(intro->isDone(), reduced);
    EXPECT_EQ(intro->findChild<QWidget *>(u"intro-splash"_s) == nullptr, reduced);
}

INSTANTIATE_TEST_SUITE_P(System, IntroUnderSystemAnimations, testing::Bool(),
    [](const auto &info) { return info.param ? "reduced" : "welcome"; });

TEST_F(StartedApplication, StartsWithoutTheLocalCacheWhenItsFolderIsUnusable)
{
    StartupSequence::Options startOptions = options();
    // The path leads through `taken`, which is a regular file, so no folder can be made beneath
    // it. The start itself must still succeed.
    startOptions.storeFolder = folder.write(u"taken"_s, "a file") + u"/support"_s;
    create(std::move(startOptions));
    start();
    ASSERT_NE(app, nullptr);
    // The store is opened when a service first asks for it: it is refused, and the log says why.
    EXPECT_THROW(sequence->container().read(boxStoreOpenerProvider)(), box::BoxError);
    // Only the beginning of the line is compared, leaving the stated reason open. The count of
    // exactly 1 also rules out the same message being logged repeatedly.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                  [](const QString &line) {
                      return line.startsWith(u"Local cache unavailable for this run: "_s);
                  }),
        1);
}

TEST_F(StartedApplication, SplashStaysWhileTheSessionLoadsThenGoesAfterTheTimeout)
{
    storeToken();
    // The reply is held back for 4 s, longer than the 2 s wait below, so it cannot be what removes
    // the cover. The 60 ms timeout does, and the session is still loading when the status is read
    // at the end.
    server.script("GET", u"/api/v1/auth/user"_s,
        ScriptedReply::json(200, envelope(Json::object())).withDelay(4000));
    create(options());
    start();
    EXPECT_FALSE(app->splashRemoved());
    EXPECT_TRUE(NativeSplash::isPreserved());
    EXPECT_TRUE(testsupport::waitUntil([this] { return app->splashRemoved(); }, 2s));
    EXPECT_FALSE(NativeSplash::isPreserved());
    EXPECT_EQ(sequence->container().read(authProvider).status, AuthStatus::loading);
}

TEST_F(StartedApplication, TracksTheSignedInSessionWhileTheWindowIsUp)
{
    storeSignIn();
    create(options());
    start();
    // The first session must have reached the server before the window is minimised, otherwise
    // there would be nothing to end yet.
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return countOf("POST", u"/api/v1/sessions/start"_s) == 1; }));

    window.setWindowState(Qt::WindowMinimized);
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return countOf("POST", u"/api/v1/sessions/s-1/end"_s) == 1; }));
    window.setWindowState(Qt::WindowNoState);
    // Coming back does not resume the ended session but starts a second one, so both the starts
    // and the ends reach 2 by the time the user has signed out.
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return countOf("POST", u"/api/v1/sessions/start"_s) == 2; }));

    testsupport::awaitTask(sequence->container().notifier(authProvider)->logout());
    EXPECT_TRUE(testsupport::waitUntil(
        [this] { return countOf("POST", u"/api/v1/sessions/s-1/end"_s) == 2; }));
    // Ended while the sign-in still held, so the backend knew whose session it was.
    EXPECT_LT(lastIndexOf("POST", u"/api/v1/sessions/s-1/end"_s),
        lastIndexOf("POST", u"/api/v1/auth/logout"_s));
}

// An operator acting as the user keeps no tracked session of the user's, at the start nor on
// coming back: the user is not shown online for the operator's work.
TEST_F(StartedApplication, AnImpersonationTracksNoSessionOfTheUser)
{
    storeSignIn();
    // Stored beside the user's own token, these two values make the start restore an impersonation
    // instead of an ordinary sign-in. They have to be there before the sequence runs.
    testsupport::awaitTask(
        secureStorage.storage().write(u"impersonation_admin_token"_s, u"operator-tok"_s));
    testsupport::awaitTask(
        secureStorage.storage().write(u"impersonation_user_name"_s, u"Ana Souza"_s));
    create(options());
    start();
    ASSERT_TRUE(testsupport::waitUntil([this] {
        return sequence->container().read(authProvider).isImpersonating
            && status() == AuthStatus::authenticated;
    }));
    leaveAndComeBack();
    // The sign-out's request comes after any the start or the return would have sent.
    testsupport::awaitTask(sequence->container().notifier(authProvider)->logout());
    ASSERT_TRUE(
        testsupport::waitUntil([this] { return countOf("POST", u"/api/v1/auth/logout"_s) == 1; }));
    EXPECT_EQ(countOf("POST", u"/api/v1/sessions/start"_s), 0);
}

TEST_F(StartedApplication, TheLanguageOfTheUsersSettingsBecomesTheApplications)
{
    storeSignIn(u"pt-BR"_s);
    create(options());
    start();
    // The window comes up in American English, because the user's settings have not been applied
    // when start() returns.
    EXPECT_EQ(app->locale(), QLocale(QLocale::English, QLocale::UnitedStates));
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return app->locale() == QLocale(QLocale::Portuguese, QLocale::Brazil); }));
    // The header of the very first session request is checked, so the request has to be sent after
    // the language was taken over. A start sent too early would carry the language from before.
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return firstOf("POST", u"/api/v1/sessions/start"_s) != nullptr; }));
    EXPECT_EQ(firstOf("POST", u"/api/v1/sessions/start"_s)->header("Accept-Language"), "pt-BR");
}

TEST_F(StartedApplication, AnUnexpectedServerFailureBecomesASupportTicket)
{
    server.script("GET", u"/api/v1/projects/42"_s,
        ScriptedReply::json(500, { { "message", "Server Error" } }));
    server.script("POST", u"/api/v1/support/tickets"_s,
        ScriptedReply::json(201, envelope({ { "id", "1" } })));
    StartupSequence::Options startOptions = options();
    // Shortens the pause between the failure and its ticket, so the wait below stays brief.
    startOptions.errorTicketDelay = 50ms;
    create(std::move(startOptions));
    start();
    const auto api = sequence->container().read(apiClientProvider);
    // The caller still gets the error; the ticket is sent in addition and does not replace it.
    EXPECT_ANY_THROW(testsupport::awaitTask(api->get(u"/projects/42"_s)));

    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return firstOf("POST", u"/api/v1/support/tickets"_s) != nullptr; }));
    // The ticket is a form with several parts. Its subject names the method, the path as the
    // caller gave it, without /api/v1, and the status.
    const auto *subject = firstOf("POST", u"/api/v1/support/tickets"_s)->part(u"subject"_s);
    ASSERT_NE(subject, nullptr);
    EXPECT_EQ(QString::fromUtf8(subject->data), u"[Auto] GET /projects/42 → 500"_s);
}

// Goes up with each build, so every rebuild gives a value unlike the one before and shows up as a
// change to whoever listens.
int paymentViewBuilds = 0;

// A view of payments, which a quote's change reaches only through the money views' refresh.
const auto paymentViewProvider = state::provider([](state::Ref &ref) {
    // Names payments as the only resource this view depends on, so a quote's change does not
    // concern it directly.
    ref.reads({ backendresource::payments });
    return ++paymentViewBuilds;
});

TEST_F(StartedApplication, MoneyChangesRefreshTheMoneyViewsFromTheStart)
{
    create(options());
    start();
    int refreshes = 0;
    // The subscription is kept in a local variable so that the view stays listened to until the
    // test ends. The count starts at zero and goes up with each change reported.
    const state::Subscription shown = sequence->container().listen(
        paymentViewProvider, [&refreshes](const std::optional<int> &, int) { ++refreshes; });
    held(apiMutationEventsProvider)->emitChange(u"/quotes/1"_s);
    EXPECT_TRUE(testsupport::waitUntil([&refreshes] { return refreshes == 1; }));
}

TEST_F(StartedApplication, MaintenanceOverlayCoversTheWindowWhileTheModeLasts)
{
    create(options());
    start();
    held(maintenanceModeManagerProvider)->notifyMaintenance();
    // Asserted without waiting: the mode has to reach the application within the call itself. The
    // same holds for the dismissal further down.
    ASSERT_TRUE(app->maintenanceMode());
    auto *overlay = app->findChild<QWidget *>(u"maintenanceOverlay"_s);
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->isVisible());
    // The overlay fills the application exactly, so no strip of the page beneath stays within
    // reach.
    EXPECT_EQ(overlay->geometry(), app->rect());

    // The try-again action comes 30 s into the mode (timed in the overlay's own test).
    auto *tryAgain = overlay->findChild<QAbstractButton *>(u"maintenanceTryAgain"_s);
    ASSERT_NE(tryAgain, nullptr);
    EXPECT_FALSE(tryAgain->isVisible());
    held(maintenanceModeManagerProvider)->dismiss();
    EXPECT_FALSE(held(maintenanceModeManagerProvider)->isActive());
    EXPECT_FALSE(app->maintenanceMode());
    // The overlay must be gone from the widget tree; one that was merely hidden would still be
    // found.
    EXPECT_EQ(app->findChild<QWidget *>(u"maintenanceOverlay"_s), nullptr);
}

TEST_F(StartedApplication, MinimisingGoesToTheBackgroundAndRestoringComesBack)
{
    create(options());
    start();
    window.setWindowState(Qt::WindowMinimized);
    // Read directly after the change, with no wait in between: the tracker has to follow the
    // window state as it changes.
    EXPECT_FALSE(held(appStateTrackerProvider)->isForeground());
    window.setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(held(appStateTrackerProvider)->isForeground());
}

TEST_F(StartedApplication, ThemeStateChangesRestyleTheApplication)
{
    create(options());
    start();
    const auto theme = sequence->container().notifier(appThemeProvider);
    // Dark is set first and Light after it, so at least one of the two steps needs a real change,
    // whichever brightness the start came up with.
    testsupport::awaitTask(theme->setThemeMode(AppThemeMode::Dark));
    EXPECT_TRUE(testsupport::waitUntil([] { return ui::theme().isDark(); }));
    testsupport::awaitTask(theme->setThemeMode(AppThemeMode::Light));
    EXPECT_TRUE(testsupport::waitUntil([] { return !ui::theme().isDark(); }));
}

TEST_F(StartedApplication, DetectedTimeZoneGoesIntoTheRequestHeaders)
{
    plugins::TimeZone zone;
    // Registered before the sequence is created, because the header is expected on the request for
    // the user, which belongs to the start.
    registry.add(QString::fromLatin1(plugins::names::kTimeZone), &zone);
    storeSignIn();
    create(options());
    start();
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return firstOf("GET", u"/api/v1/auth/user"_s) != nullptr; }));
    // The expected zone is asked of the plugin itself, so the test holds on a machine in any time
    // zone.
    EXPECT_EQ(firstOf("GET", u"/api/v1/auth/user"_s)->header("X-Timezone"),
        zone.localTimeZone().toUtf8());
}

TEST_F(StartedApplication, APermissionGrantedElsewhereReachesTheWindowWhenItComesBack)
{
    storeSignIn();
    StartupSequence::Options startOptions = options();
    // No minimum time between refreshes, so the very first return may already ask for the user
    // again.
    startOptions.authRefreshInterval = 0ms;
    create(std::move(startOptions));
    start();
    ASSERT_TRUE(testsupport::waitUntil([this] { return status() == AuthStatus::authenticated; }));
    // The user, the company and the permissions can each be absent; any of them missing counts as
    // not granted instead of being dereferenced.
    const auto teamViewGranted = [this] {
        const std::optional<AuthUser> user = sequence->container().read(authProvider).user;
        return user && user->company && user->company->userPermissions
            && user->company->userPermissions->isGranted(u"team.view");
    };
    // Changed only once the user is signed in: scripted earlier, the permission would come with
    // the start and the return would prove nothing. The check that it is not granted yet guards
    // the same point.
    Json user = signedInUser();
    user["company"]["user_permissions"]["team.view"] = true;
    server.script(
        "GET", u"/api/v1/auth/user"_s, ScriptedReply::json(200, envelope({ { "user", user } })));
    ASSERT_FALSE(teamViewGranted());

    leaveAndComeBack();
    EXPECT_TRUE(testsupport::waitUntil(teamViewGranted));
}

TEST_F(StartedApplication, ComingBackRefreshesTheSessionAtMostOncePerInterval)
{
    storeSignIn();
    StartupSequence::Options startOptions = options();
    startOptions.authRefreshInterval = 1h;
    create(std::move(startOptions));
    start();
    ASSERT_TRUE(testsupport::waitUntil([this] { return status() == AuthStatus::authenticated; }));
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return countOf("POST", u"/api/v1/sessions/start"_s) == 1; }));
    // The start has asked for the user itself, so only what comes on top of this count belongs to
    // the returns.
    const qsizetype before = countOf("GET", u"/api/v1/auth/user"_s);

    for (int i = 0; i < 3; ++i) {
        // Each return starts a tracked session again: once it has, the return has been handled.
        const qsizetype starts = countOf("POST", u"/api/v1/sessions/start"_s);
        // The totals grow with every round, so each round compares with counts taken at its
        // beginning. The first round, for example, begins with one start and is over when there
        // are two.
        const qsizetype ends = countOf("POST", u"/api/v1/sessions/s-1/end"_s);
        const qsizetype notices = countOf("GET", u"/api/v1/notifications"_s);
        window.setWindowState(Qt::WindowMinimized);
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return countOf("POST", u"/api/v1/sessions/s-1/end"_s) > ends; }));
        window.setWindowState(Qt::WindowNoState);
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return countOf("POST", u"/api/v1/sessions/start"_s) > starts; }));
        EXPECT_TRUE(testsupport::waitUntil([&] {
            return countOf("GET", u"/api/v1/notifications"_s) > notices;
        })) << "the notifications are read again on each return";
    }
    // Three returns fall within one interval of 1 h, so at most one of them may ask for the user
    // again. With a count of 1 before the loop, 2 is the highest allowed.
    EXPECT_LE(countOf("GET", u"/api/v1/auth/user"_s) - before, 1);
}

TEST_F(StartedApplication, ASavedCustomColourBecomesTheThemeAtSignIn)
{
    // Only the replies are scripted and no token is stored, so the application starts signed out
    // and the theme has to arrive through the sign-in on the page.
    scriptSessionReplies({ { "theme", "system" },
        { "custom_theme", { { "primary_color", "#00897B" }, { "radius_scale", 1.5 } } } });
    server.script("POST", u"/api/v1/auth/login"_s,
        ScriptedReply::json(200, envelope({ { "token", "tok" }, { "user", signedInUser() } })));
    create(options());
    start();
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return app->findChild<QWidget *>(u"loginScreen"_s) != nullptr; }));
    // Taken while nobody is signed in, to compare with the colour after the sign-in.
    const QColor brandPrimary = ui::theme().colors.primary;

    auto *email = app->findChild<ui::TextField *>(u"loginEmail"_s);
    auto *password = app->findChild<ui::TextField *>(u"loginPassword"_s);
    auto *signIn = app->findChild<QAbstractButton *>(u"signInButton"_s);
    ASSERT_TRUE(email && password && signIn);
    QTest::keyClicks(email->lineEdit(), u"ana@shop.com"_s);
    QTest::keyClicks(password->lineEdit(), u"secret"_s);
    // A click on a disabled button does nothing, so the test waits until the page has accepted the
    // typed text.
    ASSERT_TRUE(testsupport::waitUntil([signIn] { return signIn->isEnabled(); }));
    QTest::mouseClick(signIn, Qt::LeftButton);

    ASSERT_TRUE(testsupport::waitUntil([this] { return status() == AuthStatus::authenticated; }));
    // Of the colour in use only a difference is asked; the exact seed, the radius scale and the
    // mode are checked on the theme state below.
    EXPECT_TRUE(testsupport::waitUntil([&] { return ui::theme().colors.primary != brandPrimary; }));
    const ThemeState theme = sequence->container().read(appThemeProvider);
    EXPECT_EQ(theme.seedColor, QColor(u"#00897B"_s));
    EXPECT_EQ(theme.radiusScale, 1.5);
    EXPECT_EQ(theme.mode, AppThemeMode::System);
}

// One setting for the clock and the text it must lead to. Without a value the setting is left out
// of the reply altogether.
struct ClockCase {
    const char *name;
    std::optional<const char *> timeFormat;
    QString shown; // a quarter past three in the afternoon, as the time picker shows it
};

class ClockOfTheUser : public StartedApplication, public testing::WithParamInterface<ClockCase> { };

TEST_P(ClockOfTheUser, TimesFollowTheUsersClock)
{
    Json settings = Json::object();
    if (GetParam().timeFormat)
        settings["time_format"] = *GetParam().timeFormat;
    storeSignInWith(settings);
    create(options());
    start();
    ASSERT_TRUE(testsupport::waitUntil([this] { return status() == AuthStatus::authenticated; }));
    // The expected text also tells which clock to wait for: ending in PM means twelve hours.
    const bool twelveHour = GetParam().shown.endsWith(u"PM"_s);
    // For the rows with 24 hours this can hold before the settings are applied, because 24 hours
    // is also the state when signed out. The queued work is therefore run before anything is read.
    ASSERT_TRUE(testsupport::waitUntil([&] { return ui::alwaysUse24HourFormat() != twelveHour; }));
    testsupport::runQueuedWork();

    // Built only now, with the user's clock in force. At 15:05 the twelve-hour clock gives the
    // hour 3, the minute 05 and the period PM; the other gives 15 and 05 with the period button
    // hidden.
    ui::TimePicker picker({ u"Time"_s, u"OK"_s, u"Cancel"_s }, QTime(15, 5), app);
    QString shown = picker.hourBox()->text() + u':' + picker.minuteBox()->text();
    // The picker is never shown, so isVisible() would be false for all its children. isHidden()
    // tells whether the button itself was hidden.
    if (!picker.periodButton()->isHidden())
        shown += u' ' + picker.periodButton()->text();
    EXPECT_EQ(shown, GetParam().shown);
    // Text written elsewhere has to agree with the picker, so both are held to the same expected
    // string.
    EXPECT_EQ(ui::timeOfDayText(15, 5), GetParam().shown);

    testsupport::awaitTask(sequence->container().notifier(authProvider)->logout());
    EXPECT_TRUE(testsupport::waitUntil([] { return ui::alwaysUse24HourFormat(); }))
        << "signed out, nobody's clock holds";
}

// The last two rows differ on purpose: a missing setting falls back to the language's clock, while
// a text that is not recognised, such as 12 without the h, gives 24 hours.
INSTANTIATE_TEST_SUITE_P(Settings, ClockOfTheUser,
    testing::Values(ClockCase { "twelveHour", "12h", u"3:05 PM"_s },
        ClockCase { "twentyFourHour", "24h", u"15:05"_s },
        // No clock chosen: the clock of the user's language, English's 12 hours.
        ClockCase { "notSet", std::nullopt, u"3:05 PM"_s },
        ClockCase { "unknownText", "12", u"15:05"_s }),
    [](const auto &info) { return std::string(info.param.name); });

// A write whose event the company's rule could not follow with its move says so on the page it
// was made on.
TEST_F(StartedApplication, ARefusedRuleMoveIsToldWhereTheWriteWasMade)
{
    create(options());
    start();
    // The refusal is announced directly, with no write behind it. The given name has to appear
    // between the quotation marks of the notice.
    sequence->container().read(apiMutationEventsProvider)->emitStageMoveRefused(u"Layout"_s);
    ASSERT_TRUE(testsupport::waitUntil([this] { return ui::SnackBar::current(app); }));
    EXPECT_EQ(ui::SnackBar::current(app)->message(),
        u"Saved, but the company's rule did not move the project to \"Layout\": the stage's "
        "checks or actions refused it. The project's history says why."_s);
}

// Pairs one call on the feedback holder with the notice it must produce.
struct AutoSaveCase {
    const char *name;
    testsupport::CaseCall<void(AutoSaveFeedback &)> announce;
    QString notice;
};

class AutoSaveNotice : public StartedApplication,
                       public testing::WithParamInterface<AutoSaveCase> { };

TEST_P(AutoSaveNotice, EveryBackgroundSaveIsTold)
{
    create(options());
    start();
    const auto feedback = sequence->container().notifier(autoSaveFeedbackProvider);
    for (int i = 0; i < 2; ++i) { // the same outcome twice is told twice
        // A notice left from the round before would satisfy the wait below at once. It is
        // dismissed and its going awaited, so the notice found afterwards belongs to this round.
        if (ui::SnackBar *shown = ui::SnackBar::current(app))
            shown->dismiss();
        ASSERT_TRUE(testsupport::waitUntil([this] { return !ui::SnackBar::current(app); }));
        GetParam().announce(*feedback);
        ASSERT_TRUE(testsupport::waitUntil([this] { return ui::SnackBar::current(app); }));
        EXPECT_EQ(ui::SnackBar::current(app)->message(), GetParam().notice);
    }
}

// A reason is put behind the general text, so disk full becomes "Error saving: disk full"; a
// failure without one has a sentence of its own.
INSTANTIATE_TEST_SUITE_P(Signals, AutoSaveNotice,
    testing::Values(
        AutoSaveCase { "saved", [](AutoSaveFeedback &f) { f.saved(); }, u"Saved successfully"_s },
        AutoSaveCase { "failedWithText", [](AutoSaveFeedback &f) { f.failed(u"disk full"_s); },
            u"Error saving: disk full"_s },
        AutoSaveCase {
            "failedWithoutText", [](AutoSaveFeedback &f) { f.failed({}); }, u"Failed to save"_s }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(StartedApplication, ANewSessionNeverShowsTheWindowInEnglishInBetween)
{
    storeSignIn(u"pt-BR"_s);
    create(options());
    start();
    const QLocale portuguese(QLocale::Portuguese, QLocale::Brazil);
    ASSERT_TRUE(testsupport::waitUntil([&] { return app->locale() == portuguese; }));
    QList<QLocale> shown;
    LocalizationScope *scope = LocalizationScope::find(app);
    ASSERT_NE(scope, nullptr);
    // Connected only after Portuguese has arrived, so the list holds nothing but the changes that
    // come later.
    QObject::connect(scope, &LocalizationScope::localeChanged,
        [&shown](const QLocale &locale) { shown.append(locale); });

    // What a new sign-in does to the user's holders.
    invalidateAllUserProviders(sequence->container());
    // Even a brief switch to another language would leave an entry, which comparing the final
    // locale could not show.
    EXPECT_TRUE(testsupport::holdsFor([&] { return shown.isEmpty(); }, 200ms))
        << shown.first().name().toStdString();

    // Shows that the list does record changes, so its emptiness above meant something. One change
    // of language must also be reported exactly once.
    testsupport::awaitTask(
        sequence->container().notifier(localeProvider)->setLocale({ u"es"_s, u"ES"_s }));
    EXPECT_TRUE(testsupport::waitUntil([&] { return !shown.isEmpty(); }));
    EXPECT_TRUE(testsupport::holdsFor([&] { return shown.size() == 1; }, 100ms));
    EXPECT_EQ(app->locale(), QLocale(QLocale::Spanish, QLocale::Spain));
}

// The expected location is a function, so it is worked out while the test runs and can use the
// application's own route table.
struct StartLinkCase {
    const char *name;
    const char *link;
    testsupport::CaseCall<QString()> location;
};

class LinkGivenAtStart : public StartedApplication,
                         public testing::WithParamInterface<StartLinkCase> { };

TEST_P(LinkGivenAtStart, IsRoutedOnceTheSessionIsKnownAndTheRedirectJudgesIt)
{
    plugins::DeepLinks links { folder.filePath(u"links"_s) };
    // The link is in place before the sequence is created, as it would be when the system opens
    // the application through it.
    links.setInitialLink(QString::fromLatin1(GetParam().link));
    registry.add(QString::fromLatin1(plugins::names::kDeepLinks), &links);
    create(options());
    start();
    const QString expected = GetParam().location();
    EXPECT_TRUE(testsupport::waitUntil([&] { return location() == expected; }))
        << location().toStdString();
    EXPECT_TRUE(links.takeInitialLink().isEmpty()) << "the link is taken once";
    // The location has to stay: a later redirect away from it, once more of the start has
    // finished, would be noticed here.
    EXPECT_TRUE(testsupport::holdsFor([&] { return location() == expected; }, 300ms));
    // `links` is local to this test and ends with its body, while the fixture would let the
    // sequence go only after that.
    sequence.reset(); // before the relay it was given goes
}

INSTANTIATE_TEST_SUITE_P(SignedOut, LinkGivenAtStart,
    testing::Values(StartLinkCase { "openPage", "torvanel://signup",
                        [] { return locationOf(routeids::signUp); } },
        // The sign-in page keeps the link to go on to after signing in.
        StartLinkCase { "guardedPage", "torvanel://projects/42",
            [] { return u"/auth/login?redirect=%2Fprojects%2Fdetail%2F42"_s; } }),
    [](const auto &info) { return std::string(info.param.name); });

// A release tag, to be compared with the installed version 1.8.0, build 211, and whether it is to
// be offered.
struct UpdateOfferCase {
    const char *name;
    const char *latestTag;
    bool offered;
};

class UpdateOfferAtStart : public StartedApplication,
                           public testing::WithParamInterface<UpdateOfferCase> { };

TEST_P(UpdateOfferAtStart, TheCheckRunsOnceAfterTheLaunchCoverAndOffersOnlyANewerRelease)
{
    const QString latest = u"/repos/maker/app/releases/latest"_s;
    server.script("GET", latest,
        ScriptedReply::bytes(200,
            QByteArray(R"({"tag_name":")") + GetParam().latestTag
                + R"(","assets":[{"name":"Torvanel-Setup.exe","browser_download_url":"https://x.test/s","size":9}]})",
            "application/json"));
    StartupSequence::Options startOptions = options();
    // Long enough to tell the cover's going from the check: nothing may be asked for 250 ms after
    // the cover is gone, and the 400 ms end only later.
    startOptions.updateOfferDelay = 400ms;
    create(std::move(startOptions));
    // Replaced after create(), which makes the container, and before start(), which leads to the
    // check. The service gets a client of its own for the scripted server, without the /api/v1
    // prefix.
    sequence->container().overrideWithValue(windowsUpdateServiceProvider,
        std::make_shared<WindowsUpdateService>(
            WindowsUpdateService::Settings { .organisation = u"maker"_s,
                .repository = u"app"_s,
                .downloadFolder = folder.filePath(u"updates"_s),
                .installedVersion = u"1.8.0"_s,
                .installedBuildNumber = u"211"_s },
            std::make_shared<http::Client>(
                http::BaseOptions { .baseUrl = server.url().toString() }),
            std::make_shared<const AppClock>(), std::make_shared<RefusingInstallerVerifier>(),
            nullptr));
    start();
    ASSERT_TRUE(testsupport::waitUntil([this] { return app->splashRemoved(); }, 2s));
    const auto offer = [this] { return window.findChild<WindowsUpdateDialog *>(); };
    EXPECT_TRUE(testsupport::holdsFor([&] { return countOf("GET", latest) == 0; }, 250ms))
        << "the check waits for its delay after the cover goes";
    ASSERT_TRUE(testsupport::waitUntil([&] { return countOf("GET", latest) == 1; }, 2s));
    if (GetParam().offered) {
        // The dialog comes only after the reply has been read, so it needs a wait of its own after
        // the request was counted.
        ASSERT_TRUE(testsupport::waitUntil([&] { return offer() && offer()->isVisible(); }, 2s));
        offer()->reject();
    } else {
        // The request being counted does not mean that its answer was handled, so the absence of
        // an offer is watched for a while instead of checked once.
        EXPECT_TRUE(testsupport::holdsFor([&] { return offer() == nullptr; }, 300ms));
    }
    // Neither turning the offer down nor having none may set off a second check.
    EXPECT_TRUE(testsupport::holdsFor([&] { return countOf("GET", latest) == 1; }, 300ms));
}

INSTANTIATE_TEST_SUITE_P(Releases, UpdateOfferAtStart,
    testing::Values(UpdateOfferCase { "newer", "v1.9.0-build230", true },
        UpdateOfferCase { "current", "v1.8.0-build211", false }),
    [](const auto &info) { return std::string(info.param.name); });

// Goes through the entry point itself, with none of the fixture's options or scripted replies.
TEST(AppMain, FillsTheWindowWithTheRootViewOnce)
{
    QMainWindow window;
    plugins::Registry registry;
    appMain({ u"ignored"_s }, window, registry);
    // The root view may be put in after appMain has returned, so its arrival is waited for before
    // the views are counted.
    EXPECT_TRUE(testsupport::waitUntil([&window] { return window.centralWidget() != nullptr; }));
    EXPECT_EQ(window.findChildren<TorvanelApp *>().size(), 1);
}

} // namespace
