/*
 * Decides for a requested URL whether the router must go elsewhere: a returned location is the
 * redirect, and no value means stay. appRedirect runs its checks in a fixed order and the first to
 * yield a location wins: custom scheme, legacy links, first entry, onboarding, sign-in, operator
 * pages, permission prompts and, last, leaving an entry page. The checks are arranged so that the
 * page they send to does not trigger them again, which would be an endless loop. What outlives a
 * call belongs to the caller: the first-entry flag and the remembered email of the last sign-out.
 */
#include "core/router/app_redirect.h"

#include "core/route_ids/entry_route_ids.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_names.h"
#include "core/storage/last_signed_out_email.h"

#include <QUrl>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// Pages with a parameter are listed by name, because their path holds a `:id` that no location
// contains. The array size must equal the number of entries: a larger one fills the rest with
// empty views, and since every text starts with an empty one, every location would then count as
// protected.
constexpr std::array<QStringView, 95> kProtectedPrefixes {
    routeids::messages.path,
    routeids::chat.name,
    routeids::dashboard.path,
    routeids::settings.path,
    routeids::analytics.path,
    routeids::companyEdit.path,
    routeids::companySetup.path,
    routeids::reviewCreate.path,
    routeids::profileSettings.path,
    routeids::preferenceSettings.path,
    routeids::notifications.path,
    routeids::notificationSettings.path,
    routeids::accounts.path,
    routeids::accountCreate.path,
    routeids::accountEdit.name,
    routeids::accountDetail.name,
    routeids::accountTypeSettings.path,
    routeids::clients.path,
    routeids::clientCreate.path,
    routeids::clientEdit.name,
    routeids::clientDetail.name,
    routeids::projects.path,
    routeids::projectsKanban.path,
    routeids::projectCreate.path,
    routeids::projectEdit.name,
    routeids::projectDetail.name,
    routeids::layout.path,
    routeids::layout3d.path,
    routeids::quotes.path,
    routeids::quoteCreate.path,
    routeids::quoteEdit.name,
    routeids::quoteDetail.name,
    routeids::projectEstimateDetail.name,
    routeids::trash.path,
    routeids::csvImport.path,
    routeids::calendarImport.path,
    routeids::importHistory.path,
    routeids::calendar.path,
    routeids::orders.path,
    routeids::invoices.path,
    routeids::invoiceCreate.path,
    routeids::invoiceEdit.name,
    routeids::invoiceDetail.name,
    routeids::payments.path,
    routeids::payment.name,
    routeids::paymentPlan.name,
    routeids::quickbooks.path,
    routeids::quickbooksSyncHistory.path,
    routeids::quickbooksMappings.path,
    routeids::quickbooksExportQueue.path,
    routeids::quickbooksSettings.path,
    routeids::quickbooksTaxMapping.path,
    routeids::quickbooksBrowse.path,
    routeids::quickbooksSyncPreview.path,
    routeids::quickbooksFinancialDashboard.path,
    routeids::calendarSettings.path,
    routeids::activityColorSettings.path,
    routeids::activityTypeSettings.path,
    routeids::googleCalendarSettings.path,
    routeids::calendarFeedSettings.path,
    routeids::aiAssistantSettings.path,
    routeids::companyCamSettings.path,
    routeids::holidayMessageSettings.path,
    routeids::quotePdfSettings.path,
    routeids::invoiceSettings.path,
    routeids::emailTemplateSettings.path,
    routeids::smsSettings.path,
    routeids::documentNumberingSettings.path,
    routeids::moduleSettings.path,
    routeids::facilitySettings.path,
    routeids::workflowEmailTemplates.path,
    routeids::workflowEmailTemplateForm.path,
    routeids::smsTemplates.path,
    routeids::smsTemplateForm.path,
    routeids::paymentGatewaySettings.path,
    routeids::taxRateSettings.path,
    routeids::discountPresetSettings.path,
    routeids::clientPortalSettings.path,
    routeids::apiSettings.path,
    routeids::webhookSettings.path,
    routeids::contractTemplateSettings.path,
    routeids::contractTemplateForm.path,
    routeids::contractDetail.path,
    routeids::installSignOffTemplates.path,
    routeids::installSignOffTemplateForm.path,
    routeids::quoteWidget.path,
    routeids::clientReviews.path,
    routeids::clientReviewSettings.path,
    routeids::globalSearchResults.path,
    routeids::companyTeam.path,
    routeids::teamMemberForm.path,
    routeids::teamMembersSchedule.path,
    routeids::teamRoles.path,
    routeids::teamRoleForm.path,
    routeids::teamMap.path,
};

// These paths also start with `/settings`, so a signed-out user is sent to sign in before
// operatorGuard is asked. The size must fit the entries here too.
constexpr std::array<QStringView, 4> kOperatorPrefixes {
    routeids::backoffice.path,
    routeids::adminUsers.path,
    routeids::adminCompanies.path,
    routeids::adminCompany.name,
};

// Compared whole, not as prefixes. A signed-in user with nothing left to do on one of these is
// moved on by leaveEntryPage, and permissionGate leaves them alone, so a prompt is never put in
// front of a prompt.
constexpr std::array<QStringView, 8> kAuthAndOnboarding {
    routeids::login.path,
    routeids::signUp.path,
    routeids::oldRegister.path,
    routeids::userType.path,
    routeids::completeName.path,
    routeids::initialPreferences.path,
    routeids::locationPermission.path,
    routeids::notificationPermission.path,
};

// Both are built during static initialisation, which is possible because the route ids are
// constants and need no initialisation of their own first.
const QString kLocationGate = locationOf(routeids::locationPermission);
const QString kNotificationGate = locationOf(routeids::notificationPermission);

// A plain text comparison that knows nothing of segments: `/calendar` matches `/calendar/map` and
// `/calendar-import` alike.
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
    // The host is the first segment of the page's path: host `quotes` with path `/detail/42/` and
    // query `a=1` becomes `/quotes/detail/42?a=1`.
    QString target = u"/"_s + uri.host(QUrl::FullyEncoded);
    const QString path = uri.path(QUrl::FullyEncoded);
    if (!path.isEmpty() && path != u"/"_s)
        target += path;
    // With an empty host the path's own slash follows the one added above. This runs before the
    // query is appended, so slashes inside a query value are left alone.
    target.replace(u"//"_s, u"/"_s);
    // The size check keeps a bare `/` from becoming an empty location.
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

// Prompts wait until the permissions are loaded and onboarding is done, so they do not compete
// with onboardingStep for the user.
bool mayPrompt(const RouterSession &session, const RouterPermissions &permissions)
{
    return session.status == AuthStatus::authenticated && !onboardingPending(session)
        && !permissions.isLoading && !permissions.firstLaunch;
}

// Open while the user has neither been asked nor given the permission. First launch is tested here
// as well as in mayPrompt because leaveEntryPage calls this without mayPrompt.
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
    // Returns before the remembered email is taken, so a sign-in without a `redirect` value does
    // not use it up.
    const auto redirect = queryValue(query, u"redirect"_s);
    if (!redirect || redirect->isEmpty())
        return std::nullopt;
    // The wanted page belonged to whoever signed out last. If another user signs in, they go to
    // their own home; with no remembered email the wanted page is followed.
    const auto previous = lastSignedOut.take();
    if (previous && previous != session.email)
        return home;
    return destinationFromLoginQuery(query, home);
}

// Asks for the name first, then the user type, then the settings, and does nothing for a user who
// is not signed in.
std::optional<QString> onboardingStep(const RouterSession &session, const QString &location)
{
    if (session.status != AuthStatus::authenticated)
        return std::nullopt;
    if (session.needsName && location != routeids::completeName.path)
        return locationOf(routeids::completeName);
    // The name page is exempt because both needs can be set at once: it would send the user to the
    // type page, and the check above would send them straight back.
    if (session.needsUserType && location != routeids::userType.path
        && location != routeids::completeName.path)
        return locationOf(routeids::userType);
    // Waits for the other two needs to clear; otherwise this step and the earlier ones would send
    // the user back and forth.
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
    // One prompt at a time, location first; the notification prompt gets its turn once the
    // location gate has closed. The current URL goes along so that the user can get back to it.
    if (locationGateOpen(permissions))
        return permissionGateLocation(kLocationGate, uri);
    // Demo accounts are spared the notification prompt, but not the location one.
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
    // The user stays on a prompt while its gate is open. Once the permission is granted or has
    // been asked for, the gate closes and the code below moves them on.
    if (location == kLocationGate && locationGateOpen(permissions))
        return std::nullopt;
    if (location == kNotificationGate && notificationGateOpen(permissions))
        return std::nullopt;
    const QString home = homeLocation(session);
    if (location == kLocationGate || location == kNotificationGate) {
        // A prompt's `next` value comes before any `redirect` value; without it the user is
        // treated like one on any other entry page.
        if (const auto next = queryValue(queryParametersOf(uri), u"next"_s))
            return permissionNextOr(home, next);
    }
    if (const auto destination = afterSignIn(uri, session, home, lastSignedOut))
        return destination;
    return home;
}

} // namespace

// Also the fallback wherever no better destination is known. The user is tested before the
// company, so a signed-out visitor gets the login page and not company setup.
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

// Gives no value both for pages that are not operator pages and for a signed-in admin; anyone else
// goes to the dashboard, which is no operator page itself.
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
    // Only a changed address is returned, since returning the same one would redirect to itself.
    // This comes before the session checks, so old links are rewritten for signed-out users too.
    if (const QString rewritten = RouteNames::resolveLegacyDetailUrl(requested);
        rewritten != requested)
        return rewritten;

    // Until the session is settled nobody is moved, because a user whose session is still loading
    // would look signed out and be sent to the login page.
    if (session.status == AuthStatus::initial || session.status == AuthStatus::loading)
        return std::nullopt;

    // The splash page always leads on, while `/` does so only until the flag is set. The flag is
    // set here, after the wait above, so a run with a loading session does not use it up.
    if (location == routeids::splash.path
        || (location == routeids::root.path && !initialRedirectDone)) {
        initialRedirectDone = true;
        return homeLocation(session);
    }

    if (const auto step = onboardingStep(session, location))
        return step;
    // The whole encoded URL goes along, query included, so that sign-in can lead back to the same
    // page.
    if (session.status != AuthStatus::authenticated && isProtectedLocation(location))
        return loginLocationFor(uri.toString(QUrl::FullyEncoded));
    if (const auto guarded = operatorGuard(session, location))
        return guarded;
    if (const auto gate = permissionGate(uri, location, session, permissions))
        return gate;
    // Must stay last: it can take the remembered email, which an earlier redirect would otherwise
    // waste.
    return leaveEntryPage(uri, location, session, permissions, lastSignedOut);
}
