/*
 * Declares routes whose builder creates a PlaceholderPage instead of a real screen. Each workspace
 * row passes through placeholder, which ties the route id to a builder carrying its name. The
 * backoffice and admin rows are also wrapped in operatorsOnly with the caller's check.
 */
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

namespace {

router::PageBuilder placeholderTitled(const QString &title)
{
    // The title is captured by value because the builder is called after this function has
    // returned; a reference would dangle by then.
    return [title](const router::RouteState &state) -> QWidget * {
        return new PlaceholderPage(title, state);
    };
}

router::Route placeholder(RouteId id)
{
    return routes::page(id, placeholderTitled(id.name.toString()));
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
        placeholder(routeids::aiAssistantSettings),
        placeholder(routeids::auditLog),
        placeholder(routeids::trash),
        placeholder(routeids::apiSettings),
        placeholder(routeids::webhookSettings),
        pagerules::operatorsOnly(placeholder(routeids::backoffice), isOperator),
        pagerules::operatorsOnly(placeholder(routeids::adminUsers), isOperator),
        pagerules::operatorsOnly(placeholder(routeids::adminCompanies), isOperator),
        pagerules::operatorsOnly(placeholder(routeids::adminCompany), isOperator),
    };
}
