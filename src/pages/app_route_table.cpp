/*
 * Assembles the route table in two layers. Entry, permission, sign-in, onboarding and invitation
 * routes go straight into the table, while the workspace redirects and the features' pages are
 * gathered in a second list that becomes the content of one shell route at the end. The route
 * builders receive the container by reference and some callbacks made here keep that reference, so
 * the container must outlive the table. Where a feature is appended decides whether its pages
 * appear inside the workspace frame.
 */
#include "pages/app_route_table.h"

#include "core/router/workspace_routes.h"
#include "pages/company_setup_destination.h"
#include "pages/workspace_scaffold.h"
#include "presentation/common/navigation/entry_routes.h"
#include "presentation/features/administration/administration_routes.h"
#include "presentation/features/auth/auth_routes.h"
#include "presentation/features/billing/billing_routes.h"
#include "presentation/features/calendar/calendar_routes.h"
#include "presentation/features/calendar_import/calendar_import_routes.h"
#include "presentation/features/calendar_settings/calendar_settings_routes.h"
#include "presentation/features/catalog/catalog_routes.h"
#include "presentation/features/catalog_quote/catalog_quote_routes.h"
#include "presentation/features/changelog/changelog_routes.h"
#include "presentation/features/clients/clients_routes.h"
#include "presentation/features/company/company_pages_routes.h"
#include "presentation/features/company/company_routes.h"
#include "presentation/features/dashboard/dashboard_routes.h"
#include "presentation/features/dashboard/reminders/reminder_routes.h"
#include "presentation/features/dashboard/search/search_routes.h"
#include "presentation/features/dashboard/tasks/task_routes.h"
#include "presentation/features/facilities/facilities_routes.h"
#include "presentation/features/imports/imports_routes.h"
#include "presentation/features/integrations/integrations_routes.h"
#include "presentation/features/layout/layout_routes.h"
#include "presentation/features/layout/three_d/layout_3d_routes.h"
#include "presentation/features/location_tracking/location_tracking_routes.h"
#include "presentation/features/messages/messages_routes.h"
#include "presentation/features/notifications/notification_routes.h"
#include "presentation/features/onboarding/onboarding_routes.h"
#include "presentation/features/orders/order_page/order_page_routes.h"
#include "presentation/features/orders/orders_routes.h"
#include "presentation/features/permissions/permission_routes.h"
#include "presentation/features/projects/projects_routes.h"
#include "presentation/features/punch_list/punch_list_routes.h"
#include "presentation/features/quotes/quotes_routes.h"
#include "presentation/features/reports/reports_routes.h"
#include "presentation/features/reviews/reviews_routes.h"
#include "presentation/features/scheduling/scheduling_routes.h"
#include "presentation/features/settings/settings_routes.h"
#include "presentation/features/support/support_routes.h"
#include "presentation/features/team/team_roles_routes.h"
#include "presentation/features/team/team_routes.h"

namespace {

// Takes the list by value and moves its routes out one by one, keeping their order. Two routes
// followed by a list of three give five, the new ones at indexes 2 to 4; an empty list changes
// nothing.
void append(std::vector<router::Route> &table, std::vector<router::Route> routes)
{
    for (router::Route &route : routes)
        table.push_back(std::move(route));
}

} // namespace

std::vector<router::Route> buildAppRoutes(state::Container &container, OperatorCheck isOperator)
{
    // Routes added to `table` here stand beside the shell, so they are not framed by the
    // workspace's sidebar and tabs. A page that must open without that frame belongs in this
    // group.
    std::vector<router::Route> table = buildEntryRoutes(container);
    append(table, permissionRoutes(container));
    append(table, authRoutes(container));
    append(table, onboardingRoutes(container));
    append(table, invitationRoutes(container));

    // The redirects start the workspace list and the features follow in the order of the calls
    // below. The shell receives the list in exactly this order, so moving a call also moves its
    // routes relative to the others.
    std::vector<router::Route> workspace = buildWorkspaceRedirects();
    append(workspace, notificationRoutes(container));
    append(workspace, dashboardRoutes(container));
    append(workspace, changelogRoutes(container));
    append(workspace, messagesRoutes(container));
    append(workspace, clientsRoutes(container));
    append(workspace, projectsRoutes(container));
    append(workspace, quotesRoutes(container));
    append(workspace, billingRoutes(container));
    append(workspace, orderPageRoutes(container));
    append(workspace, ordersRoutes(container));
    append(workspace, punchListRoutes(container));
    append(workspace, settingsRoutes(container));
    append(workspace, integrationsRoutes(container));
    append(workspace, calendarSettingsRoutes(container));
    append(workspace, facilitiesRoutes(container));
    append(workspace, supportRoutes(container));
    append(workspace, importsRoutes(container));
    append(workspace, reportsRoutes(container));
    append(workspace, reviewsRoutes(container));
    append(workspace, calendarRoutes(container));
    append(workspace, calendarImportRoutes(container));
    append(workspace, schedulingRoutes(container));
    append(workspace, locationTrackingRoutes(container));
    append(workspace, teamRoutes(container));
    append(workspace, taskRoutes(container));
    append(workspace, reminderRoutes(container));
    append(workspace, searchRoutes(container));
    append(workspace, layout3dRoutes(container));
    append(workspace, layoutRoutes(container));
    append(workspace, catalogQuoteRoutes(container));
    append(workspace, catalogRoutes(container));
    append(workspace, teamRolesRoutes(container));
    // The destination is passed as a function so that the onboarding state is read when it is
    // called, not while the table is built. A tour finished in the meantime therefore counts. The
    // lambda holds only a reference to the container.
    append(workspace,
        companyRoutes(container, [&container] { return companySetupDestination(container); }));
    // The check is moved into the administration routes, its one user here. Another feature that
    // needs it must be given a copy before this line.
    append(workspace, administrationRoutes(container, std::move(isOperator)));
    append(workspace, companyPagesRoutes(container));
    // Hands the whole workspace list to the shell, which is added as a single route after the
    // entry routes. The list is moved from, so a workspace feature has to be appended above this
    // line to be part of the shell.
    table.push_back(buildWorkspaceShell(std::move(workspace), workspaceScaffold(container)));
    return table;
}
