// Opens and closes the built pages fifty times in a row, in a window over the application's route
// table, signed in as a company's owner at the backend stand-in. After the first round and the
// last it prints the resident memory, the live widgets of each page class and the provider states
// the container holds; then a verdict: the memory after the last round within 10% of after the
// first, and no page class alive once its page was closed.

#include "app/app_route_table.h"
#include "core/navigation/router_of.h"
#include "core/providers/dio_provider.h"
#include "core/providers/shared_state_providers.h"
#include "core/router/app_router.h"
#include "core/storage/preferences_source.h"
#include "core/storage/secure_storage_service.h"
#include "l10n/localization_scope.h"
#include "presentation/common/session/auth_provider.h"

#include "prefs/preferences.h"
#include "router/router.h"
#include "secure_storage/memory_backend.h"
#include "secure_storage/secure_storage.h"
#include "stand_in_shop.h"
#include "state/container.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRounds = 50;
constexpr qint64 kPageSettleMs = 20000;

// The pages that render a real screen without records of their own.
const std::vector<QString> kBuiltPages = {
    u"/projects/kanban"_s,
    u"/projects"_s,
    u"/projects/job-map"_s,
    u"/company/edit"_s,
    u"/settings/company-files"_s,
    u"/quote-widget"_s,
    u"/notifications"_s,
    u"/changelog"_s,
    u"/clients"_s,
    u"/quotes"_s,
    u"/calendar"_s,
    u"/settings"_s,
    u"/settings/preferences"_s,
    u"/settings/profile"_s,
    u"/settings/profile/change-password"_s,
};

// Where each page is closed to: a page that is not built yet, so nothing of the soaked pages.
const QString kAway = u"/orders"_s;

double residentMiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

std::map<std::string, int> liveWidgetsByClass()
{
    std::map<std::string, int> counts;
    for (const QWidget *widget : QApplication::allWidgets())
        ++counts[widget->metaObject()->className()];
    return counts;
}

/// Runs the event loop until `done` holds or `limitMs` passes; whether it held.
template <typename F> bool runUntil(F done, qint64 limitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < limitMs)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

/// Lets the deferred deletes and the container's disposals of a closed page run.
void drain(state::Container &container)
{
    for (int pass = 0; pass < 3; ++pass) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        container.settle();
    }
}

/// Shows `location` and waits for its page; the page's class, or empty when it did not show.
QString open(router::Router &router, const QString &location)
{
    router.go(location);
    const bool shown = runUntil(
        [&router, &location] {
            return router.currentPage() != nullptr && router.state().uri.path() == location;
        },
        kPageSettleMs);
    if (!shown)
        return {};
    QApplication::processEvents();
    return QString::fromLatin1(router.currentPage()->metaObject()->className());
}

struct Snapshot {
    double residentMiB = 0;
    std::map<std::string, int> widgets;
    std::size_t providerStates = 0;
};

Snapshot snapshot(state::Container &container)
{
    return { residentMiB(), liveWidgetsByClass(), container.liveStateCount() };
}

void print(const char *title, const Snapshot &s, const std::vector<QString> &pageClasses)
{
    std::printf("%s: RSS %.1f MiB, live widgets %d, provider states %zu\n", title, s.residentMiB,
        int(QApplication::allWidgets().size()), s.providerStates);
    for (const QString &pageClass : pageClasses) {
        const auto it = s.widgets.find(pageClass.toStdString());
        std::printf("  %-32s %d\n", qPrintable(pageClass), it == s.widgets.end() ? 0 : it->second);
    }
}

/// The classes whose live widgets grew between `first` and `last`.
void printGrowth(const Snapshot &first, const Snapshot &last)
{
    for (const auto &[name, count] : last.widgets) {
        const auto before = first.widgets.find(name);
        const int was = before == first.widgets.end() ? 0 : before->second;
        if (count > was)
            std::printf("  grew: %-32s %d -> %d\n", name.c_str(), was, count);
    }
}

/// Signs the shop's owner in through the application's own session.
bool signIn(state::Container &container)
{
    const auto auth = container.notifier(authProvider);
    if (!QCoro::waitFor(auth->login(u"bench@example.com"_s, u"bench-pass-1"_s)))
        return false;
    QCoro::waitFor(auth->refreshUserSilently());
    return container.read(authProvider).user.has_value()
        && container.read(authProvider).user->company.has_value();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    StandInShop shop;
    if (!shop.started()) {
        std::fprintf(stderr, "the backend stand-in did not start\n");
        return 1;
    }
    QTemporaryDir folder;
    prefs::Preferences store(folder.filePath(u"prefs.ini"_s));
    state::Container container;
    container.overrideWithValue(preferencesSourceProvider,
        std::make_shared<PreferencesSource>([&store]() -> prefs::Preferences & { return store; }));
    container.read(secureStorageServiceProvider)
        ->attach(std::make_shared<securestorage::SecureStorage>(
            std::make_shared<securestorage::MemoryBackend>()));
    container.overrideWithValue(
        dioProvider, makeSharedClient(shop.apiUrl(), container.read(requestContextProvider)));
    if (!signIn(container)) {
        std::fprintf(stderr, "signing in at the backend stand-in failed\n");
        return 1;
    }

    router::RouterOptions options;
    options.initialLocation = kAway;
    auto appRouter = std::make_shared<router::Router>(buildAppRoutes(container, {}), options);
    attachRouter(*appRouter);
    container.overrideWithValue(appRouterProvider, appRouter);

    QWidget window;
    LocalizationScope language(&window, QLocale(QLocale::English));
    window.resize(1280, 800);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins({});
    layout->addWidget(appRouter->view());
    window.show();
    drain(container);

    // The locations given on the command line replace the built pages, to soak a few alone.
    std::vector<QString> pages = kBuiltPages;
    if (argc > 1) {
        pages.clear();
        for (int i = 1; i < argc; ++i)
            pages.push_back(QString::fromLocal8Bit(argv[i]));
    }
    std::vector<QString> pageClasses;
    Snapshot first;
    Snapshot last;
    for (int round = 1; round <= kRounds; ++round) {
        for (const QString &location : pages) {
            const QString pageClass = open(*appRouter, location);
            if (pageClass.isEmpty()) {
                std::fprintf(stderr, "%s did not show\n", qPrintable(location));
                return 1;
            }
            if (round == 1)
                pageClasses.push_back(pageClass);
            appRouter->go(kAway);
            drain(container);
        }
        if (round == 1 || round % 10 == 0)
            std::printf("round %2d: RSS %.1f MiB, heap in use %.1f MiB, provider states %zu\n",
                round, residentMiB(), double(mallinfo2().uordblks) / (1024.0 * 1024.0),
                container.liveStateCount());
        if (round == 1)
            first = snapshot(container);
        if (round == kRounds)
            last = snapshot(container);
    }

    std::printf("pages: %zu, rounds: %d\n", pages.size(), kRounds);
    print("after the first round", first, pageClasses);
    print("after the last round", last, pageClasses);
    printGrowth(first, last);

    int pagesLeftAlive = 0;
    for (const QString &pageClass : pageClasses)
        pagesLeftAlive += last.widgets.count(pageClass.toStdString()) ? 1 : 0;
    const double growth = (last.residentMiB - first.residentMiB) / first.residentMiB;
    const bool flat = growth <= 0.10;
    const bool closed = pagesLeftAlive == 0;
    std::printf("verdict: %s (RSS %+.1f%%, page classes left alive %d; provider states %zu -> "
                "%zu)\n",
        flat && closed ? "PASS" : "FAIL", growth * 100, pagesLeftAlive, first.providerStates,
        last.providerStates);
    return flat && closed ? 0 : 2;
}
