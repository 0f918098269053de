/*
 * Percent-encodes the project id, so a character such as & stays part of the value: "a&b" becomes
 * "a%26b". A missing or empty id adds no query.
 */
#include "presentation/features/dashboard/first_quote_route.h"

#include "core/route_ids/workspace_route_ids.h"

#include <QUrl>

using namespace Qt::StringLiterals;

QString firstQuoteRoute(const std::optional<QString> &projectId)
{
    const QString form = locationOf(routeids::quoteCreate);
    if (!projectId || projectId->isEmpty())
        return form;
    return form + u"?projectId="_s + QString::fromLatin1(QUrl::toPercentEncoding(*projectId));
}
