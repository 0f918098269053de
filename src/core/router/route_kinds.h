#pragma once

#include "core/route_ids/route_id.h"

#include "router/route.h"

#include <vector>

// The kinds of entries the route tables are made of. A page's entry carries the builder of its
// screen, so no page can be declared without one.
namespace routes {

/// A page with the router's own page key.
router::Route page(QString path, QString name, router::PageBuilder builder);
/// The page `id` names, at its full path.
router::Route page(RouteId id, router::PageBuilder builder);
/// A page whose name is its own path.
router::Route named(QString path, router::PageBuilder builder);
/// A page keyed by its location (and its query, with `withQuery`): each record is a page of
/// its own.
router::Route keyedPage(
    QString path, QString name, router::PageBuilder builder, bool withQuery = false);
/// The page `id` names, keyed by its location.
router::Route keyedPage(RouteId id, router::PageBuilder builder, bool withQuery = false);
/// Only sends the user to `target`.
router::Route alias(QString path, QString target);
/// Only sends the user from `from` to the page `target`.
router::Route alias(RouteId from, RouteId target);
/// Only redirects, computing the target from the navigation.
router::Route redirecting(QString path, QString name, router::Redirect redirect);
/// Only redirects from `id`, computing the target from the navigation.
router::Route redirecting(RouteId id, router::Redirect redirect);
/// The page shows only when `guard` lets it.
router::Route guarded(router::Route route, router::Redirect guard);
/// A list page with its nested pages.
router::Route withChildren(router::Route route, std::vector<router::Route> children);

} // namespace routes
