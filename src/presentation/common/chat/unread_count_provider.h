#pragma once

#include "state/providers.h"

#include <qcoro/qcorotask.h>

/// The signed-in user's unread chat messages; 0 while nobody is signed in. A user whose role
/// may not read messages gets a refusal from the backend, which the badge counts as 0.
QCoro::Task<qint64> fetchUnreadChatCount(state::Ref &ref);
inline const auto unreadCountProvider = state::futureProvider(fetchUnreadChatCount);
