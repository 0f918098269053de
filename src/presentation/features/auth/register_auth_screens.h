#pragma once

namespace state {
class Container;
}

/// Puts the sign-in and first-run pages in the screen registry, each built over `container`
/// (which must outlive the router's pages). Run once at start-up, before the first navigation.
void registerAuthScreens(state::Container &container);
