#pragma once

#include "state/providers.h"
#include "state/state.h"

#include <qcoro/qcorotask.h>

/// The feed writes' state: they keep none, a failure reaches the caller.
struct CalendarFeedWritesIdle {
    bool operator==(const CalendarFeedWritesIdle &) const = default;
};

/// Makes, renews and ends the user's feed link. Each throws its failure; the change notice of a
/// write reads the link again, so the page shows what the backend holds, never the reply.
class CalendarFeedWrites final : public state::Notifier<CalendarFeedWritesIdle> {
public:
    CalendarFeedWritesIdle build() override { return {}; }

    /// A first link, or a new one in place of the current.
    QCoro::Task<> renew();
    QCoro::Task<> turnOff();
};

inline const auto calendarFeedWritesProvider = state::notifierProvider<CalendarFeedWrites>();
