/*
 * Builds one part of the workspace's route table as a plain list of entries. The plain ones pair a
 * path with a library name, and detail pages hang as children under their list page with relative
 * paths. Two entries carry a guard that looks at the route state and either lets the page open or
 * gives the path to go to instead. The dashboard alone sets its own builder, which can raise a
 * request before it asks the screen registry for the page.
 */
#include "core/router/app_routes.h"

#include "core/navigation/first_kitchen_request.h"
#include "core/router/route_kinds.h"
#include "core/router/screen_registry.h"

using namespace Qt::StringLiterals;
using routes::alias;
using routes::guarded;
using routes::keyedPage;
using routes::named;
using routes::page;
using routes::unnamedPage;
using routes::withChildren;

namespace {

// Guard for the punch list: an empty result lets the page open, a path sends the user there. For
// example, `/punch-list?projectId=7` yields no path and opens, while plain `/punch-list` goes to
// `/projects/kanban`.
std::optional<QString> punchListNeedsProject(const router::RouteState &state)
{
    // Only the presence of the key is tested; whether the id names a real project is not decided
    // here.
    if (state.queryParameters.contains(u"projectId"_s))
        return std::nullopt;
    // The target is an entry of the list below without a guard, so this redirect cannot lead back
    // to itself.
    return u"/projects/kanban"_s;
}

// The service areas are drawn for one facility, which only a caller inside the application can
// hand over; the facility record registers its type under this name.
std::optional<QString> serviceAreasNeedFacility(const router::RouteState &state)
{
    // The type is compared by its registered name, as text, so no declaration of the type is
    // needed here. The match is exact: a value registered under another name is turned away, and
    // so is an empty `extra`, as when the path is opened without one. Renaming the registered type
    // means changing this literal too.
    if (state.extra.isValid() && state.extra.metaType().name() == QByteArrayView("Facility"))
        return std::nullopt;
    // This path is not in the list below but in the one `buildWorkspaceRoutesSecond` returns, so a
    // router that uses this guard needs both lists.
    return u"/settings/facilities"_s;
}

// Starts from an ordinary named entry and then sets the builder by hand, because this page has a
// side effect to run before its screen is made.
router::Route dashboard()
{
    router::Route route = named(u"/dashboard"_s, {});
    route.builder = [](const router::RouteState &state) {
        // A missing `start` gives an empty value and raises nothing. The test sits in the builder,
        // so each run with `start=kitchen` in the query raises the request again.
        if (state.queryParameters.value(u"start"_s) == u"kitchen"_s)
            raiseFirstKitchenRequest();
        // The registry is asked with the same path the route is named by; change one and the other
        // must follow.
        return ScreenRegistry::build(u"/dashboard"_s, state);
    };
    return route;
}

} // namespace

std::vector<router::Route> buildWorkspaceRoutesFirst()
{
    // A child's path has no leading slash and continues its parent's: `detail/:id` under
    // `/clients` stands for `/clients/detail/42`. The fixed paths `/company/edit`,
    // `/company/setup` and `/company/team` come before `/company/:id`, which has the same shape;
    // keep that order, or a matcher that goes down the list would take `edit` for an id. The name
    // of `/company/:id` is `company-profile`, not a path like its neighbours' names. Some
    // libraries serve two entries, such as `conversations_lib` for `/messages` and
    // `/chat/:conversationId`, so renaming one means changing both.
    return {
        alias(u"/"_s, u"/dashboard"_s),
        named(u"/messages"_s, u"conversations_lib"_s),
        named(u"/settings"_s, u"settings_lib"_s),
        named(u"/changelog"_s, u"changelog_lib"_s),
        dashboard(),
        named(u"/analytics"_s, u"reports_lib"_s),
        withChildren(named(u"/clients"_s, u"clients_list_lib"_s),
            { keyedPage(u"detail/:id"_s, u"/clients/detail"_s, u"client_detail_lib"_s) }),
        withChildren(named(u"/accounts"_s, u"accounts_list_lib"_s),
            { page(u"group-contacts"_s, u"/accounts/group-contacts"_s, u"account_grouping_lib"_s),
                keyedPage(u"detail/:id"_s, u"/accounts/detail"_s, u"account_detail_lib"_s) }),
        withChildren(named(u"/projects"_s, u"projects_list_lib"_s),
            { keyedPage(u"detail/:id"_s, u"/projects/detail"_s, u"project_detail_lib"_s, true) }),
        named(u"/projects/kanban"_s, u"projects_kanban_lib"_s),
        withChildren(named(u"/quotes"_s, u"quotes_list_lib"_s),
            { keyedPage(u"detail/:id"_s, u"/quotes/detail"_s, u"quote_detail_lib"_s) }),
        named(u"/catalog/quote"_s, u"catalog_quote_lib"_s),
        named(u"/layout"_s, u"layout_editor_lib"_s),
        named(u"/layout/3d"_s, u"layout_viewer_3d_lib"_s),
        withChildren(named(u"/catalog"_s, u"catalog_manage_lib"_s),
            { unnamedPage(u"manufacturers/:id"_s, u"/catalog/manufacturers/:id"_s,
                  u"manufacturer_lines_lib"_s),
                unnamedPage(u"library"_s, u"/catalog/library"_s, u"catalog_library_lib"_s),
                unnamedPage(u"lines/:id"_s, u"/catalog/lines/:id"_s, u"line_items_lib"_s),
                unnamedPage(u"lines/:id/import"_s, u"/catalog/lines/:id/import"_s,
                    u"price_list_import_lib"_s) }),
        guarded(named(u"/punch-list"_s, u"punch_list_lib"_s), punchListNeedsProject),
        withChildren(named(u"/orders"_s, u"orders_list_lib"_s),
            { keyedPage(u"detail/:id"_s, u"/orders/detail"_s, u"order_detail_lib"_s),
                unnamedPage(u"detail/:id/fulfillment"_s, u"/orders/detail/:id/fulfillment"_s,
                    u"manufacturer_order_lib"_s),
                unnamedPage(u"detail/:id/delivery-check"_s, u"/orders/detail/:id/delivery-check"_s,
                    u"delivery_check_lib"_s),
                unnamedPage(u"detail/:id/claim/:deliveryId"_s,
                    u"/orders/detail/:id/claim/:deliveryId"_s, u"claim_lib"_s) }),
        withChildren(named(u"/invoices"_s, u"invoices_list_lib"_s),
            { keyedPage(u"detail/:id"_s, u"/invoices/detail"_s, u"invoice_detail_lib"_s) }),
        named(u"/payments"_s, u"payments_list_lib"_s),
        named(u"/commissions"_s, u"commission_report_lib"_s),
        withChildren(named(u"/calendar"_s, u"calendar_lib"_s),
            { keyedPage(u"activity/:id"_s, u"/calendar/activity"_s, u"activity_detail_lib"_s) }),
        named(u"/company/team"_s, u"team_lib"_s),
        named(u"/company/team/members-schedule"_s, u"members_schedule_lib"_s),
        named(u"/company/team/member-form"_s, u"team_member_form_lib"_s),
        named(u"/company/team/roles"_s, u"custom_roles_lib"_s),
        named(u"/company/team/roles/form"_s, u"custom_role_form_lib"_s),
        keyedPage(u"/quickbooks"_s, u"/quickbooks"_s, u"quickbooks_connect_lib"_s, true),
        named(u"/company/edit"_s, u"company_edit_lib"_s),
        named(u"/company/setup"_s, u"company_setup_wizard_lib"_s),
        named(u"/settings/profile/change-password"_s, u"change_password_lib"_s),
        named(u"/settings/design-time"_s, u"design_time_report_lib"_s),
        named(u"/settings/company-files"_s, u"company_files_lib"_s),
        keyedPage(u"/clients/files/:id"_s, u"/clients/files"_s, u"client_files_lib"_s),
        named(u"/clients/contact-import"_s, u"contact_import_lib"_s),
        named(u"/clients/contact-import/preview"_s, u"contact_preview_lib"_s),
        named(u"/settings/document-template-editor"_s, u"quote_pdf_customizer_lib"_s),
        named(u"/settings/document-templates"_s, u"document_template_list_lib"_s),
        named(u"/settings/facilities/form"_s, u"facility_form_lib"_s),
        guarded(named(u"/settings/facilities/service-areas"_s, u"service_area_map_lib"_s),
            serviceAreasNeedFacility),
        keyedPage(u"/company/:id"_s, u"company-profile"_s, u"company_profile_lib"_s),
        named(u"/reviews"_s, u"reviews_list_lib"_s),
        named(u"/reviews/create"_s, u"review_create_lib"_s),
        keyedPage(u"/chat/:conversationId"_s, u"/chat"_s, u"conversations_lib"_s),
        named(u"/notifications"_s, u"notifications_lib"_s),
        named(u"/settings/notifications"_s, u"notification_settings_lib"_s),
        named(u"/settings/notifications/company"_s, u"company_notification_settings_lib"_s),
        named(u"/settings/profile"_s, u"profile_edit_lib"_s),
        named(u"/settings/preferences"_s, u"preferences_lib"_s),
        named(u"/settings/project-table-columns"_s, u"project_table_columns_lib"_s),
        named(u"/accounts/create"_s, u"account_form_lib"_s),
        keyedPage(u"/accounts/edit/:id"_s, u"/accounts/edit"_s, u"account_detail_lib"_s),
        named(u"/global-search-results"_s, u"global_search_results_lib"_s),
        named(u"/clients/create"_s, u"client_form_lib"_s),
        keyedPage(u"/clients/edit/:id"_s, u"/clients/edit"_s, u"edit_wrappers_lib"_s),
        named(u"/projects/create"_s, u"project_form_lib"_s),
    };
}
