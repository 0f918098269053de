#pragma once

namespace state {
class Container;
}

/// Gives the project's kitchen card the layout screens' pieces it opens.
void bindKitchenCard(state::Container &container);
