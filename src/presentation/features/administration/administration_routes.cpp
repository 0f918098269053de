/*
 * Builds the route table of the administration pages. Each entry pairs a route id with a builder
 * that makes a new screen when the router asks for the page, and the back office's entries are
 * wrapped in the operator check as well.
 */
#include "presentation/features/administration/administration_routes.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
#include "core/router/workspace_page_rules.h"
#include "presentation/features/administration/admin_companies/admin_companies_screen.h"
#include "presentation/features/administration/admin_companies/admin_company_detail_screen.h"
#include "presentation/features/administration/admin_users/admin_users_screen.h"
#include "presentation/features/administration/ai_assistants/ai_assistants_screen.h"
#include "presentation/features/administration/api/api_settings_screen.h"
#include "presentation/features/administration/audit_log/audit_log_screen.h"
#include "presentation/features/administration/backoffice/backoffice_screen.h"
#include "presentation/features/administration/trash/trash_screen.h"
#include "presentation/features/administration/webhooks/webhooks_settings_screen.h"

namespace {

// Any screen type fits that can be constructed from a scope and a route state, which is why the
// screens share that constructor shape. The screen is made without a parent. The builder copies
// the pointer, not the container, and uses it on each visit.
template <typename Screen> router::Route adminPage(RouteId id, state::Container *scope)
{
    return routes::page(
        id, [scope](const router::RouteState &route) { return new Screen(*scope, route); });
}

} // namespace

std::vector<router::Route> administrationRoutes(
    state::Container &container, OperatorCheck isOperator)
{
    state::Container *scope = &container;
    // The guard is applied entry by entry, so a new back office page has to be wrapped here too;
    // adminPage alone adds no check.
    return {
        adminPage<AiAssistantsScreen>(routeids::aiAssistantSettings, scope),
        adminPage<AuditLogScreen>(routeids::auditLog, scope),
        adminPage<TrashScreen>(routeids::trash, scope),
        adminPage<ApiSettingsScreen>(routeids::apiSettings, scope),
        adminPage<WebhooksSettingsScreen>(routeids::webhookSettings, scope),
        pagerules::operatorsOnly(
            adminPage<BackofficeScreen>(routeids::backoffice, scope), isOperator),
        pagerules::operatorsOnly(
            adminPage<AdminUsersScreen>(routeids::adminUsers, scope), isOperator),
        pagerules::operatorsOnly(
            adminPage<AdminCompaniesScreen>(routeids::adminCompanies, scope), isOperator),
        pagerules::operatorsOnly(
            adminPage<AdminCompanyDetailScreen>(routeids::adminCompany, scope), isOperator),
    };
}
