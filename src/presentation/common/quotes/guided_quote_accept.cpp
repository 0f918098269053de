#include "presentation/common/quotes/guided_quote_accept.h"

#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "data/models/quotes/quote.h"
#include "presentation/common/widgets/dialogs/dialog_closed.h"
#include "presentation/common/widgets/embedded_screen_dialog.h"
#include "router/router.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

const router::Route *routeNamed(const std::vector<router::Route> &routes, const QString &name)
{
    for (const router::Route &route : routes) {
        if (route.name == name && route.builder)
            return &route;
        if (const router::Route *below = routeNamed(route.routes, name))
            return below;
    }
    return nullptr;
}

// The quote's page as its route builds it, asked to stand in the dialog and to accept.
QWidget *guidedQuotePage(const router::Router &router, const QString &quoteId)
{
    const router::Route *route = routeNamed(router.routes(), routeids::quoteDetail.name.toString());
    if (!route)
        return nullptr;
    router::RouteState state;
    state.name = route->name;
    state.fullPath = routeids::quoteDetail.path.toString();
    state.matchedLocation = locationOf(routeids::quoteDetail, { { u"id", quoteId } });
    state.uri = QUrl(state.matchedLocation + u"?embedded=1&autoAccept=1"_s);
    state.pathParameters = { { u"id"_s, quoteId } };
    state.queryParameters = { { u"embedded"_s, u"1"_s }, { u"autoAccept"_s, u"1"_s } };
    return route->builder(state);
}

} // namespace

QCoro::Task<void> runGuidedQuoteAccept(QWidget *context, Quote quote)
{
    router::Router *router = routerOf(context);
    QWidget *page = router ? guidedQuotePage(*router, quote.id) : nullptr;
    if (!page)
        co_return;
    co_await DialogClosed(showEmbeddedScreenDialog(context, page));
}
