/*
 * Runs appRedirect() over tables of navigations and compares the location it returns, or an empty
 * result when the navigation may proceed. A row combines an address with a session, permission
 * answers, the first-start flag and the email remembered from the last sign-out; the address is
 * first matched against the application's real route table. Separate tests at the end call the
 * function repeatedly with the same flag and email, because it can change both for later
 * navigations.
 */
#include "core/router/app_redirect.h"

#include "core/storage/last_signed_out_email.h"
#include "pages/app_route_table.h"

#include "router/matcher.h"
#include "state/container.h"
#include "support/printers.h"

#include <QUrl>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

const RouterSession kLoading { .status = AuthStatus::loading };
const RouterSession kInitial { .status = AuthStatus::initial };
const RouterSession kSignedOut { .status = AuthStatus::unauthenticated };
const RouterSession kFailed { .status = AuthStatus::error };
const RouterSession kNoCompany {
    .status = AuthStatus::authenticated, .hasUser = true, .email = u"new@shop.example"_s
};
const RouterSession kMember { .status = AuthStatus::authenticated,
    .hasUser = true,
    .email = u"b@shop.example"_s,
    .hasCompany = true };
const RouterSession kOperator { .status = AuthStatus::authenticated,
    .hasUser = true,
    .email = u"ops@shop.example"_s,
    .hasCompany = true,
    .isAdmin = true };
const RouterSession kDemo { .status = AuthStatus::authenticated,
    .hasUser = true,
    .email = u"demo+1@shop.example"_s,
    .hasCompany = true,
    .isDemoAccount = true };

// Starts from a full member, so open onboarding steps are all that sets such a session apart; the
// flags combine to show which step comes first.
RouterSession needing(bool name, bool userType, bool settings)
{
    RouterSession session = kMember;
    session.needsName = name;
    session.needsUserType = userType;
    session.needsSettingsConfirmation = settings;
    return session;
}

const RouterPermissions kAnswered {
    .isLoading = false, .locationPermissionAsked = true, .notificationPermissionAsked = true
};
const RouterPermissions kStillLoading { .isLoading = true };
const RouterPermissions kFirstLaunch { .isLoading = false, .firstLaunch = true };
const RouterPermissions kLocationNeverAsked { .isLoading = false,
    .notificationPermissionAsked = true };
// The location question is not marked as asked here either, but the permission is held, which is
// enough to skip its prompt.
const RouterPermissions kLocationGranted {
    .isLoading = false, .notificationPermissionAsked = true, .hasLocationPermission = true
};
const RouterPermissions kNotificationNeverAsked { .isLoading = false,
    .locationPermissionAsked = true };

struct RedirectCase {
    const char *name;
    const char *uri;
    RouterSession session;
    RouterPermissions permissions;
    std::optional<const char *> expected; // empty: the navigation proceeds
    // True by default, so a row describes a router that has already started; rows for the first
    // start pass false.
    bool initialRedirectDone = true;
    std::optional<QString> lastSignedOutEmail = std::nullopt;
};

// The redirect sees the location the route table matched, as the router hands it over.
QString matchedLocationOf(const QUrl &uri)
{
    state::Container container; // the table's screens are never built here
    const std::vector<router::Route> table = buildAppRoutes(container, {});
    const auto match = router::matchLocation(table, uri.path());
    // An address the table does not match falls back to its own path. For a custom-scheme link
    // that path lacks the first segment, since QUrl takes it as the host: with projects/detail/12/
    // after the scheme it is /detail/12/.
    return match ? match->levels.back().matchedLocation : uri.path();
}

class AppRedirect : public testing::TestWithParam<RedirectCase> { };

TEST_P(AppRedirect, SendsTheUserWhereTheSessionBelongs)
{
    const RedirectCase &c = GetParam();
    LastSignedOutEmail lastSignedOut;
    lastSignedOut.set(c.lastSignedOutEmail);
    const QUrl uri(QString::fromUtf8(c.uri));
    // The function may set the flag and clear the email, so each row works on copies of its own
    // and leaves nothing behind for the next.
    bool initialRedirectDone = c.initialRedirectDone;
    const auto next = appRedirect(
        uri, matchedLocationOf(uri), c.session, c.permissions, initialRedirectDone, lastSignedOut);
    if (c.expected)
        EXPECT_EQ(next, std::optional(QString::fromUtf8(*c.expected)));
    else
        EXPECT_EQ(next, std::nullopt);
}

// On /splash an undecided session waits, while a decided one moves on. The root address is
// redirected so only before the first start; later it is left alone, even signed out. A protected
// address goes encoded into the redirect parameter, with utm_source kept outside it:
// /projects/detail/42?tab=files&utm_source=x gives
// redirect=%2Fprojects%2Fdetail%2F42%3Ftab%3Dfiles followed by &utm_source=x. /settingsX is held
// back as well, so protection does not end at a segment boundary.
INSTANTIATE_TEST_SUITE_P(SessionStates, AppRedirect,
    testing::Values(
        RedirectCase { "splashWhileLoading", "/splash", kLoading, kAnswered, std::nullopt, false },
        RedirectCase { "splashWhileInitial", "/splash", kInitial, kAnswered, std::nullopt, false },
        RedirectCase { "splashSignedOut", "/splash", kSignedOut, kAnswered, "/auth/login", false },
        RedirectCase {
            "splashWithoutCompany", "/splash", kNoCompany, kAnswered, "/company/setup", false },
        RedirectCase { "splashWithCompany", "/splash", kMember, kAnswered, "/dashboard", false },
        RedirectCase { "rootBeforeFirstStart", "/", kSignedOut, kAnswered, "/auth/login", false },
        RedirectCase { "rootAfterFirstStart", "/", kMember, kAnswered, std::nullopt },
        RedirectCase { "rootSignedOutLeftToTheTable", "/", kSignedOut, kAnswered, std::nullopt },
        RedirectCase { "protectedSignedOut", "/projects/detail/42?tab=files&utm_source=x",
            kSignedOut, kAnswered,
            "/auth/login?redirect=%2Fprojects%2Fdetail%2F42%3Ftab%3Dfiles&utm_source=x" },
        RedirectCase { "protectedAfterSessionError", "/dashboard", kFailed, kAnswered,
            "/auth/login?redirect=%2Fdashboard" },
        RedirectCase { "prefixTestProtectsSettingsX", "/settingsX", kSignedOut, kAnswered,
            "/auth/login?redirect=%2FsettingsX" },
        RedirectCase {
            "catalogOpenWithoutSession", "/catalog", kSignedOut, kAnswered, std::nullopt },
        RedirectCase { "companyProfileOpenWithoutSession", "/company/77", kSignedOut, kAnswered,
            std::nullopt },
        RedirectCase { "signInPageSignedOut", "/auth/login", kSignedOut, kAnswered, std::nullopt },
        RedirectCase { "signedInOnSignInPage", "/auth/login", kMember, kAnswered, "/dashboard" },
        RedirectCase { "signedInWithoutCompanyOnRegistration", "/register", kNoCompany, kAnswered,
            "/company/setup" }),
    [](const auto &info) { return std::string(info.param.name); });

// The steps have a fixed order: name, user type, settings. With all three open /dashboard leads to
// /complete-name, and with the name given to /user-type. A session already on its step stays, or
// the redirect would loop, and /complete-name is left alone even when only the user type is
// missing. With no step open the settings step leads to the dashboard. The last row leaves the
// location question open too: onboarding goes before the prompt.
INSTANTIATE_TEST_SUITE_P(OnboardingSteps, AppRedirect,
    testing::Values(RedirectCase { "nameFirst", "/dashboard", needing(true, true, true), kAnswered,
                        "/complete-name" },
        RedirectCase {
            "onNameStep", "/complete-name", needing(true, true, false), kAnswered, std::nullopt },
        RedirectCase {
            "userTypeNext", "/dashboard", needing(false, true, true), kAnswered, "/user-type" },
        RedirectCase { "userTypeLeavesNameStepAlone", "/complete-name", needing(false, true, false),
            kAnswered, std::nullopt },
        RedirectCase { "settingsLast", "/calendar", needing(false, false, true), kAnswered,
            "/initial-preferences" },
        RedirectCase { "onSettingsStep", "/initial-preferences", needing(false, false, true),
            kAnswered, std::nullopt },
        RedirectCase {
            "finishedSettingsStep", "/initial-preferences", kMember, kAnswered, "/dashboard" },
        RedirectCase { "noGateWhileOnboarding", "/calendar", needing(false, false, true),
            kLocationNeverAsked, "/initial-preferences" }),
    [](const auto &info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(PermissionPrompts, AppRedirect,
    testing::Values(RedirectCase { "locationGateCarriesNext", "/projects/detail/7?tab=files",
                        kMember, kLocationNeverAsked,
                        "/location-permission?next=%2Fprojects%2Fdetail%2F7%3Ftab%3Dfiles" },
        RedirectCase { "locationGateFromRootWithoutNext", "/", kMember, kLocationNeverAsked,
            "/location-permission" },
        RedirectCase { "noGateInFirstLaunchRun", "/calendar", kMember, kFirstLaunch, std::nullopt },
        RedirectCase {
            "noGateWhilePermissionsLoad", "/calendar", kMember, kStillLoading, std::nullopt },
        RedirectCase {
            "noLocationGateWhenGranted", "/calendar", kMember, kLocationGranted, std::nullopt },
        RedirectCase { "notificationGate", "/calendar", kMember, kNotificationNeverAsked,
            "/notification-permission?next=%2Fcalendar" },
        RedirectCase { "noNotificationGateForDemo", "/calendar", kDemo, kNotificationNeverAsked,
            std::nullopt },
        RedirectCase {
            "noGateOnSignInPages", "/register", kSignedOut, kLocationNeverAsked, std::nullopt },
        RedirectCase { "gateStaysWhileUnanswered", "/location-permission?next=%2Fcalendar", kMember,
            kLocationNeverAsked, std::nullopt },
        RedirectCase { "answeredGateContinuesToNext", "/location-permission?next=%2Fcalendar",
            kMember, kAnswered, "/calendar" },
        RedirectCase { "answeredGateRefusesProtocolRelativeNext",
            "/location-permission?next=%2F%2Fx", kMember, kAnswered, "/dashboard" },
        RedirectCase { "answeredGateRefusesSchemeNext",
            "/notification-permission?next=%2Fx%3A%2F%2Fevil.example", kMember, kAnswered,
            "/dashboard" },
        RedirectCase { "answeredGateWithoutNextGoesHome", "/notification-permission", kMember,
            kAnswered, "/dashboard" }),
    [](const auto &info) { return std::string(info.param.name); });

// After sign-in the redirect parameter is followed, and a utm_source beside it is joined on again
// with &, since the decoded target already has a query. A remembered email that differs from the
// member's turns this off and leads to the dashboard. Targets leading out of the application are
// refused in several spellings, among them %2F%5C, a slash and a backslash. /auth/login?x=1 is
// refused too, as it would send a signed-in user back to the sign-in page.
INSTANTIATE_TEST_SUITE_P(AfterSignIn, AppRedirect,
    testing::Values(RedirectCase { "honoursRedirect",
                        "/auth/login?redirect=%2Fprojects%2Fdetail%2F42%3Ftab%3Dfiles&utm_source=x",
                        kMember, kAnswered, "/projects/detail/42?tab=files&utm_source=x" },
        RedirectCase { "sameUserAsLastSignedOut", "/auth/login?redirect=%2Fcalendar", kMember,
            kAnswered, "/calendar", true, u"b@shop.example"_s },
        RedirectCase { "differentUserGoesHome", "/auth/login?redirect=%2Fcalendar", kMember,
            kAnswered, "/dashboard", true, u"a@shop.example"_s },
        RedirectCase { "refusesProtocolRelative", "/auth/login?redirect=%2F%2Fevil.example",
            kMember, kAnswered, "/dashboard" },
        RedirectCase { "refusesScheme", "/auth/login?redirect=https%3A%2F%2Fevil.example", kMember,
            kAnswered, "/dashboard" },
        RedirectCase { "refusesBackslash", "/auth/login?redirect=%2F%5Cevil.example", kMember,
            kAnswered, "/dashboard" },
        RedirectCase {
            "refusesBlank", "/auth/login?redirect=+++", kMember, kAnswered, "/dashboard" },
        RedirectCase { "refusesSignInPage", "/auth/login?redirect=%2Fauth%2Flogin%3Fx%3D1", kMember,
            kAnswered, "/dashboard" },
        RedirectCase {
            "emptyRedirectIgnored", "/auth/login?redirect=", kMember, kAnswered, "/dashboard" }),
    [](const auto &info) { return std::string(info.param.name); });

// In a custom-scheme link the host is the first path segment and has to be put back in front: host
// projects and path /detail/12/ become /projects/detail/12, with the trailing slash dropped and
// the query kept. Doubled slashes collapse. Short addresses with a number get their full form,
// which need not be a detail path: /activities/77 becomes /calendar/activity/77. Both kinds of
// rewrite also happen while the session is still loading, ahead of any decision about the user.
INSTANTIATE_TEST_SUITE_P(LinkRewrites, AppRedirect,
    testing::Values(RedirectCase { "customSchemeHost", "torvanel://dashboard", kMember, kAnswered,
                        "/dashboard" },
        RedirectCase { "customSchemePathAndQuery", "torvanel://projects/detail/12/?tab=quotes",
            kMember, kAnswered, "/projects/detail/12?tab=quotes" },
        RedirectCase { "customSchemeDoubleSlashes", "torvanel://projects//detail//12", kMember,
            kAnswered, "/projects/detail/12" },
        RedirectCase { "customSchemeBeforeSessionKnown", "torvanel://calendar", kLoading, kAnswered,
            "/calendar" },
        RedirectCase {
            "legacyProject", "/projects/123", kMember, kAnswered, "/projects/detail/123" },
        RedirectCase { "legacyInvoiceKeepsQuery", "/invoices/9?x=1", kMember, kAnswered,
            "/invoices/detail/9?x=1" },
        RedirectCase { "legacyBeforeSessionKnown", "/activities/77", kLoading, kAnswered,
            "/calendar/activity/77" },
        RedirectCase { "notAnIdIsNotRewritten", "/quotes/ABC", kMember, kAnswered, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

// A member without the operator flag goes to the dashboard from each of these pages, the detail
// page with its id included. Signed out, the page first leads to sign-in with the address kept,
// because the user must be known before the page can be refused. The last row guards against
// closing everything under /settings/.
INSTANTIATE_TEST_SUITE_P(OperatorPages, AppRedirect,
    testing::Values(
        RedirectCase { "memberToUsers", "/settings/admin-users", kMember, kAnswered, "/dashboard" },
        RedirectCase {
            "memberToCompanies", "/settings/admin-companies", kMember, kAnswered, "/dashboard" },
        RedirectCase { "memberToCompanyDetail", "/settings/admin-company/5", kMember, kAnswered,
            "/dashboard" },
        RedirectCase {
            "memberToBackoffice", "/settings/backoffice", kMember, kAnswered, "/dashboard" },
        RedirectCase { "signedOutSignsInFirst", "/settings/admin-users", kSignedOut, kAnswered,
            "/auth/login?redirect=%2Fsettings%2Fadmin-users" },
        RedirectCase {
            "operatorReachesUsers", "/settings/admin-users", kOperator, kAnswered, std::nullopt },
        RedirectCase { "operatorReachesCompanyDetail", "/settings/admin-company/5", kOperator,
            kAnswered, std::nullopt },
        RedirectCase { "memberKeepsOrdinarySettings", "/settings/audit-log", kMember, kAnswered,
            std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(AppRedirectFlags, FirstFreshStartIsRememberedByTheRouter)
{
    bool initialRedirectDone = false;
    LastSignedOutEmail lastSignedOut;
    EXPECT_EQ(
        appRedirect(QUrl(u"/"_s), u"/"_s, kMember, kAnswered, initialRedirectDone, lastSignedOut),
        std::optional(u"/dashboard"_s));
    // The call itself changes the flag, so a caller has to pass the same variable each time. A
    // fresh false would send a member to the dashboard on each visit to the root.
    EXPECT_TRUE(initialRedirectDone);
    EXPECT_EQ(
        appRedirect(QUrl(u"/"_s), u"/"_s, kMember, kAnswered, initialRedirectDone, lastSignedOut),
        std::nullopt);
}

TEST(AppRedirectFlags, RememberedEmailIsConsumedOnce)
{
    LastSignedOutEmail lastSignedOut;
    lastSignedOut.set(u"a@shop.example"_s);
    const QUrl signIn(u"/auth/login?redirect=%2Fcalendar"_s);
    bool done = true;
    EXPECT_EQ(appRedirect(signIn, u"/auth/login"_s, kMember, kAnswered, done, lastSignedOut),
        std::optional(u"/dashboard"_s));
    // Comparing the email also uses it up. The first call refuses /calendar for the different
    // user; the second, with nothing remembered, follows it.
    EXPECT_EQ(lastSignedOut.value(), std::nullopt);
    EXPECT_EQ(appRedirect(signIn, u"/auth/login"_s, kMember, kAnswered, done, lastSignedOut),
        std::optional(u"/calendar"_s));
}

TEST(AppRedirectFlags, RememberedEmailSurvivesNavigationWithoutRedirectQuery)
{
    LastSignedOutEmail lastSignedOut;
    lastSignedOut.set(u"a@shop.example"_s);
    bool done = true;
    // Neither address has a redirect parameter, so the email stays for a later sign-in that does
    // carry one. Clearing it here would let that sign-in open a page another user had left.
    appRedirect(QUrl(u"/auth/login"_s), u"/auth/login"_s, kMember, kAnswered, done, lastSignedOut);
    appRedirect(QUrl(u"/calendar"_s), u"/calendar"_s, kMember, kAnswered, done, lastSignedOut);
    EXPECT_EQ(lastSignedOut.value(), std::optional(u"a@shop.example"_s));
}

} // namespace
