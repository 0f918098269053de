#include "core/router/app_redirect.h"

#include "core/router/entry_route_ids.h"
#include "core/router/last_signed_out_email.h"
#include "core/router/route_names.h"
#include "core/router/workspace_route_ids.h"

#include <QUrl>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr std::array<QStringView, 95> kProtectedPrefixes {
    u"/messages",
    u"/chat",
    u"/dashboard",
    u"/settings",
    u"/analytics",
    u"/company/edit",
    u"/company/setup",
    u"/reviews/create",
    u"/settings/profile",
    u"/settings/preferences",
    u"/notifications",
    u"/settings/notifications",
    u"/accounts",
    u"/accounts/create",
    u"/accounts/edit",
    u"/accounts/detail",
    u"/settings/account-types",
    u"/clients",
    u"/clients/create",
    u"/clients/edit",
    u"/clients/detail",
    u"/projects",
    u"/projects/kanban",
    u"/projects/create",
    u"/projects/edit",
    u"/projects/detail",
    u"/layout",
    u"/layout/3d",
    u"/quotes",
    u"/quotes/create",
    u"/quotes/edit",
    u"/quotes/detail",
    u"/project-estimates/detail",
    u"/settings/trash",
    u"/csv-import",
    u"/calendar-import",
    u"/import-history",
    u"/calendar",
    u"/orders",
    u"/invoices",
    u"/invoices/create",
    u"/invoices/edit",
    u"/invoices/detail",
    u"/payments",
    u"/payment",
    u"/payment-plan",
    u"/quickbooks",
    u"/quickbooks/sync-history",
    u"/quickbooks/mappings",
    u"/quickbooks/export-queue",
    u"/quickbooks/settings",
    u"/quickbooks/tax-mapping",
    u"/quickbooks/browse",
    u"/quickbooks/sync-preview",
    u"/quickbooks/financial-dashboard",
    u"/settings/calendar",
    u"/settings/activity-colors",
    u"/settings/activity-types",
    u"/settings/google-calendar",
    u"/settings/calendar-feed",
    u"/settings/ai-assistants",
    u"/settings/companycam",
    u"/settings/holiday-messages",
    u"/settings/quote-pdf",
    u"/settings/invoice",
    u"/settings/email-template",
    u"/settings/sms",
    u"/settings/document-numbering",
    u"/settings/modules",
    u"/settings/facilities",
    u"/settings/workflow-email-templates",
    u"/settings/workflow-email-templates/form",
    u"/settings/sms-templates",
    u"/settings/sms-templates/form",
    u"/settings/payment-gateways",
    u"/settings/tax-rates",
    u"/settings/discount-presets",
    u"/settings/client-portal",
    u"/settings/api",
    u"/settings/webhooks",
    u"/settings/contract-templates",
    u"/settings/contract-templates/form",
    u"/contracts/detail",
    u"/settings/install-sign-off-templates",
    u"/settings/install-sign-off-templates/form",
    u"/quote-widget",
    u"/client-reviews",
    u"/client-reviews/settings",
    u"/global-search-results",
    u"/company/team",
    u"/company/team/member-form",
    u"/company/team/members-schedule",
    u"/company/team/roles",
    u"/company/team/roles/form",
    u"/team-map",
};

constexpr std::array<QStringView, 4> kOperatorPrefixes {
    u"/settings/backoffice",
    u"/settings/admin-users",
    u"/settings/admin-companies",
    u"/settings/admin-company/",
};

constexpr std::array<QStringView, 8> kAuthAndOnboarding {
    routeids::login.path,
    routeids::signUp.path,
    u"/auth/register",
    routeids::userType.path,
    routeids::completeName.path,
    routeids::initialPreferences.path,
    routeids::locationPermission.path,
    routeids::notificationPermission.path,
};

const QString kLocationGate = locationOf(routeids::locationPermission);
const QString kNotificationGate = locationOf(routeids::notificationPermission);

bool startsWithAny(const QString &location, const auto &prefixes)
{
    return std::any_of(prefixes.begin(), prefixes.end(),
        [&](QStringView prefix) { return location.startsWith(prefix); });
}

bool isAuthOrOnboarding(const QString &location)
{
    return std::find(kAuthAndOnboarding.begin(), kAuthAndOnboarding.end(), location)
        != kAuthAndOnboarding.end();
}

QString customSchemeTarget(const QUrl &uri)
{
    QString target = u"/"_s + uri.host(QUrl::FullyEncoded);
    const QString path = uri.path(QUrl::FullyEncoded);
    if (!path.isEmpty() && path != u"/"_s)
        target += path;
    target.replace(u"//"_s, u"/"_s);
    if (target.size() > 1 && target.endsWith(u'/'))
        target.chop(1);
    const QString query = uri.query(QUrl::FullyEncoded);
    if (!query.isEmpty())
        target += u'?' + query;
    return target;
}

bool onboardingPending(const RouterSession &session)
{
    return session.needsName || session.needsUserType || session.needsSettingsConfirmation;
}

bool mayPrompt(const RouterSession &session, const RouterPermissions &permissions)
{
    return session.status == AuthStatus::authenticated && !onboardingPending(session)
        && !permissions.isLoading && !permissions.firstLaunch;
}

bool locationGateOpen(const RouterPermissions &permissions)
{
    return !permissions.firstLaunch && !permissions.locationPermissionAsked
        && !permissions.hasLocationPermission;
}

bool notificationGateOpen(const RouterPermissions &permissions)
{
    return !permissions.firstLaunch && !permissions.notificationPermissionAsked
        && !permissions.hasNotificationPermission;
}

std::optional<QString> afterSignIn(const QUrl &uri, const RouterSession &session,
    const QString &home, LastSignedOutEmail &lastSignedOut)
{
    const QueryParameters query = queryParametersOf(uri);
    const auto redirect = queryValue(query, u"redirect"_s);
    if (!redirect || redirect->isEmpty())
        return std::nullopt;
    const auto previous = lastSignedOut.take();
    if (previous && previous != session.email)
        return home;
    return destinationFromLoginQuery(query, home);
}

std::optional<QString> onboardingStep(const RouterSession &session, const QString &location)
{
    if (session.status != AuthStatus::authenticated)
        return std::nullopt;
    if (session.needsName && location != routeids::completeName.path)
        return locationOf(routeids::completeName);
    if (session.needsUserType && location != routeids::userType.path
        && location != routeids::completeName.path)
        return locationOf(routeids::userType);
    if (session.needsSettingsConfirmation && !session.needsUserType && !session.needsName
        && location != routeids::initialPreferences.path)
        return locationOf(routeids::initialPreferences);
    return std::nullopt;
}

std::optional<QString> permissionGate(const QUrl &uri, const QString &location,
    const RouterSession &session, const RouterPermissions &permissions)
{
    if (!mayPrompt(session, permissions) || isAuthOrOnboarding(location))
        return std::nullopt;
    if (locationGateOpen(permissions))
        return permissionGateLocation(kLocationGate, uri);
    if (notificationGateOpen(permissions) && !session.isDemoAccount)
        return permissionGateLocation(kNotificationGate, uri);
    return std::nullopt;
}

// A signed-in user on a sign-in, registration, prompt or finished onboarding page.
std::optional<QString> leaveEntryPage(const QUrl &uri, const QString &location,
    const RouterSession &session, const RouterPermissions &permissions,
    LastSignedOutEmail &lastSignedOut)
{
    const bool signedIn = session.status == AuthStatus::authenticated;
    if (!signedIn || session.needsName || session.needsUserType || !isAuthOrOnboarding(location)
        || (location == routeids::initialPreferences.path && session.needsSettingsConfirmation))
        return std::nullopt;
    if (location == kLocationGate && locationGateOpen(permissions))
        return std::nullopt;
    if (location == kNotificationGate && notificationGateOpen(permissions))
        return std::nullopt;
    const QString home = homeLocation(session);
    if (location == kLocationGate || location == kNotificationGate) {
        if (const auto next = queryValue(queryParametersOf(uri), u"next"_s))
            return permissionNextOr(home, next);
    }
    if (const auto destination = afterSignIn(uri, session, home, lastSignedOut))
        return destination;
    return home;
}

} // namespace

QString homeLocation(const RouterSession &session)
{
    if (!session.hasUser)
        return locationOf(routeids::login);
    if (!session.hasCompany)
        return locationOf(routeids::companySetup);
    return locationOf(routeids::dashboard);
}

bool isProtectedLocation(const QString &location)
{
    return startsWithAny(location, kProtectedPrefixes);
}

bool isOperatorLocation(const QString &location)
{
    return startsWithAny(location, kOperatorPrefixes);
}

std::optional<QString> operatorGuard(const RouterSession &session, const QString &location)
{
    if (!isOperatorLocation(location))
        return std::nullopt;
    if (session.status == AuthStatus::authenticated && session.isAdmin)
        return std::nullopt;
    return locationOf(routeids::dashboard);
}

std::optional<QString> appRedirect(const QUrl &uri, const QString &location,
    const RouterSession &session, const RouterPermissions &permissions, bool &initialRedirectDone,
    LastSignedOutEmail &lastSignedOut)
{
    if (uri.scheme() == u"torvanel"_s)
        return customSchemeTarget(uri);

    QString requested = uri.path(QUrl::FullyEncoded);
    const QString query = uri.query(QUrl::FullyEncoded);
    if (!query.isEmpty())
        requested += u'?' + query;
    if (const QString rewritten = RouteNames::resolveLegacyDetailUrl(requested);
        rewritten != requested)
        return rewritten;

    if (session.status == AuthStatus::initial || session.status == AuthStatus::loading)
        return std::nullopt;

    if (location == routeids::splash.path
        || (location == routeids::root.path && !initialRedirectDone)) {
        initialRedirectDone = true;
        return homeLocation(session);
    }

    if (const auto step = onboardingStep(session, location))
        return step;
    if (session.status != AuthStatus::authenticated && isProtectedLocation(location))
        return loginLocationFor(uri.toString(QUrl::FullyEncoded));
    if (const auto guarded = operatorGuard(session, location))
        return guarded;
    if (const auto gate = permissionGate(uri, location, session, permissions))
        return gate;
    return leaveEntryPage(uri, location, session, permissions, lastSignedOut);
}
