// The open workspace tabs kept by the stand-in for each user: saved a second after the last
// change, restored by the next host, never handed to another user.

#include "live_client.h"

#include "core/navigation/router_of.h"
#include "core/providers/http_client_provider.h"
#include "core/router/app_router.h"
#include "l10n/localization_scope.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/shell/workspace_host.h"
#include "presentation/common/shell/workspace_tabs_provider.h"
#include "presentation/common/shell/workspace_tabs_saver.h"

#include "../src/presentation/common/shell/workspace_tabs_fixture.h"

#include "support/temporary_data_folder.h"
#include "support/wait.h"
#include "ui/snack_bar.h"

#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

namespace workspacetabsbackendtest {

// The user whose tabs are shown, or empty for nobody. The fixture makes the owner provider follow
// it, so a test switches users by setting this value.
inline const auto tabsUserProvider = state::stateProvider(
    [](state::Ref &) { return std::optional<QString>(); }, state::Lifetime::KeepAlive);

const QString kTabsPath = u"/me/preferences/workspace-tabs"_s;

// Joins a real workspace host to the live backend, with a small set of routes in place of the
// application's own. Tests change tabs through the providers and then ask the backend directly
// what was stored.
class WorkspaceTabsOnTheStandIn : public backendtest::LiveClientTest {
protected:
    WorkspaceTabsOnTheStandIn()
    {
        // The tabs are loaded and saved through the live client, so these tests cover the requests
        // as well as the widgets.
        container.overrideWithValue(httpClientProvider, live);
        container.overrideWith(workspaceTabsOwnerProvider,
            [](state::Ref &ref) { return ref.watch(tabsUserProvider); });
        container.overrideWithValue(signedInCompanyProvider, std::optional<AuthCompany> {});
        container.overrideWithValue(
            workspaceTabRouterFactoryProvider, workspacetabsfixture::smallRouterFactory());
        router::RouterOptions options;
        options.initialLocation = u"/dashboard"_s;
        mainRouter
            = std::make_shared<router::Router>(workspacetabsfixture::smallRouteTable(), options);
        attachRouter(*mainRouter);
        container.overrideWithValue(appRouterProvider, mainRouter);
        // Set once the overrides are in place, so the owner is first known when the client and the
        // routers are ready.
        container.set(tabsUserProvider, std::optional<QString>(backend.userId(ownerToken)));
        window.resize(1280, 720);
        layout = new QVBoxLayout(&window);
    }

    void showHost()
    {
        // The window is the host's parent and deletes it at the end, unless a test deletes it
        // earlier to stand for a closed application.
        host = new WorkspaceHost(container, new QWidget, &window);
        layout->addWidget(host);
        window.show();
        // Restoring needs an answer from the backend, so the test goes on only when the host
        // reports it is done. Tabs opened after this are then new changes and not mixed up with
        // the restored ones.
        ASSERT_TRUE(testsupport::waitUntil([this] { return host->isHydrated(); }));
        container.settle();
    }

    // Opens a tab by its catalog entry, as the provider takes a spec and not a route. A route
    // missing from the catalog opens nothing.
    void open(const QString &route)
    {
        for (const WorkspaceTabSpec &spec : workspaceTabCatalog(container, &window)) {
            if (spec.route == route)
                container.notifier(workspaceTabsProvider)->open(spec);
        }
        container.settle();
    }

    // Waits for the saves that are due, a second after the last change.
    void waitForSave()
    {
        // The spy sees only signals sent after it is made, so this must be called before the save
        // ends. Three seconds leave room for the one-second delay and the request.
        QSignalSpy finished(host->saver(), &WorkspaceTabsSaver::saveFinished);
        ASSERT_TRUE(finished.wait(3000));
    }

    [[nodiscard]] Json storedTabs(const QString &token)
    {
        // A failed read gives a null value, which differs from the empty array of a user without
        // tabs, so a failure cannot pass for an empty list.
        const auto reply = backend.get(kTabsPath, token);
        return reply.status == 200 ? reply.json["data"]["tabs"] : Json();
    }

    // The routes of the open tabs in their order, read from the provider and not from the backend.
    [[nodiscard]] QStringList routes()
    {
        QStringList list;
        for (const WorkspaceTab &tab : container.read(workspaceTabsProvider).tabs)
            list.append(tab.route());
        return list;
    }

    std::shared_ptr<router::Router> mainRouter;
    QWidget window;
    LocalizationScope language { &window, QLocale(QLocale::English) };
    QVBoxLayout *layout;
    WorkspaceHost *host = nullptr;
};

TEST_F(WorkspaceTabsOnTheStandIn, TheOpenTabsAreSavedAndANewHostRestoresThem)
{
    showHost();
    EXPECT_TRUE(routes().isEmpty()) << "nothing saved yet reads as no tabs";
    open(u"/quotes"_s);
    open(u"/clients"_s);
    // Index 1 is the clients tab, the second one opened.
    container.notifier(workspaceTabsProvider)->rename(1, u"Leads"_s);
    container.settle();
    // Moves inside the first tab. What is stored is the tab's current place without its query:
    // /quotes/detail/12?tab=lines is kept as /quotes/detail/12.
    container.read(workspaceTabsProvider).tabs.at(0).router()->go(u"/quotes/detail/12?tab=lines"_s);
    waitForSave();
    // A tab that was not renamed is stored with a null label, not with the title it shows.
    EXPECT_EQ(storedTabs(ownerToken),
        Json::array({ { { "route", "/quotes/detail/12" }, { "label", nullptr } },
            { { "route", "/clients" }, { "label", "Leads" } } }));

    // The next run starts without tabs and its host brings them back.
    delete host;
    // Going through no user empties the tabs held in memory, so those seen later can only have
    // come from the backend.
    container.set(tabsUserProvider, std::optional<QString>());
    container.set(tabsUserProvider, std::optional<QString>(backend.userId(ownerToken)));
    container.settle();
    ASSERT_TRUE(routes().isEmpty());
    showHost();
    EXPECT_EQ(routes(), (QStringList { u"/quotes/detail/12"_s, u"/clients"_s }));
    EXPECT_EQ(container.read(workspaceTabsProvider).tabs.at(1).label(), u"Leads"_s);
}

TEST_F(WorkspaceTabsOnTheStandIn, OneUsersTabsNeverReachAnother)
{
    const QString otherToken = backend.ownerWithCompany(u"other@shop.test"_s, u"Birch Kitchens"_s);
    showHost();
    open(u"/quotes"_s);
    waitForSave();
    open(u"/calendar"_s);
    testsupport::runQueuedWork(); // the second change now waits for its quiet second

    // The client's session changes before the tabs' owner does, so the second user's tabs are
    // asked for with that user's token.
    signIn(otherToken);
    container.set(tabsUserProvider, std::optional<QString>(backend.userId(otherToken)));
    container.settle();
    EXPECT_TRUE(routes().isEmpty());
    ASSERT_TRUE(testsupport::waitUntil([this] { return host->isHydrated(); }));
    // Past the quiet second in which the first user's save was due.
    testsupport::holdsFor([this] { return routes().isEmpty(); }, std::chrono::milliseconds(1500));
    EXPECT_TRUE(routes().isEmpty());
    EXPECT_EQ(storedTabs(otherToken), Json::array()) << "the first user's pending save was dropped";
    // Only /quotes is stored for the first user. The /calendar tab was still waiting when the user
    // changed, and its save was neither sent for the first user nor moved to the second.
    EXPECT_EQ(
        storedTabs(ownerToken), Json::array({ { { "route", "/quotes" }, { "label", nullptr } } }));

    // A save by the second user must work as usual and leave the first user's list untouched.
    open(u"/settings"_s);
    waitForSave();
    EXPECT_EQ(storedTabs(otherToken),
        Json::array({ { { "route", "/settings" }, { "label", nullptr } } }));
    EXPECT_EQ(
        storedTabs(ownerToken), Json::array({ { { "route", "/quotes" }, { "label", nullptr } } }));
}

TEST_F(WorkspaceTabsOnTheStandIn, AFailedSaveIsDroppedWithoutAMessage)
{
    showHost();
    // Stopped after the host has restored its tabs, so the save is the first request to find no
    // backend.
    backend.stop();
    open(u"/quotes"_s);
    // The wait also ends for a save that failed, since saveFinished is sent in both cases.
    waitForSave();
    EXPECT_EQ(routes(), (QStringList { u"/quotes"_s }));
    // The user gets no snack bar, and the open tab stays in place although it could not be stored.
    EXPECT_EQ(window.findChild<ui::SnackBar *>(), nullptr);
    EXPECT_TRUE(host->isVisible());
}

// The tabs a user saved come back after the stand-in is stopped and started again over the same
// data folder, with the same sign-in; before anything is saved they read as none, not as a
// failure.
TEST(WorkspaceTabsAcrossARestart, TheSavedTabsOutliveTheStandIn)
{
    // Declared outside the inner block so that the folder outlives the first process and the
    // second can start over the same data.
    const testsupport::TemporaryDataFolder folder;
    const Json saved { { "tabs",
        Json::array({ { { "route", "/projects/detail/3" }, { "label", nullptr } },
            { { "route", "/quotes" }, { "label", "Quotes" } } }) } };
    QString token;
    {
        backendtest::BackendProcess first(folder.path());
        token = first.ownerWithCompany(u"rita@oak.test"_s, u"Oak Kitchens"_s);
        const auto unsaved = first.get(kTabsPath, token);
        // The status is checked as well as the list, because having no saved tabs must be a normal
        // answer.
        ASSERT_EQ(unsaved.status, 200) << unsaved.bytes.toStdString();
        EXPECT_EQ(unsaved.json["data"]["tabs"], Json::array());
        ASSERT_EQ(first.json("PUT", kTabsPath, saved, token).status, 200);
        first.stop();
    }
    // Starts only after the first process has been stopped and its object destroyed, so the two
    // never use the folder at the same time.
    backendtest::BackendProcess again(folder.path());
    // Uses the token from the first run without logging in again, so the session must have been
    // stored along with the tabs.
    const auto restored = again.get(kTabsPath, token);
    ASSERT_EQ(restored.status, 200) << restored.bytes.toStdString();
    EXPECT_EQ(restored.json["data"]["tabs"], saved["tabs"]);
}

} // namespace workspacetabsbackendtest
