/*
 * Turns a route or absolute address into a location inside the application and passes it through
 * the resolver for old detail links.
 */
#include "presentation/common/support/chat/concierge_route.h"

#include "core/router/route_names.h"

#include <QUrl>

using namespace Qt::StringLiterals;

QString normalizeConciergeRoute(const QString &route)
{
    const QString trimmed = route.trimmed();
    if (trimmed.startsWith(u'/') && !trimmed.startsWith(u"//"_s))
        return RouteNames::resolveLegacyDetailUrl(trimmed);
    const QUrl uri(trimmed, QUrl::StrictMode);
    if (!uri.isValid())
        return trimmed;
    QString path = uri.path(QUrl::FullyEncoded);
    if (path.isEmpty())
        return trimmed;
    if (uri.hasQuery())
        path += u'?' + uri.query(QUrl::FullyEncoded);
    return RouteNames::resolveLegacyDetailUrl(path);
}
