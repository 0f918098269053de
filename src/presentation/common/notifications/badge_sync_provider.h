#pragma once

#include "state/async_value.h"
#include "state/providers.h"

/// The number on the application's icon: unread chat messages plus unread notifications, each
/// counted as 0 while it has no value.
int badgeTotal(const state::AsyncValue<qint64> &chats, const state::AsyncValue<int> &notifications);

/// Keeps the icon's badge equal to `badgeTotal` of the current counts; the root view watches it
/// for the life of the application.
int syncBadge(state::Ref &ref);
inline const auto badgeSyncProvider = state::provider(syncBadge);
