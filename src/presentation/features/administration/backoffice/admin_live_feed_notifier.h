#pragma once

#include "core/utils/time/date_time.h"
#include "data/models/administration/admin_live_feed.h"

#include "state/state.h"

#include <QList>
#include <QSet>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class ClockTimer;

/// What the feed remembers between polls: the events shown, newest first, the ids already
/// seen, and the moment of the newest event, which the next poll asks to start from.
struct LiveFeedMemory {
    QList<AdminLiveFeedEvent> events;
    QSet<QString> seenIds;
    std::optional<DateTime> newest;

    /// The memory of a whole feed: its events, their ids and its first event's moment.
    static LiveFeedMemory of(const QList<AdminLiveFeedEvent> &events);
    /// The poll's `after`: the newest moment in ISO 8601, or none.
    [[nodiscard]] std::optional<QString> cursor() const;
    /// Puts the events not seen yet in front of the known ones, keeping at most the 100 newest
    /// once something was added.
    void merge(const QList<AdminLiveFeedEvent> &polled);
};

/// The operators' live feed: read when the back office opens, then asked every 10 s for what
/// came after the newest event shown. A failed poll changes nothing; the next one asks again.
class AdminLiveFeedNotifier final : public state::AsyncNotifier<AdminLiveFeed>,
                                    public std::enable_shared_from_this<AdminLiveFeedNotifier> {
public:
    AdminLiveFeedNotifier();
    ~AdminLiveFeedNotifier() override;

    QCoro::Task<AdminLiveFeed> build() override;
    /// Reads the whole feed again, with the loader, and starts the poll over.
    QCoro::Task<> refresh();

    [[nodiscard]] const LiveFeedMemory &memory() const { return _memory; }

private:
    void startPolling();
    QCoro::Task<> poll();

    std::unique_ptr<ClockTimer> _pollTimer;
    LiveFeedMemory _memory;
};

inline const auto adminLiveFeedProvider = state::asyncNotifierProvider<AdminLiveFeedNotifier>();
