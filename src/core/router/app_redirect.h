#pragma once

#include "core/router/router_session.h"

#include <QString>

#include <optional>

class LastSignedOutEmail;
class QUrl;

/// Where a session belongs when nothing else decides: sign-in without a user, the company
/// setup without a company, else the dashboard.
QString homeLocation(const RouterSession &session);

/// Whether the location needs a signed-in user.
bool isProtectedLocation(const QString &location);

/// Whether the location is one of the operators' pages.
bool isOperatorLocation(const QString &location);

/// The operators' pages are for signed-in operators only: others go to the dashboard.
std::optional<QString> operatorGuard(const RouterSession &session, const QString &location);

/// The redirect run before every navigation: gives the location to go to instead, or nothing.
/// `initialRedirectDone` is the router's own flag, set by the first fresh-start redirect; a sign-in
/// takes `lastSignedOut`.
std::optional<QString> appRedirect(const QUrl &uri, const QString &location,
    const RouterSession &session, const RouterPermissions &permissions, bool &initialRedirectDone,
    LastSignedOutEmail &lastSignedOut);
