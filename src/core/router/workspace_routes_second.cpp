/*
 * Builds another part of the workspace's route table, again as a plain list of entries. Old paths
 * are kept as entries that redirect without condition, and the charge page and the operator pages
 * are wrapped in guards. A guard returns no path to let the page open, or the path to show
 * instead. The operator check comes from the caller and is copied into the guard of each operator
 * page, so it is asked when a guard runs and not while the list is built.
 */
#include "core/router/app_routes.h"

#include "core/router/route_arguments.h"
#include "core/router/route_kinds.h"

using namespace Qt::StringLiterals;
using routes::guarded;
using routes::keyedPage;
using routes::named;
using routes::page;
using routes::redirecting;
using routes::withChildren;

namespace {

// Makes an entry that has no page of its own. The route state is ignored and the target is fixed,
// so a query on the old path is not carried over: `/best-day-route?day=2` goes to plain
// `/route-planner`.
router::Route always(const QString &path, const QString &target)
{
    // The target is captured by value, since `target` is only a reference and the temporary string
    // behind it is gone once the list is built.
    return redirecting(
        path, path, [target](const router::RouteState &) { return std::optional(target); });
}

// Each charge request is a page of its own.
router::Route paymentsCharge()
{
    // The guard wraps the named entry first and the page key is set afterwards on the result, so
    // the key belongs to the route that is returned.
    router::Route route = guarded(named(u"/payments/charge"_s, u"qb_payment_lib"_s),
        [](const router::RouteState &state) -> std::optional<QString> {
            // The whole address is handed to the check, because the request travels in the address
            // itself and a reload or a pasted link has nothing else to offer. An incomplete
            // request never reaches the charge page.
            if (isChargeRequestComplete(state.uri))
                return std::nullopt;
            // An incomplete request falls back to the payments list, whose entry is in the list
            // `buildWorkspaceRoutesFirst` returns.
            return u"/payments"_s;
        });
    // The key is the full address with its query, so two requests that differ only in a query
    // value get different keys and do not share one page's state. With a key made from the path
    // alone, both would be `/payments/charge`. The fully encoded form keeps the key plain ASCII,
    // with a space written as `%20`.
    route.pageKey
        = [](const router::RouteState &state) { return state.uri.toString(QUrl::FullyEncoded); };
    return route;
}

// Puts a page behind the operator check. It takes a finished route, so it works the same for a
// plain entry and for one with a parameter, such as `/settings/admin-company/:companyId`.
router::Route operatorPage(router::Route route, OperatorCheck isOperator)
{
    return guarded(
        std::move(route), [isOperator](const router::RouteState &) -> std::optional<QString> {
            // An unset check counts as a refusal, and testing it first also avoids calling an
            // empty function. The check is called anew on each run of the guard, so a user who
            // gains or loses the role is judged by the answer at that moment.
            if (isOperator && isOperator())
                return std::nullopt;
            // The dashboard has no guard, so a refused user cannot be sent round in a circle.
            return u"/dashboard"_s;
        });
}

} // namespace

// An empty `isOperator` is allowed: the list is still complete, but its four operator pages then
// always redirect.
std::vector<router::Route> buildWorkspaceRoutesSecond(OperatorCheck isOperator)
{
    // Each unconditional redirect has its target in this same list: `/settings/activity-types` and
    // `/route-planner`. Under `/support-tickets` the child `create` stands before `:id`, so that a
    // matcher going down the list does not read `create` as a ticket id; the ticket page's name is
    // `/support-tickets/detail` although its path is `/support-tickets/42`. Create and edit pages
    // may share a library, as the two invoice entries do with `invoice_editor_lib`, and
    // `edit_wrappers_lib` also serves `/clients/edit/:id` in the other list. A new operator page
    // must be wrapped in `operatorPage` here, since nothing else in this list restricts it.
    return {
        keyedPage(u"/projects/edit/:id"_s, u"/projects/edit"_s, u"edit_wrappers_lib"_s),
        named(u"/projects/job-map"_s, u"job_map_lib"_s),
        named(u"/quotes/create"_s, u"quote_form_lib"_s),
        keyedPage(u"/quotes/edit/:id"_s, u"/quotes/edit"_s, u"edit_wrappers_lib"_s),
        keyedPage(u"/project-estimates/detail/:id"_s, u"/project-estimates/detail"_s,
            u"project_estimate_detail_lib"_s),
        named(u"/csv-import"_s, u"csv_import_lib"_s),
        named(u"/calendar-import"_s, u"calendar_import_lib"_s),
        named(u"/import-history"_s, u"import_history_lib"_s),
        named(u"/calendar/schedule"_s, u"week_schedule_lib"_s),
        named(u"/calendar/workload"_s, u"daily_workload_lib"_s),
        keyedPage(
            u"/calendar/activity/edit/:id"_s, u"/calendar/activity/edit"_s, u"edit_activity_lib"_s),
        named(u"/team-map"_s, u"team_map_lib"_s),
        named(u"/invoices/create"_s, u"invoice_editor_lib"_s),
        keyedPage(u"/invoices/edit/:id"_s, u"/invoices/edit"_s, u"invoice_editor_lib"_s),
        keyedPage(u"/payment/:invoiceId"_s, u"/payment"_s, u"payment_lib"_s),
        keyedPage(u"/payments/detail/:paymentId"_s, u"/payments/detail"_s, u"payment_detail_lib"_s),
        named(u"/quick-payment"_s, u"quick_payment_lib"_s),
        paymentsCharge(),
        keyedPage(u"/payment-plan/:invoiceId"_s, u"/payment-plan"_s, u"payment_plan_lib"_s),
        named(u"/quickbooks/sync-history"_s, u"quickbooks_sync_history_lib"_s),
        named(u"/quickbooks/mappings"_s, u"quickbooks_mappings_lib"_s),
        named(u"/quickbooks/export-queue"_s, u"quickbooks_export_queue_lib"_s),
        named(u"/quickbooks/settings"_s, u"quickbooks_settings_lib"_s),
        named(u"/integrations/quickbooks/pending"_s, u"quickbooks_pending_changes_lib"_s),
        named(u"/quickbooks/tax-mapping"_s, u"quickbooks_tax_mapping_lib"_s),
        named(u"/quickbooks/browse"_s, u"quickbooks_browse_lib"_s),
        named(u"/quickbooks/sync-preview"_s, u"quickbooks_sync_preview_lib"_s),
        named(u"/quickbooks/financial-dashboard"_s, u"quickbooks_financial_dashboard_lib"_s),
        named(u"/settings/calendar"_s, u"calendar_settings_lib"_s),
        always(u"/settings/activity-colors"_s, u"/settings/activity-types"_s),
        named(u"/settings/activity-types"_s, u"activity_types_settings_lib"_s),
        named(u"/settings/schedule-templates"_s, u"schedule_templates_settings_lib"_s),
        named(u"/settings/google-calendar"_s, u"google_calendar_settings_lib"_s),
        named(u"/settings/calendar-feed"_s, u"calendar_feed_lib"_s),
        named(u"/settings/ai-assistants"_s, u"ai_assistants_lib"_s),
        named(u"/settings/companycam"_s, u"companycam_lib"_s),
        named(u"/settings/holiday-messages"_s, u"holiday_messages_lib"_s),
        named(u"/settings/work-hours"_s, u"work_hours_settings_lib"_s),
        named(u"/settings/quote-pdf"_s, u"quote_pdf_customizer_lib"_s),
        named(u"/settings/invoice"_s, u"invoice_settings_lib"_s),
        named(u"/settings/email-template"_s, u"email_template_settings_lib"_s),
        named(u"/settings/company-forms"_s, u"company_forms_settings_lib"_s),
        named(u"/settings/sms"_s, u"sms_settings_lib"_s),
        named(u"/settings/document-numbering"_s, u"document_numbering_settings_lib"_s),
        named(u"/settings/modules"_s, u"company_modules_settings_lib"_s),
        named(u"/settings/facilities"_s, u"facilities_lib"_s),
        keyedPage(u"/settings/kanban-workflow-designer"_s, u"/settings/kanban-workflow-designer"_s,
            u"kanban_workflow_designer_lib"_s, true),
        keyedPage(u"/settings/kanban-card-designer"_s, u"/settings/kanban-card-designer"_s,
            u"kanban_card_designer_lib"_s, true),
        named(u"/settings/workflow-email-templates"_s, u"workflow_email_templates_lib"_s),
        named(u"/settings/workflow-email-templates/form"_s, u"workflow_email_template_form_lib"_s),
        named(u"/settings/sms-templates"_s, u"sms_templates_lib"_s),
        named(u"/settings/sms-templates/form"_s, u"sms_template_form_lib"_s),
        withChildren(named(u"/daily-routes"_s, u"daily_routes_lib"_s),
            { keyedPage(u"detail/:id"_s, u"/daily-routes/detail"_s, u"daily_routes_lib"_s) }),
        always(u"/best-day-route"_s, u"/route-planner"_s),
        named(u"/route-planner"_s, u"route_planner_lib"_s),
        named(u"/settings/payment-methods"_s, u"payment_methods_lib"_s),
        named(u"/settings/payment-gateways"_s, u"payment_gateways_lib"_s),
        named(u"/settings/tax-rates"_s, u"tax_rates_lib"_s),
        named(u"/settings/discount-presets"_s, u"discount_presets_lib"_s),
        named(u"/settings/departments"_s, u"departments_lib"_s),
        named(u"/settings/audit-log"_s, u"audit_log_lib"_s),
        named(u"/settings/trash"_s, u"trash_lib"_s),
        page(u"/projects/quote-versions/:id"_s, u"/projects/quote-versions"_s,
            u"quote_versions_lib"_s),
        named(u"/settings/client-portal"_s, u"client_portal_settings_lib"_s),
        named(u"/settings/chat-widget"_s, u"chat_widget_settings_lib"_s),
        named(u"/settings/lead-sources"_s, u"lead_sources_lib"_s),
        named(u"/settings/account-types"_s, u"account_types_lib"_s),
        named(u"/settings/api"_s, u"api_settings_lib"_s),
        named(u"/settings/webhooks"_s, u"webhooks_settings_lib"_s),
        named(u"/settings/contract-templates"_s, u"contract_templates_lib"_s),
        named(u"/settings/contract-templates/form"_s, u"contract_template_form_lib"_s),
        named(u"/contracts/detail"_s, u"contract_detail_lib"_s),
        named(u"/settings/install-sign-off-templates"_s, u"install_sign_off_templates_lib"_s),
        named(u"/settings/install-sign-off-templates/form"_s,
            u"install_sign_off_template_form_lib"_s),
        named(u"/visualizer-settings"_s, u"visualizer_settings_lib"_s),
        named(u"/quote-widget"_s, u"quote_widget_lib"_s),
        named(u"/client-reviews"_s, u"client_reviews_dashboard_lib"_s),
        named(u"/client-reviews/settings"_s, u"client_reviews_settings_lib"_s),
        named(u"/tasks"_s, u"tasks_lib"_s),
        named(u"/reminders"_s, u"reminders_lib"_s),
        withChildren(named(u"/support-tickets"_s, u"support_tickets_lib"_s),
            { page(u"create"_s, u"/support-tickets/create"_s, u"create_ticket_lib"_s),
                keyedPage(
                    u":id"_s, u"/support-tickets/detail"_s, u"support_ticket_detail_lib"_s) }),
        operatorPage(named(u"/settings/backoffice"_s, u"backoffice_lib"_s), isOperator),
        operatorPage(named(u"/settings/admin-users"_s, u"admin_users_lib"_s), isOperator),
        operatorPage(named(u"/settings/admin-companies"_s, u"admin_companies_lib"_s), isOperator),
        operatorPage(page(u"/settings/admin-company/:companyId"_s, u"/settings/admin-company"_s,
                         u"admin_company_detail_lib"_s),
            isOperator),
    };
}
