#pragma once

#include "core/navigation/router_of.h"
#include "core/providers/http_client_provider.h"
#include "l10n/localization_scope.h"
#include "pages/workspace_scaffold.h"
#include "presentation/common/chat/unread_count_provider.h"
#include "presentation/common/quickbooks/state/quickbooks_connection_provider.h"
#include "presentation/common/session/session_user_provider.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/shell/app_scaffold.h"
#include "presentation/common/shell/workspace_tabs_provider.h"

#include "dashboard_test_users.h"

#include "../../../core/network/network_fixture.h"

#include "support/fixed_holder.h"

#include "router/router.h"

#include <QLabel>
#include <QVBoxLayout>

namespace dashboardtest {

inline const auto shellUser = state::stateProvider(
    [](state::Ref &) { return std::optional<AuthUser>(); }, state::Lifetime::KeepAlive);
inline const auto shellUnread
    = state::stateProvider([](state::Ref &) { return qint64(0); }, state::Lifetime::KeepAlive);

inline const QStringList kShellPaths { QStringLiteral("/dashboard"), QStringLiteral("/clients"),
    QStringLiteral("/invoices"), QStringLiteral("/calendar"), QStringLiteral("/projects/kanban"),
    QStringLiteral("/messages"), QStringLiteral("/settings"), QStringLiteral("/layout"),
    QStringLiteral("/notifications"), QStringLiteral("/global-search-results"),
    QStringLiteral("/reminders"), QStringLiteral("/analytics"), QStringLiteral("/commissions"),
    QStringLiteral("/settings/facilities"), QStringLiteral("/quotes"), QStringLiteral("/changelog"),
    QStringLiteral("/orders"), QStringLiteral("/email-verification") };

/// The shell route of the application's scaffold around plain pages that show their path.
inline std::vector<router::Route> shellTable(state::Container &container)
{
    std::vector<router::Route> pages;
    for (const QString &page : kShellPaths) {
        router::Route route;
        route.path = page;
        route.builder = [page](const router::RouteState &) -> QWidget * {
            auto *label = new QLabel(page);
            label->setObjectName(QStringLiteral("page"));
            label->setAlignment(Qt::AlignCenter);
            return label;
        };
        pages.push_back(std::move(route));
    }
    router::Route shell;
    shell.shell = workspaceScaffold(container);
    shell.routes = std::move(pages);
    return { std::move(shell) };
}

/// The application's scaffold, sidebar, drawer and workspace tabs around plain pages, over a
/// router of the test's own (each tab's router takes the same table), with the counters and
/// access requests answered by a scripted backend.
class ShellFixture : public nettest::SharedClientTest {
protected:
    ShellFixture()
    {
        container.overrideWithValue(httpClientProvider, client);
        container.overrideWith(
            sessionUserProvider, [](state::Ref &ref) { return ref.watch(shellUser); });
        // A negative count stands for a failed request.
        container.overrideWith(unreadCountProvider,
            testsupport::fixedHolder<UnreadCount, QCoro::Task<qint64>>(
                [](state::Ref &ref) -> QCoro::Task<qint64> {
                    const qint64 unread = ref.watch(shellUnread);
                    if (unread < 0)
                        throw std::runtime_error("unread count unavailable");
                    co_return unread;
                }));
        container.overrideWithValue(
            quickBooksConnectionProvider, std::optional<QuickBooksConnection>());
        container.overrideWith(workspaceTabsOwnerProvider, [](state::Ref &ref) {
            const std::optional<AuthUser> user = ref.watch(shellUser);
            return user ? std::optional<QString>(user->id) : std::nullopt;
        });
        container.overrideWith(signedInCompanyProvider, [](state::Ref &ref) {
            const std::optional<AuthUser> user = ref.watch(shellUser);
            return user ? user->company : std::nullopt;
        });
        container.overrideWithValue(workspaceTabRouterFactoryProvider,
            WorkspaceTabRouterFactory([this](const QString &route) {
                router::RouterOptions options;
                options.initialLocation = route;
                auto tabRouter = std::make_shared<router::Router>(shellTable(container), options);
                attachRouter(*tabRouter);
                return tabRouter;
            }));
        server.script("GET", QStringLiteral("/api/v1/dashboard/sidebar-counters"),
            testsupport::ScriptedReply::json(
                200, { { "data", { { "calendar", 2 }, { "reminders", 4 }, { "invoices", 3 } } } }));
    }
    ~ShellFixture() override { delete window; }

    void signIn(const AuthUser &user) { container.set(shellUser, std::optional<AuthUser>(user)); }

    /// Builds the router at `path` and shows its view `width` wide.
    void open(const QString &path, int width, int height = 720)
    {
        window = new QWidget;
        new LocalizationScope(window, locale);
        router::RouterOptions options;
        options.initialLocation = path;
        appRouter = std::make_shared<router::Router>(shellTable(container), options);
        attachRouter(*appRouter);
        auto *layout = new QVBoxLayout(window);
        layout->setContentsMargins({});
        layout->addWidget(appRouter->view());
        window->resize(width, height);
        window->show();
        container.settle();
        testsupport::runQueuedWork();
    }

    AppScaffold *scaffold() const { return window->findChild<AppScaffold *>(); }
    template <typename W> W *find(const QString &name) const
    {
        return window->findChild<W *>(name);
    }
    QString path() const { return appRouter->state().uri.path(); }

    QLocale locale { QStringLiteral("en") };
    std::shared_ptr<router::Router> appRouter;
    QWidget *window = nullptr;
};

} // namespace dashboardtest
