#pragma once

#include "core/providers/shared_state_providers.h"
#include "presentation/common/chat/input/chat_input.h"

#include "state/providers.h"

// What a chat's composer records and picks pictures with, timed by the application's clock: the
// system's microphone and file chooser, unless a test puts others in their place.
inline const auto chatInputServicesProvider = state::provider(
    [](state::Ref &ref) { return ChatInput::Services { .clock = ref.watch(appClockProvider) }; },
    state::Lifetime::KeepAlive);
