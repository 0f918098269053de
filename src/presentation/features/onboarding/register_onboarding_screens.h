#pragma once

namespace state {
class Container;
}

/// Puts the onboarding tour in the screen registry, built over `container` (which must outlive
/// the router's pages). Run once at start-up, before the first navigation.
void registerOnboardingScreens(state::Container &container);
