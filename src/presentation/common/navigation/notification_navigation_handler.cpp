/*
 * Reduces a notification's action route to something the router can open, or to nothing. The text
 * is parsed as a URL, so both full links and bare paths work. Empty, root and backoffice paths are
 * dropped before the host is looked at.
 */
#include "presentation/common/navigation/notification_navigation_handler.h"

#include "core/route_ids/workspace_route_ids.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// The product's public web site: its links lead nowhere in the application but one.
bool isPublicWebHost(const QString &host)
{
    return host == u"torvanel.com"_s || host == u"www.torvanel.com"_s;
}

QString withoutTrailingSlashes(QString path)
{
    while (path.endsWith(u'/'))
        path.chop(1);
    return path;
}

} // namespace

std::optional<QString> NotificationNavigationHandler::appPathFromActionRoute(
    const std::optional<QString> &actionRoute)
{
    if (!actionRoute || actionRoute->isEmpty())
        return std::nullopt;
    const QUrl url(*actionRoute, QUrl::TolerantMode);
    if (!url.isValid())
        return std::nullopt;
    const QString path = url.path(QUrl::FullyEncoded);
    if (path.isEmpty() || path == u"/"_s || path.startsWith(u"/backoffice"_s))
        return std::nullopt;
    if (isPublicWebHost(url.host().toLower())) {
        if (withoutTrailingSlashes(path) == u"/ai-assistants"_s)
            return locationOf(routeids::aiAssistantSettings);
        return std::nullopt;
    }
    // Scheme, host and fragment are dropped and the query is kept: "/tasks?tab=open#x" becomes
    // "/tasks?tab=open".
    if (url.hasQuery())
        return path + u'?' + url.query(QUrl::FullyEncoded);
    return path;
}
