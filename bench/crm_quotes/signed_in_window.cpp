#include "signed_in_window.h"

#include "stand_in_shop.h"

#include "core/navigation/router_of.h"
#include "core/providers/http_client_provider.h"
#include "core/providers/shared_state_providers.h"
#include "core/router/app_router.h"
#include "core/storage/preferences_source.h"
#include "core/storage/secure_storage_service.h"
#include "l10n/localization_scope.h"
#include "pages/app_route_table.h"
#include "presentation/common/session/auth_provider.h"

#include "router/router.h"
#include "secure_storage/memory_backend.h"
#include "secure_storage/secure_storage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

namespace {

// Milliseconds that open() waits before it gives up on a page.
constexpr qint64 kPageSettleMs = 20000;

/// Runs the event loop until `done` holds or `limitMs` passes; whether it held.
template <typename F> bool runUntil(F done, qint64 limitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < limitMs)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asked once more after the loop, so a condition met during the last pass still counts even
    // when the time ran out.
    return done();
}

/// Signs the shop's owner in through the application's own session.
bool signIn(state::Container &container)
{
    const auto auth = container.notifier(authProvider);
    if (!QCoro::waitFor(auth->login(u"bench@example.com"_s, u"bench-pass-1"_s)))
        return false;
    // The user is read again after the login, and success below needs both a user and a company in
    // the session.
    QCoro::waitFor(auth->refreshUserSilently());
    return container.read(authProvider).user.has_value()
        && container.read(authProvider).user->company.has_value();
}

} // namespace

SignedInWindow::SignedInWindow(StandInShop &shop, const QString &firstLocation, QSize size)
    : _store(_folder.filePath(u"prefs.ini"_s))
{
    _container.overrideWithValue(preferencesSourceProvider,
        std::make_shared<PreferencesSource>([this]() -> prefs::Preferences & { return _store; }));
    _container.read(secureStorageServiceProvider)
        ->attach(std::make_shared<securestorage::SecureStorage>(
            std::make_shared<securestorage::MemoryBackend>()));
    // Set before the sign-in, so that whatever reads this provider from then on talks to the
    // shop's address.
    _container.overrideWithValue(httpClientProvider,
        makeSharedClient(shop.apiUrl(), _container.read(requestContextProvider)));
    // A failed sign-in does not stop the construction: the window is still built, and the caller
    // has to check signedIn().
    _signedIn = signIn(_container);

    router::RouterOptions options;
    options.initialLocation = firstLocation;
    _router = std::make_shared<router::Router>(buildAppRoutes(_container, {}), options);
    attachRouter(*_router);
    _container.overrideWithValue(appRouterProvider, _router);

    new LocalizationScope(&_window, QLocale(QLocale::English));
    _window.resize(size);
    auto *layout = new QVBoxLayout(&_window);
    layout->setContentsMargins({});
    // The layout makes the window the view's parent. The window is the last member, so it is
    // destroyed before the router and the container.
    layout->addWidget(_router->view());
    _window.show();
    drain();
}

SignedInWindow::~SignedInWindow() = default;

QString SignedInWindow::open(const QString &location)
{
    _router->go(location);
    const bool shown = runUntil(
        [this, &location] {
            // Only the path is compared, so the location must carry no query; otherwise the wait
            // runs to its limit and the result is empty.
            return _router->currentPage() != nullptr && _router->state().uri.path() == location;
        },
        kPageSettleMs);
    if (!shown)
        return {};
    QApplication::processEvents();
    return QString::fromLatin1(_router->currentPage()->metaObject()->className());
}

void SignedInWindow::drain()
{
    // Deleting a page can post further events or release more state, so the three steps are
    // repeated.
    for (int pass = 0; pass < 3; ++pass) {
        QApplication::processEvents();
        // processEvents alone can leave deferred deletes waiting when no event loop is running, so
        // they are sent explicitly.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        _container.settle();
    }
}
