/*
 * Gives workspace pages one compile-time constant each, used by route tables, guards and links
 * alike, so a changed path reaches them together. Being constexpr, the constants can also fill
 * other constant tables, such as the legacy detail rows. A path segment that starts with a colon
 * is a parameter, to be filled in before the pattern is a usable address.
 */
#pragma once

#include "core/router/route_id.h"

// The workspace pages that code navigates to. A page nobody navigates to keeps its path in the
// placeholder list alone.
namespace routeids {

inline constexpr RouteId root { u"/", u"" };
// operatorsOnly sends everyone else here, so putting that guard on this page would redirect it to
// itself.
inline constexpr RouteId dashboard { u"/dashboard" };
inline constexpr RouteId messages { u"/messages" };
inline constexpr RouteId chat { u"/chat/:conversationId", u"/chat" };
inline constexpr RouteId settings { u"/settings" };
inline constexpr RouteId adminUsers { u"/settings/admin-users" };
inline constexpr RouteId analytics { u"/analytics" };
inline constexpr RouteId globalSearchResults { u"/global-search-results" };
inline constexpr RouteId tasks { u"/tasks" };
inline constexpr RouteId supportTickets { u"/support-tickets" };

// This path is also the old prefix in resolveLegacyDetailUrl; changing it stops old
// "/projects/<id>" links from being recognised.
inline constexpr RouteId projects { u"/projects" };
// The fixed "detail" segment keeps records apart from siblings such as "/projects/kanban". The
// parameter must stay "id", the name under which resolveLegacyDetailUrl supplies it.
inline constexpr RouteId projectDetail { u"/projects/detail/:id", u"/projects/detail" };
inline constexpr RouteId projectsKanban { u"/projects/kanban" };
inline constexpr RouteId layout { u"/layout" };
inline constexpr RouteId quotes { u"/quotes" };
inline constexpr RouteId quoteDetail { u"/quotes/detail/:id", u"/quotes/detail" };
inline constexpr RouteId invoices { u"/invoices" };
inline constexpr RouteId invoiceDetail { u"/invoices/detail/:id", u"/invoices/detail" };
// Incomplete charge requests are sent here.
inline constexpr RouteId payments { u"/payments" };
inline constexpr RouteId calendar { u"/calendar" };
// Old "/activities/<id>" links are rewritten to this page.
inline constexpr RouteId calendarActivity { u"/calendar/activity/:id", u"/calendar/activity" };
inline constexpr RouteId routePlanner { u"/route-planner" };
inline constexpr RouteId catalog { u"/catalog" };
inline constexpr RouteId csvImport { u"/csv-import" };
inline constexpr RouteId quickbooks { u"/quickbooks" };
inline constexpr RouteId quoteWidget { u"/quote-widget" };
inline constexpr RouteId visualizerSettings { u"/visualizer-settings" };
inline constexpr RouteId clientReviewSettings { u"/client-reviews/settings" };

inline constexpr RouteId companyEdit { u"/company/edit" };
inline constexpr RouteId companySetup { u"/company/setup" };
inline constexpr RouteId companyTeam { u"/company/team" };
// As a pattern this also fits "/company/edit", "/company/setup" and "/company/team", so those
// fixed paths have to win over it for their pages to open.
inline constexpr RouteId companyProfile { u"/company/:id", u"company-profile" };

// The service areas page falls back to this one when no facility was handed over.
inline constexpr RouteId facilitySettings { u"/settings/facilities" };
inline constexpr RouteId activityTypeSettings { u"/settings/activity-types" };
inline constexpr RouteId googleCalendarSettings { u"/settings/google-calendar" };
inline constexpr RouteId calendarSettings { u"/settings/calendar" };
inline constexpr RouteId aiAssistantSettings { u"/settings/ai-assistants" };
inline constexpr RouteId chatWidgetSettings { u"/settings/chat-widget" };
inline constexpr RouteId leadSourceSettings { u"/settings/lead-sources" };
inline constexpr RouteId clientPortalSettings { u"/settings/client-portal" };
inline constexpr RouteId smsSettings { u"/settings/sms" };
inline constexpr RouteId workflowDesigner { u"/settings/kanban-workflow-designer" };
inline constexpr RouteId documentTemplateSettings { u"/settings/document-templates" };
inline constexpr RouteId contractTemplateSettings { u"/settings/contract-templates" };
inline constexpr RouteId webhookSettings { u"/settings/webhooks" };

} // namespace routeids
