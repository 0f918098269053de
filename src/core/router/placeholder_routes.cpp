/*
 * Builds an entry list and a workspace list of routes whose pages are placeholders. Each route
 * gets its page from placeholderTitled, which turns a title into a page builder; the helpers
 * around it differ in how they derive path, name and title and in which route kind they ask for.
 * The lists then nest routes with withChildren and wrap some in page rules. The rules are applied
 * around the placeholder, so the page itself knows nothing of them.
 */
#include "core/router/placeholder_routes.h"

#include "core/router/placeholder_page.h"
#include "core/router/route_kinds.h"
#include "core/router/workspace_page_rules.h"
#include "core/router/workspace_route_ids.h"

using namespace Qt::StringLiterals;
using routes::guarded;
using routes::withChildren;

namespace {

router::PageBuilder placeholderTitled(const QString &title)
{
    // The builder runs long after this call, when the router needs the page, so it keeps its own
    // copy of the title. Each run makes a new page, with no parent passed here.
    return [title](const router::RouteState &state) -> QWidget * {
        return new PlaceholderPage(title, state);
    };
}

// For a route whose path has no parameters and is written in full: the one string is both path and
// title, so `/orders` shows the title `/orders`.
router::Route placeholder(const QString &path)
{
    return routes::named(path, placeholderTitled(path));
}

// Takes path and name from the id, so a path changed there needs no change here. The title is the
// id's name, not its path.
router::Route placeholder(RouteId id)
{
    return routes::page(id, placeholderTitled(id.name.toString()));
}

// For a route whose name can't be its path, because the path is relative to a parent or holds a
// parameter. Under `/accounts`, the path `group-contacts` goes with the name
// `/accounts/group-contacts`, which is also the title.
router::Route placeholderPage(const QString &path, const QString &name)
{
    return routes::page(path, name, placeholderTitled(name));
}

// Like placeholderPage, but asks for the keyed kind of route. `withQuery` goes to
// routes::keyedPage unchanged; it is off unless the caller sets it, as the project detail route
// does.
router::Route keyedPlaceholder(const QString &path, const QString &name, bool withQuery = false)
{
    return routes::keyedPage(path, name, placeholderTitled(name), withQuery);
}

router::Route keyedPlaceholder(RouteId id, bool withQuery = false)
{
    return keyedPlaceholder(id.path.toString(), id.name.toString(), withQuery);
}

// For a keyed child route: pathBelow works out the child's path from both ids, while name and
// title stay those of the child id. `parent` must be the id of the route that withChildren puts
// this one under, or the path won't fit its place in the tree.
router::Route keyedPlaceholder(RouteId parent, RouteId child, bool withQuery = false)
{
    return keyedPlaceholder(pathBelow(parent, child), child.name.toString(), withQuery);
}

// Fills the route by hand and leaves its name unset, so it is reached by location and not by name.
// `path` is relative to the parent, as in `lines/:id`, which alone would make an unclear title;
// `fullPattern` gives `/catalog/lines/:id`. It serves only as the title, so nothing checks it
// against the real path: change both together.
router::Route unnamedPlaceholder(const QString &path, const QString &fullPattern)
{
    router::Route route;
    route.path = path;
    route.builder = placeholderTitled(fullPattern);
    return route;
}

// The first-kitchen rule wraps the page builder, whereas guarded and operatorsOnly wrap a finished
// route. It therefore has to be applied before routes::page makes the route, and this page can't
// use the plain placeholder helper.
router::Route placeholderDashboard()
{
    return routes::page(routeids::dashboard,
        pagerules::startingFirstKitchen(placeholderTitled(routeids::dashboard.name.toString())));
}

} // namespace

std::vector<router::Route> buildPlaceholderEntryRoutes()
{
    // The token is part of the path but not of the name: `/invite/abc` matches this route, whose
    // name and title are `/invite`.
    return {
        keyedPlaceholder(u"/invite/:token"_s, u"/invite"_s),
    };
}

// Each call builds a fresh list. `isOperator` is passed to the four operators' routes at the end
// and is not called here, so the list can be built before anyone signs in. A new operators' page
// must be wrapped in operatorsOnly as well; listed plainly, it would lack that check of its own.
std::vector<router::Route> buildPlaceholderWorkspaceRoutes(OperatorCheck isOperator)
{
    // Top-level paths start with a slash, while children of withChildren are relative:
    // `detail/:id` under `/orders` stands for `/orders/detail/:id`. Deeper pages such as
    // `detail/:id/fulfillment` are siblings of `detail/:id`, not its children, so they repeat that
    // part of the path. Under the support tickets `create` comes before `:id`, a pattern that the
    // word `create` would fit too; keep the fixed path first when adding such pairs. The punch
    // list and the service areas are wrapped in guarded, each with the rule for what it needs.
    return {
        placeholder(routeids::messages),
        placeholder(routeids::settings),
        placeholderDashboard(),
        placeholder(routeids::analytics),
        withChildren(placeholder(u"/clients"_s),
            { keyedPlaceholder(u"detail/:id"_s, u"/clients/detail"_s) }),
        withChildren(placeholder(u"/accounts"_s),
            { placeholderPage(u"group-contacts"_s, u"/accounts/group-contacts"_s),
                keyedPlaceholder(u"detail/:id"_s, u"/accounts/detail"_s) }),
        keyedPlaceholder(routeids::projectDetail, true),
        withChildren(placeholder(routeids::quotes),
            { keyedPlaceholder(routeids::quotes, routeids::quoteDetail) }),
        placeholder(u"/catalog/quote"_s),
        placeholder(routeids::layout),
        placeholder(u"/layout/3d"_s),
        withChildren(placeholder(routeids::catalog),
            { unnamedPlaceholder(u"manufacturers/:id"_s, u"/catalog/manufacturers/:id"_s),
                unnamedPlaceholder(u"library"_s, u"/catalog/library"_s),
                unnamedPlaceholder(u"lines/:id"_s, u"/catalog/lines/:id"_s),
                unnamedPlaceholder(u"lines/:id/import"_s, u"/catalog/lines/:id/import"_s) }),
        guarded(placeholder(u"/punch-list"_s), pagerules::punchListNeedsProject),
        withChildren(placeholder(u"/orders"_s),
            { keyedPlaceholder(u"detail/:id"_s, u"/orders/detail"_s),
                unnamedPlaceholder(
                    u"detail/:id/fulfillment"_s, u"/orders/detail/:id/fulfillment"_s),
                unnamedPlaceholder(
                    u"detail/:id/delivery-check"_s, u"/orders/detail/:id/delivery-check"_s),
                unnamedPlaceholder(u"detail/:id/claim/:deliveryId"_s,
                    u"/orders/detail/:id/claim/:deliveryId"_s) }),
        withChildren(placeholder(routeids::invoices),
            { keyedPlaceholder(routeids::invoices, routeids::invoiceDetail) }),
        placeholder(routeids::payments),
        placeholder(u"/commissions"_s),
        withChildren(placeholder(routeids::calendar),
            { keyedPlaceholder(routeids::calendar, routeids::calendarActivity) }),
        placeholder(routeids::companyTeam),
        placeholder(u"/company/team/members-schedule"_s),
        placeholder(u"/company/team/member-form"_s),
        placeholder(u"/company/team/roles"_s),
        placeholder(u"/company/team/roles/form"_s),
        keyedPlaceholder(routeids::quickbooks, true),
        placeholder(u"/settings/profile/change-password"_s),
        placeholder(u"/settings/design-time"_s),
        keyedPlaceholder(u"/clients/files/:id"_s, u"/clients/files"_s),
        placeholder(u"/clients/contact-import"_s),
        placeholder(u"/clients/contact-import/preview"_s),
        placeholder(u"/settings/document-template-editor"_s),
        placeholder(routeids::documentTemplateSettings),
        placeholder(u"/settings/facilities/form"_s),
        guarded(placeholder(u"/settings/facilities/service-areas"_s),
            pagerules::serviceAreasNeedFacility),
        placeholder(u"/reviews"_s),
        placeholder(u"/reviews/create"_s),
        keyedPlaceholder(routeids::chat),
        placeholder(u"/settings/notifications"_s),
        placeholder(u"/settings/notifications/company"_s),
        placeholder(u"/settings/profile"_s),
        placeholder(u"/settings/preferences"_s),
        placeholder(u"/settings/project-table-columns"_s),
        placeholder(u"/accounts/create"_s),
        placeholder(routeids::globalSearchResults),
        placeholder(u"/clients/create"_s),
        placeholder(u"/projects/create"_s),
        placeholder(u"/quotes/create"_s),
        keyedPlaceholder(u"/project-estimates/detail/:id"_s, u"/project-estimates/detail"_s),
        placeholder(routeids::csvImport),
        placeholder(u"/calendar-import"_s),
        placeholder(u"/import-history"_s),
        placeholder(u"/calendar/schedule"_s),
        placeholder(u"/calendar/workload"_s),
        keyedPlaceholder(u"/calendar/activity/edit/:id"_s, u"/calendar/activity/edit"_s),
        placeholder(u"/team-map"_s),
        placeholder(u"/invoices/create"_s),
        keyedPlaceholder(u"/invoices/edit/:id"_s, u"/invoices/edit"_s),
        keyedPlaceholder(u"/payment/:invoiceId"_s, u"/payment"_s),
        keyedPlaceholder(u"/payments/detail/:paymentId"_s, u"/payments/detail"_s),
        placeholder(u"/quick-payment"_s),
        pagerules::chargeRequestPage(placeholder(u"/payments/charge"_s)),
        keyedPlaceholder(u"/payment-plan/:invoiceId"_s, u"/payment-plan"_s),
        placeholder(u"/quickbooks/sync-history"_s),
        placeholder(u"/quickbooks/mappings"_s),
        placeholder(u"/quickbooks/export-queue"_s),
        placeholder(u"/quickbooks/settings"_s),
        placeholder(u"/integrations/quickbooks/pending"_s),
        placeholder(u"/quickbooks/tax-mapping"_s),
        placeholder(u"/quickbooks/browse"_s),
        placeholder(u"/quickbooks/sync-preview"_s),
        placeholder(u"/quickbooks/financial-dashboard"_s),
        placeholder(routeids::calendarSettings),
        placeholder(routeids::activityTypeSettings),
        placeholder(u"/settings/schedule-templates"_s),
        placeholder(routeids::googleCalendarSettings),
        placeholder(u"/settings/calendar-feed"_s),
        placeholder(routeids::aiAssistantSettings),
        placeholder(u"/settings/companycam"_s),
        placeholder(u"/settings/holiday-messages"_s),
        placeholder(u"/settings/work-hours"_s),
        placeholder(u"/settings/quote-pdf"_s),
        placeholder(u"/settings/invoice"_s),
        placeholder(u"/settings/email-template"_s),
        placeholder(u"/settings/company-forms"_s),
        placeholder(routeids::smsSettings),
        placeholder(u"/settings/document-numbering"_s),
        placeholder(u"/settings/modules"_s),
        placeholder(routeids::facilitySettings),
        keyedPlaceholder(routeids::workflowDesigner, true),
        keyedPlaceholder(
            u"/settings/kanban-card-designer"_s, u"/settings/kanban-card-designer"_s, true),
        placeholder(u"/settings/workflow-email-templates"_s),
        placeholder(u"/settings/workflow-email-templates/form"_s),
        placeholder(u"/settings/sms-templates"_s),
        placeholder(u"/settings/sms-templates/form"_s),
        withChildren(placeholder(u"/daily-routes"_s),
            { keyedPlaceholder(u"detail/:id"_s, u"/daily-routes/detail"_s) }),
        placeholder(routeids::routePlanner),
        placeholder(u"/settings/payment-methods"_s),
        placeholder(u"/settings/payment-gateways"_s),
        placeholder(u"/settings/tax-rates"_s),
        placeholder(u"/settings/discount-presets"_s),
        placeholder(u"/settings/departments"_s),
        placeholder(u"/settings/audit-log"_s),
        placeholder(u"/settings/trash"_s),
        placeholderPage(u"/projects/quote-versions/:id"_s, u"/projects/quote-versions"_s),
        placeholder(routeids::clientPortalSettings),
        placeholder(routeids::chatWidgetSettings),
        placeholder(routeids::leadSourceSettings),
        placeholder(u"/settings/account-types"_s),
        placeholder(u"/settings/api"_s),
        placeholder(routeids::webhookSettings),
        placeholder(routeids::contractTemplateSettings),
        placeholder(u"/settings/contract-templates/form"_s),
        placeholder(u"/contracts/detail"_s),
        placeholder(u"/settings/install-sign-off-templates"_s),
        placeholder(u"/settings/install-sign-off-templates/form"_s),
        placeholder(routeids::visualizerSettings),
        placeholder(u"/client-reviews"_s),
        placeholder(routeids::clientReviewSettings),
        placeholder(routeids::tasks),
        placeholder(u"/reminders"_s),
        withChildren(placeholder(routeids::supportTickets),
            { placeholderPage(u"create"_s, u"/support-tickets/create"_s),
                keyedPlaceholder(u":id"_s, u"/support-tickets/detail"_s) }),
        pagerules::operatorsOnly(placeholder(u"/settings/backoffice"_s), isOperator),
        pagerules::operatorsOnly(placeholder(u"/settings/admin-users"_s), isOperator),
        pagerules::operatorsOnly(placeholder(u"/settings/admin-companies"_s), isOperator),
        pagerules::operatorsOnly(
            placeholderPage(u"/settings/admin-company/:companyId"_s, u"/settings/admin-company"_s),
            isOperator),
    };
}
