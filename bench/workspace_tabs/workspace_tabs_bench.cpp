// Prints the time from activating a workspace tab to its page being painted, with five tabs
// open in a 1280x720 window, each tab on a page of 400 labels; the backend is unreachable, so
// restoring and saving fail quietly as they would offline.

#include "core/navigation/router_of.h"
#include "core/providers/http_client_provider.h"
#include "core/providers/shared_state_providers.h"
#include "core/router/app_router.h"
#include "core/storage/preferences_source.h"
#include "l10n/localization_scope.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/shell/workspace_host.h"
#include "presentation/common/shell/workspace_tabs_provider.h"

#include "prefs/preferences.h"
#include "router/router.h"
#include "state/container.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Fills a grid of 50 rows by 8 columns, left to right: label 17 goes to row 2 (17 / 8), column 1
// (17 % 8). The path in the text makes each route's page differ from the others.
QWidget *heavyPage(const router::RouteState &state)
{
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    for (int i = 0; i < 400; ++i)
        grid->addWidget(new QLabel(u"%1 · row %2"_s.arg(state.uri.path()).arg(i)), i / 8, i % 8);
    return page;
}

std::vector<router::Route> routes()
{
    std::vector<router::Route> table;
    for (const char *path :
        { "/dashboard", "/quotes", "/clients", "/calendar", "/orders", "/invoices", "/settings" })
        table.push_back(router::Route { .path = QString::fromLatin1(path), .builder = heavyPage });
    return table;
}

} // namespace

int main(int argc, char **argv)
{
    // Has to come before the QApplication, which picks its platform plugin while it is
    // constructed; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Declared before the store, so that the folder is deleted only after the store is destroyed.
    QTemporaryDir folder;
    prefs::Preferences store(folder.filePath(u"prefs.ini"_s));
    state::Container container;
    // The lambda holds the store by reference, which holds good because the store is declared
    // before the container and outlives it.
    container.overrideWithValue(preferencesSourceProvider,
        std::make_shared<PreferencesSource>([&store]() -> prefs::Preferences & { return store; }));
    container.overrideWithValue(workspaceTabsOwnerProvider, std::optional<QString>(u"u1"_s));
    container.overrideWithValue(signedInCompanyProvider, std::optional<AuthCompany> {});
    // Each call builds a router of its own with a fresh route table, so a tab's location is
    // independent of the main router's and of the other tabs'.
    container.overrideWithValue(
        workspaceTabRouterFactoryProvider, WorkspaceTabRouterFactory([](const QString &route) {
            router::RouterOptions options;
            options.initialLocation = route;
            return std::make_shared<router::Router>(routes(), options);
        }));
    router::RouterOptions options;
    options.initialLocation = u"/dashboard"_s;
    auto mainRouter = std::make_shared<router::Router>(routes(), options);
    attachRouter(*mainRouter);
    container.overrideWithValue(appRouterProvider, mainRouter);
    container.overrideWithValue(httpClientProvider,
        makeSharedClient(u"http://127.0.0.1:9/api/v1"_s, container.read(requestContextProvider)));

    QWidget window;
    LocalizationScope language(&window, QLocale(QLocale::English));
    window.resize(1280, 720);
    auto *layout = new QVBoxLayout(&window);
    auto *host = new WorkspaceHost(container, mainRouter->view(), &window);
    layout->addWidget(host);
    window.show();
    QElapsedTimer settle;
    settle.start();
    // There is no running event loop here, so events are pumped by hand until the host is
    // hydrated. After five seconds the run goes on regardless.
    while (!host->isHydrated() && settle.elapsed() < 5000)
        QApplication::processEvents();

    const auto catalog = workspaceTabCatalog(container, &window);
    for (const WorkspaceTabSpec &spec : catalog) {
        // The count is read again on each pass, so it reflects the tabs really open, whatever
        // open() did with the last one.
        if (container.read(workspaceTabsProvider).tabs.size() == 5)
            break;
        if (spec.route != u"/dashboard")
            container.notifier(workspaceTabsProvider)->open(spec);
    }
    // Settles and paints once before the timing, so that work left over from opening the tabs is
    // not charged to the first switch.
    container.settle();
    window.grab();

    std::vector<double> times;
    for (int round = 0; round < 60; ++round) {
        // Sixty rounds visit each index ten times; round 7, for one, activates index 1.
        const int index = round % 6; // the main workspace and the five tabs in turn
        QElapsedTimer timer;
        timer.start();
        container.notifier(workspaceTabsProvider)->activate(index);
        container.settle();
        // Rendering into a pixmap happens within the call, so the painting is finished when the
        // timer is read.
        window.grab();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    // The percentiles below are positions in the sorted list: of 60 samples, index 30 is the
    // median, the upper of the two middle ones, and index 54 the p90.
    std::sort(times.begin(), times.end());
    std::printf("tabs open: %lld\n",
        static_cast<long long>(container.read(workspaceTabsProvider).tabs.size()));
    std::printf("tab switch to painted page (ms), %zu switches: median %.2f, p90 %.2f, max %.2f\n",
        times.size(), times[times.size() / 2], times[times.size() * 9 / 10], times.back());
    return 0;
}
