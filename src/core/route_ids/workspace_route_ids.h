/*
 * Spells the workspace's pages once, as compile-time constants that navigation and the redirect
 * share. An id with one argument uses its path as its name too. A page with a parameter takes a
 * second argument, usually the path cut before the parameter; app_redirect.cpp compares that text
 * as a prefix, since a pattern holding `:id` matches no filled-in location. An empty second
 * argument leaves the route unnamed. locationOf fills the parameters in, and pathBelow derives the
 * short path of a nested page. The views point at string literals, so they stay valid for the
 * whole run.
 */
#pragma once

#include "core/route_ids/route_id.h"

// The workspace pages that code navigates to, or that the shell and the redirect name. A page only
// the placeholder list declares has its id in placeholder_route_ids.h.
namespace routeids {

// The redirect sends this path to the home page once, on the first run with a settled session. It
// cannot be the parent in pathBelow: below it, `/dashboard` leaves `dashboard`, which lacks the
// leading slash the assertion asks for.
inline constexpr RouteId root { u"/", u"" };
// The home page of a user with a company, and where operatorGuard sends those who may not see an
// operator page.
inline constexpr RouteId dashboard { u"/dashboard" };
inline constexpr RouteId messages { u"/messages" };
// The value must be given under `conversationId`: with 7 the location is `/chat/7`, while under
// another key the segment stays unfilled.
inline constexpr RouteId chat { u"/chat/:conversationId", u"/chat" };
// As a protected prefix this covers every id below whose path starts with `/settings`, so a new
// settings page needs a sign-in without an entry of its own.
inline constexpr RouteId settings { u"/settings" };
// Also an operator prefix, so being signed in is not enough: the user must be an admin.
inline constexpr RouteId adminUsers { u"/settings/admin-users" };
inline constexpr RouteId analytics { u"/analytics" };
inline constexpr RouteId globalSearchResults { u"/global-search-results" };
inline constexpr RouteId tasks { u"/tasks" };
inline constexpr RouteId supportTickets { u"/support-tickets" };
inline constexpr RouteId supportTicketCreate { u"/support-tickets/create" };
// `/support-tickets/create` fits this pattern too, with `create` as the id, so a router that takes
// the first match must meet the create page first. The name has a `detail` segment that the path
// lacks, so it is no prefix of a real ticket's location.
inline constexpr RouteId supportTicketDetail { u"/support-tickets/:id",
    u"/support-tickets/detail" };
inline constexpr RouteId notifications { u"/notifications" };
inline constexpr RouteId changelog { u"/changelog" };
inline constexpr RouteId reminders { u"/reminders" };
inline constexpr RouteId reviews { u"/reviews" };
inline constexpr RouteId reviewCreate { u"/reviews/create" };

inline constexpr RouteId clients { u"/clients" };
inline constexpr RouteId clientCreate { u"/clients/create" };
// The redirect compares the name, `/clients/edit`, with locations such as `/clients/edit/42`. Keep
// it equal to the path without its last segment, or the comparison stops matching.
inline constexpr RouteId clientEdit { u"/clients/edit/:id", u"/clients/edit" };
inline constexpr RouteId clientDetail { u"/clients/detail/:id", u"/clients/detail" };
// Every file of a client's projects; the query `name` carries the client's name.
inline constexpr RouteId clientFiles { u"/clients/files/:id", u"/clients/files" };
inline constexpr RouteId clientContactImport { u"/clients/contact-import" };
// Below the import page, pathBelow gives `preview`.
inline constexpr RouteId clientContactImportPreview { u"/clients/contact-import/preview" };
inline constexpr RouteId accounts { u"/accounts" };
inline constexpr RouteId accountCreate { u"/accounts/create" };
inline constexpr RouteId accountEdit { u"/accounts/edit/:id", u"/accounts/edit" };
inline constexpr RouteId accountDetail { u"/accounts/detail/:id", u"/accounts/detail" };
inline constexpr RouteId accountGroupContacts { u"/accounts/group-contacts" };

// As a protected prefix this also takes in the job map and the quote versions, which have no entry
// of their own in the redirect's list.
inline constexpr RouteId projects { u"/projects" };
inline constexpr RouteId projectDetail { u"/projects/detail/:id", u"/projects/detail" };
inline constexpr RouteId projectsKanban { u"/projects/kanban" };
// A project's punch list, with its project in the query value `projectId`.
inline constexpr RouteId punchList { u"/punch-list" };
inline constexpr RouteId jobMap { u"/projects/job-map" };
inline constexpr RouteId projectCreate { u"/projects/create" };
inline constexpr RouteId projectEdit { u"/projects/edit/:id", u"/projects/edit" };
// `/project-estimates` does not start with `/projects`, so the redirect's list has to name this
// page separately.
inline constexpr RouteId projectEstimateDetail { u"/project-estimates/detail/:id",
    u"/project-estimates/detail" };
inline constexpr RouteId layout { u"/layout" };
inline constexpr RouteId layout3d { u"/layout/3d" };
inline constexpr RouteId quotes { u"/quotes" };
inline constexpr RouteId quoteCreate { u"/quotes/create" };
inline constexpr RouteId quoteEdit { u"/quotes/edit/:id", u"/quotes/edit" };
inline constexpr RouteId quoteDetail { u"/quotes/detail/:id", u"/quotes/detail" };
inline constexpr RouteId projectQuoteVersions { u"/projects/quote-versions/:id",
    u"/projects/quote-versions" };
inline constexpr RouteId orders { u"/orders" };
// The fulfillment page extends this path, so pathBelow gives `fulfillment` for it and both pages
// share the one `:id` segment.
inline constexpr RouteId orderDetail { u"/orders/detail/:id", u"/orders/detail" };
// The manufacturer order of an order, opened from the order page's card.
inline constexpr RouteId orderFulfillment { u"/orders/detail/:id/fulfillment", u"" };
// Unlike the other detail pages here, this path has no parameter: locationOf returns
// `/contracts/detail` whatever values it is given.
inline constexpr RouteId contractDetail { u"/contracts/detail" };
inline constexpr RouteId invoices { u"/invoices" };
inline constexpr RouteId invoiceCreate { u"/invoices/create" };
inline constexpr RouteId invoiceEdit { u"/invoices/edit/:id", u"/invoices/edit" };
inline constexpr RouteId invoiceDetail { u"/invoices/detail/:id", u"/invoices/detail" };
inline constexpr RouteId payments { u"/payments" };
inline constexpr RouteId paymentCharge { u"/payments/charge" };
// The parameter is `paymentId`, not `id`; a value given under `id` is ignored and the location
// stays `/payments/detail/:paymentId`.
inline constexpr RouteId paymentDetail { u"/payments/detail/:paymentId", u"/payments/detail" };
// Takes an invoice's id, where the payment detail page takes a payment's. As plain text its name
// is also a prefix of `/payments` and `/payment-plan`, so the protected entry for it matches those
// as well.
inline constexpr RouteId payment { u"/payment/:invoiceId", u"/payment" };
inline constexpr RouteId paymentPlan { u"/payment-plan/:invoiceId", u"/payment-plan" };
inline constexpr RouteId quickPayment { u"/quick-payment" };
inline constexpr RouteId commissions { u"/commissions" };
inline constexpr RouteId calendar { u"/calendar" };
inline constexpr RouteId calendarActivity { u"/calendar/activity/:id", u"/calendar/activity" };
// This has one segment more than the activity page, so `/calendar/activity/edit/42` cannot be read
// as an activity whose id is `edit`.
inline constexpr RouteId calendarActivityEdit { u"/calendar/activity/edit/:id",
    u"/calendar/activity/edit" };
inline constexpr RouteId calendarSchedule { u"/calendar/schedule" };
inline constexpr RouteId calendarWorkload { u"/calendar/workload" };
inline constexpr RouteId calendarMap { u"/calendar/map" };
// Not a child of the calendar page, since pathBelow wants a slash right after `/calendar`. The
// redirect compares plain text, so there the prefix `/calendar` does match this path.
inline constexpr RouteId calendarImport { u"/calendar-import" };
inline constexpr RouteId importHistory { u"/import-history" };
inline constexpr RouteId routePlanner { u"/route-planner" };
inline constexpr RouteId bestDayRoute { u"/best-day-route" };
inline constexpr RouteId dailyRoutes { u"/daily-routes" };
inline constexpr RouteId teamMap { u"/team-map" };
inline constexpr RouteId catalog { u"/catalog" };
inline constexpr RouteId catalogQuote { u"/catalog/quote" };
/// The public catalogs a company may switch on, below the catalog page.
inline constexpr RouteId catalogLibrary { u"/catalog/library", u"" };
/// The price-list import of one line, below the catalog page.
inline constexpr RouteId catalogLineImport { u"/catalog/lines/:id/import", u"" };
inline constexpr RouteId csvImport { u"/csv-import" };
// The pages whose paths continue this one can be nested below it: for the mappings page pathBelow
// gives `mappings`.
inline constexpr RouteId quickbooks { u"/quickbooks" };
inline constexpr RouteId quickbooksSyncHistory { u"/quickbooks/sync-history" };
inline constexpr RouteId quickbooksMappings { u"/quickbooks/mappings" };
inline constexpr RouteId quickbooksExportQueue { u"/quickbooks/export-queue" };
inline constexpr RouteId quickbooksSettings { u"/quickbooks/settings" };
inline constexpr RouteId quickbooksTaxMapping { u"/quickbooks/tax-mapping" };
inline constexpr RouteId quickbooksBrowse { u"/quickbooks/browse" };
inline constexpr RouteId quickbooksSyncPreview { u"/quickbooks/sync-preview" };
inline constexpr RouteId quickbooksFinancialDashboard { u"/quickbooks/financial-dashboard" };
inline constexpr RouteId quickbooksPending { u"/integrations/quickbooks/pending" };
inline constexpr RouteId quoteWidget { u"/quote-widget" };
inline constexpr RouteId visualizerSettings { u"/visualizer-settings" };
// `/client-reviews` does not start with `/clients`, so the protected list needs an entry for it.
inline constexpr RouteId clientReviews { u"/client-reviews" };
inline constexpr RouteId clientReviewSettings { u"/client-reviews/settings" };

inline constexpr RouteId companyEdit { u"/company/edit" };
// homeLocation sends a user who has no company yet here instead of to the dashboard.
inline constexpr RouteId companySetup { u"/company/setup" };
inline constexpr RouteId companyTeam { u"/company/team" };
inline constexpr RouteId teamMemberForm { u"/company/team/member-form" };
inline constexpr RouteId teamMembersSchedule { u"/company/team/members-schedule" };
inline constexpr RouteId teamRoles { u"/company/team/roles" };
inline constexpr RouteId teamRoleForm { u"/company/team/roles/form" };
// `/company/edit`, `/company/setup` and `/company/team` fit this pattern too, so a router that
// takes the first match must meet them first. The name is not a path, unlike the other names here,
// so it cannot stand in for a location or a prefix.
inline constexpr RouteId companyProfile { u"/company/:id", u"company-profile" };
inline constexpr RouteId companyFiles { u"/settings/company-files" };

inline constexpr RouteId facilitySettings { u"/settings/facilities" };
inline constexpr RouteId facilityForm { u"/settings/facilities/form" };
inline constexpr RouteId serviceAreas { u"/settings/facilities/service-areas" };
inline constexpr RouteId activityTypeSettings { u"/settings/activity-types" };
inline constexpr RouteId activityColorSettings { u"/settings/activity-colors" };
inline constexpr RouteId googleCalendarSettings { u"/settings/google-calendar" };
// The calendar feed's path begins with the same text but goes on with a hyphen, so it is a sibling
// of this page and not a child.
inline constexpr RouteId calendarSettings { u"/settings/calendar" };
inline constexpr RouteId scheduleTemplates { u"/settings/schedule-templates" };
inline constexpr RouteId workHoursSettings { u"/settings/work-hours" };
inline constexpr RouteId aiAssistantSettings { u"/settings/ai-assistants" };
inline constexpr RouteId chatWidgetSettings { u"/settings/chat-widget" };
inline constexpr RouteId leadSourceSettings { u"/settings/lead-sources" };
inline constexpr RouteId clientPortalSettings { u"/settings/client-portal" };
inline constexpr RouteId smsSettings { u"/settings/sms" };
inline constexpr RouteId workflowDesigner { u"/settings/kanban-workflow-designer" };
inline constexpr RouteId documentTemplateSettings { u"/settings/document-templates" };
inline constexpr RouteId contractTemplateSettings { u"/settings/contract-templates" };
inline constexpr RouteId webhookSettings { u"/settings/webhooks" };
inline constexpr RouteId profileSettings { u"/settings/profile" };
inline constexpr RouteId preferenceSettings { u"/settings/preferences" };
inline constexpr RouteId notificationSettings { u"/settings/notifications" };
// Nested below the notification settings this is `company`, the part that pathBelow leaves.
inline constexpr RouteId companyNotificationSettings { u"/settings/notifications/company" };
inline constexpr RouteId accountTypeSettings { u"/settings/account-types" };
inline constexpr RouteId trash { u"/settings/trash" };
inline constexpr RouteId calendarFeedSettings { u"/settings/calendar-feed" };
inline constexpr RouteId companyCamSettings { u"/settings/companycam" };
inline constexpr RouteId holidayMessageSettings { u"/settings/holiday-messages" };
inline constexpr RouteId quotePdfSettings { u"/settings/quote-pdf" };
// Takes the print template to edit as the navigation's extra value; without one it edits the
// company's settings.
inline constexpr RouteId documentTemplateEditor { u"/settings/document-template-editor" };
inline constexpr RouteId invoiceSettings { u"/settings/invoice" };
inline constexpr RouteId emailTemplateSettings { u"/settings/email-template" };
inline constexpr RouteId documentNumberingSettings { u"/settings/document-numbering" };
inline constexpr RouteId moduleSettings { u"/settings/modules" };
inline constexpr RouteId workflowEmailTemplates { u"/settings/workflow-email-templates" };
// The path must go on starting with that of the template list: pathBelow asserts it, and leaves
// `form`.
inline constexpr RouteId workflowEmailTemplateForm { u"/settings/workflow-email-templates/form" };
inline constexpr RouteId smsTemplates { u"/settings/sms-templates" };
inline constexpr RouteId smsTemplateForm { u"/settings/sms-templates/form" };
inline constexpr RouteId paymentGatewaySettings { u"/settings/payment-gateways" };
inline constexpr RouteId taxRateSettings { u"/settings/tax-rates" };
inline constexpr RouteId discountPresetSettings { u"/settings/discount-presets" };
inline constexpr RouteId departmentSettings { u"/settings/departments" };
inline constexpr RouteId paymentMethodSettings { u"/settings/payment-methods" };
inline constexpr RouteId apiSettings { u"/settings/api" };
inline constexpr RouteId contractTemplateForm { u"/settings/contract-templates/form" };
inline constexpr RouteId installSignOffTemplates { u"/settings/install-sign-off-templates" };
inline constexpr RouteId installSignOffTemplateForm {
    u"/settings/install-sign-off-templates/form"
};
inline constexpr RouteId auditLog { u"/settings/audit-log" };
inline constexpr RouteId backoffice { u"/settings/backoffice" };
// `/settings/admin-companies` does not start with `/settings/admin-company`, so the operator list
// needs both this id and the next.
inline constexpr RouteId adminCompanies { u"/settings/admin-companies" };
// The operator list uses the name, which matches `/settings/admin-company/5`. With the pattern in
// its place no real location would match, and the page would lose its admin check.
inline constexpr RouteId adminCompany { u"/settings/admin-company/:companyId",
    u"/settings/admin-company" };

} // namespace routeids
