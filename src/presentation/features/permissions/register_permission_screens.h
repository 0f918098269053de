#pragma once

namespace state {
class Container;
}

/// Puts the location and notification prompts in the screen registry, each built over
/// `container` (which must outlive the router's pages). Run once at start-up, before the first
/// navigation.
void registerPermissionScreens(state::Container &container);
