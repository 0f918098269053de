/*
 * Composes the text that identifies a page, such as "/quotes?tab=open|k1", or "/quotes|k1" when
 * the query is left out.
 */
#include "core/router/route_page_key.h"

using namespace Qt::StringLiterals;

QString routePageKey(const router::RouteState &state, bool withQuery)
{
    QString key = state.matchedLocation;
    if (withQuery && state.uri.hasQuery() && !state.uri.query().isEmpty())
        key += u'?' + state.uri.query(QUrl::FullyEncoded);
    return key + u'|' + state.pageKey;
}
