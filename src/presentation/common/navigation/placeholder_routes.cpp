#include "presentation/common/navigation/placeholder_routes.h"

#include "core/route_ids/entry_route_ids.h"
#include "core/route_ids/placeholder_route_ids.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
#include "core/router/workspace_page_rules.h"
#include "presentation/common/navigation/placeholder_page.h"

#include "ui/theme.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

using routes::withChildren;

namespace {

router::PageBuilder placeholderTitled(const QString &title)
{
    return [title](const router::RouteState &state) -> QWidget * {
        return new PlaceholderPage(title, state);
    };
}

router::Route placeholder(RouteId id)
{
    return routes::page(id, placeholderTitled(id.name.toString()));
}

router::Route placeholderPage(RouteId parent, RouteId child)
{
    return routes::page(
        pathBelow(parent, child), child.name.toString(), placeholderTitled(child.name.toString()));
}

router::Route keyedPlaceholder(const QString &path, const QString &name, bool withQuery = false)
{
    return routes::keyedPage(path, name, placeholderTitled(name), withQuery);
}

router::Route keyedPlaceholder(RouteId parent, RouteId child, bool withQuery = false)
{
    return keyedPlaceholder(pathBelow(parent, child), child.name.toString(), withQuery);
}

} // namespace

std::vector<router::Route> buildPlaceholderEntryRoutes()
{
    return {};
}

std::vector<router::Route> buildPlaceholderWorkspaceRoutes(
    state::Container &, OperatorCheck isOperator)
{
    return {
        placeholder(routeids::analytics),
        placeholder(routeids::clientContactImport),
        placeholder(routeids::clientContactImportPreview),
        placeholder(routeids::reviews),
        placeholder(routeids::reviewCreate),
        placeholder(routeids::csvImport),
        placeholder(routeids::importHistory),
        placeholder(routeids::aiAssistantSettings),
        placeholder(routeids::auditLog),
        placeholder(routeids::trash),
        placeholder(routeids::apiSettings),
        placeholder(routeids::webhookSettings),
        placeholder(routeids::clientReviews),
        placeholder(routeids::clientReviewSettings),
        withChildren(placeholder(routeids::supportTickets),
            { placeholderPage(routeids::supportTickets, routeids::supportTicketCreate),
                keyedPlaceholder(routeids::supportTickets, routeids::supportTicketDetail) }),
        pagerules::operatorsOnly(placeholder(routeids::backoffice), isOperator),
        pagerules::operatorsOnly(placeholder(routeids::adminUsers), isOperator),
        pagerules::operatorsOnly(placeholder(routeids::adminCompanies), isOperator),
        pagerules::operatorsOnly(placeholder(routeids::adminCompany), isOperator),
    };
}
