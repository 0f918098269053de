#pragma once

#include "core/router/route_id.h"

// The workspace pages that code navigates to. A page nobody navigates to keeps its path in the
// placeholder list alone.
namespace routeids {

inline constexpr RouteId root { u"/", u"" };
inline constexpr RouteId dashboard { u"/dashboard", u"/dashboard" };
inline constexpr RouteId messages { u"/messages", u"/messages" };
inline constexpr RouteId chat { u"/chat/:conversationId", u"/chat" };
inline constexpr RouteId settings { u"/settings", u"/settings" };
inline constexpr RouteId analytics { u"/analytics", u"/analytics" };
inline constexpr RouteId globalSearchResults { u"/global-search-results",
    u"/global-search-results" };
inline constexpr RouteId tasks { u"/tasks", u"/tasks" };
inline constexpr RouteId supportTickets { u"/support-tickets", u"/support-tickets" };

inline constexpr RouteId projects { u"/projects", u"/projects" };
inline constexpr RouteId projectDetail { u"/projects/detail/:id", u"/projects/detail" };
inline constexpr RouteId projectsKanban { u"/projects/kanban", u"/projects/kanban" };
inline constexpr RouteId layout { u"/layout", u"/layout" };
inline constexpr RouteId quotes { u"/quotes", u"/quotes" };
inline constexpr RouteId quoteDetail { u"/quotes/detail/:id", u"/quotes/detail" };
inline constexpr RouteId invoices { u"/invoices", u"/invoices" };
inline constexpr RouteId invoiceDetail { u"/invoices/detail/:id", u"/invoices/detail" };
inline constexpr RouteId payments { u"/payments", u"/payments" };
inline constexpr RouteId calendar { u"/calendar", u"/calendar" };
inline constexpr RouteId calendarActivity { u"/calendar/activity/:id", u"/calendar/activity" };
inline constexpr RouteId routePlanner { u"/route-planner", u"/route-planner" };
inline constexpr RouteId catalog { u"/catalog", u"/catalog" };
inline constexpr RouteId csvImport { u"/csv-import", u"/csv-import" };
inline constexpr RouteId quickbooks { u"/quickbooks", u"/quickbooks" };
inline constexpr RouteId quoteWidget { u"/quote-widget", u"/quote-widget" };
inline constexpr RouteId visualizerSettings { u"/visualizer-settings", u"/visualizer-settings" };
inline constexpr RouteId clientReviewSettings { u"/client-reviews/settings",
    u"/client-reviews/settings" };

inline constexpr RouteId companyEdit { u"/company/edit", u"/company/edit" };
inline constexpr RouteId companySetup { u"/company/setup", u"/company/setup" };
inline constexpr RouteId companyTeam { u"/company/team", u"/company/team" };
inline constexpr RouteId companyProfile { u"/company/:id", u"company-profile" };

inline constexpr RouteId facilitySettings { u"/settings/facilities", u"/settings/facilities" };
inline constexpr RouteId activityTypeSettings { u"/settings/activity-types",
    u"/settings/activity-types" };
inline constexpr RouteId googleCalendarSettings { u"/settings/google-calendar",
    u"/settings/google-calendar" };
inline constexpr RouteId calendarSettings { u"/settings/calendar", u"/settings/calendar" };
inline constexpr RouteId aiAssistantSettings { u"/settings/ai-assistants",
    u"/settings/ai-assistants" };
inline constexpr RouteId chatWidgetSettings { u"/settings/chat-widget", u"/settings/chat-widget" };
inline constexpr RouteId leadSourceSettings { u"/settings/lead-sources",
    u"/settings/lead-sources" };
inline constexpr RouteId clientPortalSettings { u"/settings/client-portal",
    u"/settings/client-portal" };
inline constexpr RouteId smsSettings { u"/settings/sms", u"/settings/sms" };
inline constexpr RouteId workflowDesigner { u"/settings/kanban-workflow-designer",
    u"/settings/kanban-workflow-designer" };
inline constexpr RouteId documentTemplateSettings { u"/settings/document-templates",
    u"/settings/document-templates" };
inline constexpr RouteId contractTemplateSettings { u"/settings/contract-templates",
    u"/settings/contract-templates" };
inline constexpr RouteId webhookSettings { u"/settings/webhooks", u"/settings/webhooks" };

} // namespace routeids
