#pragma once

#include <QMetaObject>

class ApiMutationEvents;
class BackendReachability;

namespace state {
class Container;
}

/// From now on each change notice of `events` tells `container` which resources the write
/// changed, so that the holders reading them refresh (the watched ones) or go stale (the others).
/// The link ends with `events`, or when the returned connection is broken: whoever may let
/// `container` go first breaks it then.
QMetaObject::Connection refreshResourcesOnChange(
    ApiMutationEvents &events, state::Container &container);

/// From now on, each time the backend answers again after requests found none, every read of
/// `container` that failed meanwhile is made again, so that no page goes on saying the server
/// does not answer. The link ends as the one above.
QMetaObject::Connection readAgainOnReturn(
    BackendReachability &reachability, state::Container &container);
