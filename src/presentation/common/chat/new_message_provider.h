#pragma once

#include "presentation/common/chat/new_message_notifier.h"

#include "state/providers.h"

inline const auto newMessageProvider
    = state::notifierProvider<NewMessageNotifier>(state::Lifetime::KeepAlive);
