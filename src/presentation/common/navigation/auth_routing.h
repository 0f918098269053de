#pragma once

#include "core/router/route_query.h"
#include "data/models/identity/auth_response.h"

#include <QString>

#include <optional>

class QWidget;

/// Where a session with this user belongs when nothing else is asked for.
QString sessionHome(const std::optional<AuthUser> &user);

/// The first-run page with the destination the user asked for carried along as its `redirect`
/// query, so the page can go on there; the bare page when the destination is the home anyway.
QString carryRedirect(const QString &page, const QString &destination, const QString &home);

/// Replaces the location of the router that shows the widget; nothing when none does.
void goFrom(const QWidget *page, const QString &location);
