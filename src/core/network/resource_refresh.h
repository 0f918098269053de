#pragma once

class ApiMutationEvents;

namespace state {
class Container;
}

/// From now on each change notice of `events` tells `container` which resources the write
/// changed, so that the holders reading them refresh (the watched ones) or go stale (the others).
/// The link ends with `events`.
void refreshResourcesOnChange(ApiMutationEvents &events, state::Container &container);
