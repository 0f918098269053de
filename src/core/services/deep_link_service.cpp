/*
 * Turns links from the system into in-app navigation. Both the link given at start and those
 * received later go through handleDeepLink(), which has targetOf() work out the location, then
 * refuses card charges, skips the page already shown and otherwise calls the router. initialize()
 * subscribes to later links; the start link needs its own call to handleInitialLink().
 */
#include "core/services/deep_link_service.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_names.h"
#include "core/utils/debug_log.h"

#include "plugins/deep_links.h"
#include "router/router.h"

using namespace Qt::StringLiterals;

namespace deeplink {
namespace {

QString pathOf(const QUrl &uri)
{
    const QString path = uri.path(QUrl::FullyEncoded);
    if (uri.scheme() == u"torvanel"_s) {
        const QString rest = path == u"/"_s ? QString() : path;
        const QString host = uri.host(QUrl::FullyEncoded);
        return host.isEmpty() ? rest : u'/' + host + rest;
    }
    return path.isEmpty() ? u"/"_s : path;
}

QString normalised(QString path)
{
    if (!path.startsWith(u'/'))
        path.prepend(u'/');
    path.replace(u"//"_s, u"/"_s);
    // The size test keeps the root "/" from becoming empty.
    if (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

// A card charge takes its amount and client from its address: it opens only from inside the
// application, after the user confirmed them, never from a link.
bool opensCardCharge(const QString &target)
{
    const QString charge = locationOf(routeids::paymentCharge);
    // Testing for "?" or "/" after the charge path avoids refusing another page whose name merely
    // begins the same way.
    return target == charge || target.startsWith(charge + u'?') || target.startsWith(charge + u'/');
}

QString currentLocation(const router::Router &router)
{
    const QUrl &uri = router.state().uri;
    const QString query = uri.query(QUrl::FullyEncoded);
    // Encoded and joined just as targetOf() does it, since the two are compared as plain texts.
    return uri.path(QUrl::FullyEncoded) + (query.isEmpty() ? QString() : u'?' + query);
}

} // namespace
} // namespace deeplink

DeepLinkService::DeepLinkService(router::Router &router, plugins::DeepLinks *links)
    : _router(router)
    , _links(links)
{ }

DeepLinkService::~DeepLinkService()
{
    dispose();
}

void DeepLinkService::initialize()
{
    if (!_links || _received)
        return;
    // The handler captures this while its context object is the plugin, so dispose() must
    // disconnect it before the service goes; the destructor sees to that.
    _received = QObject::connect(
        _links, &plugins::DeepLinks::linkReceived, _links, [this](const QUrl &uri) {
            debugLog(u"DeepLink: URI received while running: "_s + uri.toString());
            handleDeepLink(uri);
        });
    _failed = QObject::connect(_links, &plugins::DeepLinks::streamError, _links,
        [](const QString &message) { debugLog(u"DeepLink: Stream error: "_s + message); });
}

void DeepLinkService::dispose()
{
    QObject::disconnect(_received);
    QObject::disconnect(_failed);
    _received = {};
    _failed = {};
}

void DeepLinkService::handleInitialLink()
{
    const QString link = _links ? _links->takeInitialLink() : QString();
    if (link.isEmpty())
        return;
    debugLog(u"DeepLink: URI given at start: "_s + link);
    handleDeepLink(QUrl(link));
}

QString DeepLinkService::targetOf(const QUrl &uri)
{
    // Slashes are tidied before the old detail paths are resolved, so the resolver sees one form
    // of each path.
    const QString path
        = RouteNames::resolveLegacyDetailUrl(deeplink::normalised(deeplink::pathOf(uri)));
    const QString query = uri.query(QUrl::FullyEncoded);
    return query.isEmpty() ? path : path + u'?' + query;
}

void DeepLinkService::handleDeepLink(const QUrl &uri)
{
    const QString target = targetOf(uri);
    // Checked on the resolved target, not the raw link, so an old path that resolves to the charge
    // page is refused as well. It must stay ahead of the navigation.
    if (deeplink::opensCardCharge(target)) {
        debugLog(u"DeepLink: A card charge is not opened from a link: "_s + uri.toString());
        return;
    }
    if (target == deeplink::currentLocation(_router)) {
        debugLog(u"DeepLink: Already at "_s + target + u", skipping navigation"_s);
        return;
    }
    debugLog(u"DeepLink: Navigating to: "_s + target + u" (from URI: "_s + uri.toString() + u')');
    _router.go(target);
}
