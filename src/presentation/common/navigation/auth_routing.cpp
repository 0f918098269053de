/*
 * Works out where a user belongs after the session is read and moves the router there, with a
 * wanted destination packed into the address.
 */
#include "presentation/common/navigation/auth_routing.h"

#include "core/navigation/router_of.h"
#include "core/router/app_redirect.h"
#include "core/router/router_session.h"

#include "router/router.h"

#include <QUrl>

using namespace Qt::StringLiterals;

QString sessionHome(const std::optional<AuthUser> &user)
{
    RouterSession session;
    session.hasUser = user.has_value();
    // The check of the user comes first because an empty optional must not be dereferenced.
    session.hasCompany = user && user->company.has_value();
    return homeLocation(session);
}

QString carryRedirect(const QString &page, const QString &destination, const QString &home)
{
    if (destination == home)
        return page;
    // Encoded whole, so "/a?b=1" becomes "%2Fa%3Fb%3D1" and its query cannot mix with the page's
    // own; `page` must not have a query yet.
    return page + u"?redirect="_s + QString::fromLatin1(QUrl::toPercentEncoding(destination));
}

void goFrom(const QWidget *page, const QString &location)
{
    if (router::Router *router = routerOf(page))
        router->go(location);
}
