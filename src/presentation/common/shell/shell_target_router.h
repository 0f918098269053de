#pragma once

#include <QString>

class QWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace router {
class Router;
}

/// The router that navigation from outside the pages should drive: the active workspace tab's
/// when one is shown, else the router around `context`, else the main router.
router::Router *shellTargetRouter(const QWidget *context, state::Scope &scope);

/// Navigates the shell's target router. Without `push` it replaces the router's stack; with it,
/// the route replaces the top page when that page shows the same path (query ignored) and is
/// pushed otherwise.
void navigateFromShell(
    const QWidget *context, state::Scope &scope, const QString &route, bool push = false);
