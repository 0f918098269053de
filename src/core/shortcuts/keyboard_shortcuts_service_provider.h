#pragma once

#include "core/shortcuts/keyboard_shortcuts_service.h"

#include "state/providers.h"

inline const auto keyboardShortcutsProvider = state::provider(
    [](state::Ref &) { return KeyboardShortcutsService(); }, state::Lifetime::KeepAlive);
