#pragma once

#include "core/route_ids/route_id.h"

// The pages outside the workspace that the redirect and several features send the user to.
namespace routeids {

inline constexpr RouteId splash { u"/splash" };
inline constexpr RouteId login { u"/auth/login" };
inline constexpr RouteId signUp { u"/register" };
inline constexpr RouteId completeName { u"/complete-name" };
inline constexpr RouteId userType { u"/user-type" };
inline constexpr RouteId initialPreferences { u"/initial-preferences" };
inline constexpr RouteId emailVerification { u"/email-verification" };
inline constexpr RouteId locationPermission { u"/location-permission" };
inline constexpr RouteId notificationPermission { u"/notification-permission" };
inline constexpr RouteId invite { u"/invite/:token", u"/invite" };
inline constexpr RouteId googleCalendarCallback { u"/gcal-callback" };

// Paths that only send the user on: old addresses and other ways of writing a page's path.
inline constexpr RouteId oldLogin { u"/login", u"" };
inline constexpr RouteId oldSignUp { u"/signup", u"" };
inline constexpr RouteId oldSignUpHyphenated { u"/sign-up", u"" };
inline constexpr RouteId oldRegister { u"/auth/register", u"" };
inline constexpr RouteId oldCompany { u"/company", u"" };
inline constexpr RouteId oldTeam { u"/team", u"" };
inline constexpr RouteId oldCatalogManage { u"/catalog/manage", u"" };
inline constexpr RouteId oldFacilities { u"/facilities", u"" };
inline constexpr RouteId oldReports { u"/reports", u"" };
inline constexpr RouteId oldIntegrations { u"/integrations", u"" };
inline constexpr RouteId oldSettingsIntegrations { u"/settings/integrations", u"" };
inline constexpr RouteId oldClientReviewSettings { u"/settings/client-reviews", u"" };
inline constexpr RouteId oldProjectLayout { u"/projects/:projectId/layout", u"" };

} // namespace routeids
