#pragma once

#include "data/models/administration/admin_user.h"

class QWidget;

namespace state {
class Container;
}

/// How an operator starts acting as another user, from the back office and from the list of
/// users alike: asks first, naming the user; then opens the user's session at the backend,
/// switches to it keeping the operator's own, remembers the user among the recent ones, makes
/// every user-scoped holder load again and replaces the location with the dashboard. Any
/// failure (refused, no session, no token, a session that would not start) shows
/// "Failed to impersonate user" on `page` and leaves the operator's session as it was.
void impersonateAfterConfirming(QWidget *page, state::Container &scope, const AdminUser &user);

/// The same without the question, for a caller that already asked.
void impersonate(QWidget *page, state::Container &scope, const AdminUser &user);
