#pragma once

namespace state {
class Container;
}

/// Gives the support sidebar the support screens' panel.
void bindSupportPanel(state::Container &container);
