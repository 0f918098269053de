#pragma once

#include "presentation/common/projects/kanban_card/kanban_card_preferences.h"

namespace state {
class Container;
}

/// What project cards look like now: the user's field placement and the company's field styles
/// once loaded, the money rules, and each project's order marks. Anything not loaded yet leaves
/// its default.
KanbanCardPreferences readKanbanCardPreferences(state::Container &scope);
