/*
 * Lists the sign-in and first-run routes and tells the router how to build the screen of each. The
 * builders run later, when a page is opened, and take what the screen needs from the route: path
 * parameters, query parameters or nothing. All of them share one container pointer, and the two
 * callback routes share one builder.
 */
#include "presentation/features/auth/auth_routes.h"

#include "core/route_ids/entry_route_ids.h"
#include "core/router/route_kinds.h"
#include "core/router/route_query.h"
#include "presentation/common/sign_in/sign_in_routes.h"
#include "presentation/features/auth/auth_route_ids.h"
#include "presentation/features/auth/screens/complete_name_screen.h"
#include "presentation/features/auth/screens/email_verification_screen.h"
#include "presentation/features/auth/screens/email_verification_timing_provider.h"
#include "presentation/features/auth/screens/initial_preferences_screen.h"
#include "presentation/features/auth/screens/oauth_callback_screen.h"
#include "presentation/features/auth/screens/register_screen.h"
#include "presentation/features/auth/screens/reset_password_screen.h"
#include "presentation/features/auth/screens/select_user_type_screen.h"

using namespace Qt::StringLiterals;
using routes::keyedPage;
using routes::page;

namespace {

// Picks the callback's values out of the query by name. Impersonation needs the exact value 1:
// "impersonate=1" gives true, while "impersonate=true" or no such parameter gives false.
OAuthCallbackArguments callbackArguments(const QueryParameters &query)
{
    return {
        .token = queryValue(query, u"token"_s),
        .userId = queryValue(query, u"user_id"_s),
        .name = queryValue(query, u"name"_s),
        .error = queryValue(query, u"error"_s),
        .redirect = queryValue(query, u"redirect"_s),
        .impersonate = queryValue(query, u"impersonate"_s) == u"1"_s,
    };
}

// The pointer is captured by value because the returned builder runs long after this function has
// ended.
router::PageBuilder oauthCallback(state::Container *scope)
{
    return [scope](const router::RouteState &state) {
        return new OAuthCallbackScreen(*scope, callbackArguments(queryParametersOf(state.uri)));
    };
}

} // namespace

std::vector<router::Route> authRoutes(state::Container &container)
{
    state::Container *scope = &container;
    return {
        loginRoute(container),
        page(routeids::signUp,
            [scope](const router::RouteState &) { return new RegisterScreen(*scope); }),
        keyedPage(routeids::resetPassword,
            [scope](const router::RouteState &state) {
                // The token is part of the path and the email part of the query:
                // /reset-password/abc?email=x gives token "abc" and email "x".
                return new ResetPasswordScreen(*scope, state.pathParameters.value(u"token"_s),
                    queryValue(queryParametersOf(state.uri), u"email"_s));
            }),
        page(routeids::completeName,
            [scope](const router::RouteState &state) {
                return new CompleteNameScreen(*scope, queryParametersOf(state.uri));
            }),
        page(routeids::userType,
            [scope](const router::RouteState &state) {
                return new SelectUserTypeScreen(*scope, queryParametersOf(state.uri));
            }),
        page(routeids::initialPreferences,
            [scope](const router::RouteState &) { return new InitialPreferencesScreen(*scope); }),
        page(routeids::emailVerification,
            [scope](const router::RouteState &) {
                // The timing is read once, when the page is built; a later change of the provider
                // does not reach an open screen.
                return new EmailVerificationScreen(
                    *scope, scope->read(emailVerificationTimingProvider));
            }),
        page(routeids::authCallback, oauthCallback(scope)),
        page(routeids::socialCallback, oauthCallback(scope)),
    };
}
