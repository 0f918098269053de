#pragma once

#include "router/route.h"

#include <vector>

// The kinds of entries the route tables are made of. A screen is found in the screen registry
// by the route's name (or, for the few unnamed routes, by its full path pattern); a non-empty
// `part` makes the screen load on first use.
namespace routes {

/// A page with the router's own page key.
router::Route page(QString path, QString name, QString part = {});
/// A page whose name is its own path.
router::Route named(QString path, QString part);
/// A nested page without a name, found in the registry by its full path pattern.
router::Route unnamedPage(QString path, QString fullPattern, QString part);
/// A page keyed by its location (and its query, with `withQuery`): each record is a page of
/// its own.
router::Route keyedPage(QString path, QString name, QString part, bool withQuery = false);
/// Only sends the user to `target`.
router::Route alias(QString path, QString target);
/// Only redirects, computing the target from the navigation.
router::Route redirecting(QString path, QString name, router::Redirect redirect);
/// The page shows only when `guard` lets it.
router::Route guarded(router::Route route, router::Redirect guard);
/// A list page with its nested pages.
router::Route withChildren(router::Route route, std::vector<router::Route> children);

} // namespace routes
