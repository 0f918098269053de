#pragma once

#include "workspace_tabs_fixture.h"

#include "core/navigation/router_of.h"
#include "core/providers/http_client_provider.h"
#include "core/router/app_router.h"
#include "core/utils/time/clock_timer.h"
#include "l10n/localization_scope.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/shell/workspace_host.h"
#include "presentation/common/shell/workspace_tabs_provider.h"
#include "presentation/common/shell/workspace_tabs_saver.h"

#include "../../../core/network/network_fixture.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QVBoxLayout>

namespace workspacehostfixture {

inline const auto hostUserProvider = state::stateProvider(
    [](state::Ref &) { return std::optional<QString>(QStringLiteral("u1")); },
    state::Lifetime::KeepAlive);

/// A workspace host in a window of its own over the small route table, its saved tabs on a
/// scripted backend and its time on the test's clock.
class HostTest : public nettest::StillClock, public nettest::SharedClientTest {
protected:
    static constexpr const char *kTabsPath = "/api/v1/me/preferences/workspace-tabs";

    explicit HostTest(const QLocale &locale = QLocale(QLocale::English))
        : nettest::SharedClientTest(clock)
        , language(&window, locale)
    {
        container.overrideWithValue(httpClientProvider, client);
        container.overrideWith(workspaceTabsOwnerProvider,
            [](state::Ref &ref) { return ref.watch(hostUserProvider); });
        container.overrideWithValue(signedInCompanyProvider, std::optional<AuthCompany> {});
        container.overrideWithValue(
            workspaceTabRouterFactoryProvider, workspacetabsfixture::smallRouterFactory());
        router::RouterOptions options;
        options.initialLocation = QStringLiteral("/dashboard");
        mainRouter
            = std::make_shared<router::Router>(workspacetabsfixture::smallRouteTable(), options);
        attachRouter(*mainRouter);
        container.overrideWithValue(appRouterProvider, mainRouter);
        server.script("PUT", QString::fromLatin1(kTabsPath),
            testsupport::ScriptedReply::json(200, { { "success", true } }));
        window.resize(1280, 720);
    }

    /// Shows the host with these saved tabs (none: the backend has none yet) and waits for it
    /// to restore them.
    void showHost(const std::optional<nlohmann::ordered_json> &saved = {})
    {
        server.script("GET", QString::fromLatin1(kTabsPath),
            saved
                ? testsupport::ScriptedReply::json(200, { { "success", true }, { "data", *saved } })
                : testsupport::ScriptedReply::json(404, { { "message", "Not found" } }));
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        host = new WorkspaceHost(container, mainRouter->view(), &window);
        layout->addWidget(host);
        window.show();
        ASSERT_TRUE(testsupport::waitUntil([this] { return host->isHydrated(); }));
    }

    [[nodiscard]] WorkspaceTabsState tabs() { return container.read(workspaceTabsProvider); }
    [[nodiscard]] std::shared_ptr<WorkspaceTabsNotifier> notifier()
    {
        return container.notifier(workspaceTabsProvider);
    }
    void open(const QString &route)
    {
        const auto catalog = workspaceTabCatalog(container, &window);
        for (const WorkspaceTabSpec &spec : catalog) {
            if (spec.route == route)
                notifier()->open(spec);
        }
        container.settle();
    }

    /// The PUT requests the backend has received.
    [[nodiscard]] QList<nlohmann::ordered_json> saves() const
    {
        QList<nlohmann::ordered_json> bodies;
        for (const auto &request : server.requests()) {
            if (request.method == "PUT")
                bodies.append(request.json());
        }
        return bodies;
    }
    [[nodiscard]] int fetches() const
    {
        int count = 0;
        for (const auto &request : server.requests())
            count += request.method == "GET" ? 1 : 0;
        return count;
    }

    /// Moves the clock on and lets the save timer look at it (it does every 20 ms while it
    /// runs); a save that falls due then has been answered on return. A host that is gone has
    /// taken its timer with it, and nothing is left to send.
    void passMs(qint64 milliseconds)
    {
        clock->advance(milliseconds);
        if (!host)
            return;
        WorkspaceTabsSaver *saver = host->saver();
        auto *timer = saver->findChild<ClockTimer *>();
        QSignalSpy due(timer, &ClockTimer::timeout);
        QSignalSpy finished(saver, &WorkspaceTabsSaver::saveFinished);
        ASSERT_TRUE(testsupport::waitForTick(*timer->findChild<QTimer *>()));
        if (!due.isEmpty())
            ASSERT_TRUE(testsupport::waitUntil([&finished] { return !finished.isEmpty(); }));
    }

    std::shared_ptr<router::Router> mainRouter;
    QWidget window;
    LocalizationScope language;
    QPointer<WorkspaceHost> host;
};

} // namespace workspacehostfixture
