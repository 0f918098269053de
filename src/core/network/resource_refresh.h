#pragma once

#include <QMetaObject>

class ApiMutationEvents;

namespace state {
class Container;
}

/// From now on each change notice of `events` tells `container` which resources the write
/// changed, so that the holders reading them refresh (the watched ones) or go stale (the others).
/// The link ends with `events`, or when the returned connection is broken: whoever may let
/// `container` go first breaks it then.
QMetaObject::Connection refreshResourcesOnChange(
    ApiMutationEvents &events, state::Container &container);
