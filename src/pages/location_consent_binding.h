#pragma once

namespace state {
class Container;
}

/// Lets the agreement to share the position start and stop the run's location sharing.
void bindLocationConsent(state::Container &container);
