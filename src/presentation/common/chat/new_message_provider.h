#pragma once

#include "presentation/common/chat/new_message_notifier.h"

#include "state/providers.h"

/// One for the whole session: the banner host watches it from the first frame.
inline const auto newMessageProvider
    = state::notifierProvider<NewMessageNotifier>(state::Lifetime::KeepAlive);
