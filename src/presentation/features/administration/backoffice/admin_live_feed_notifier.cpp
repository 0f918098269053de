#include "presentation/features/administration/backoffice/admin_live_feed_notifier.h"

#include "core/providers/shared_state_providers.h"
#include "core/utils/time/clock_timer.h"
#include "data/datasources/administration/admin_datasource_provider.h"

#include <chrono>

namespace {

constexpr std::chrono::seconds kLiveFeedPoll { 10 };
constexpr qsizetype kLiveFeedKept = 100;

} // namespace

LiveFeedMemory LiveFeedMemory::of(const QList<AdminLiveFeedEvent> &events)
{
    LiveFeedMemory memory { .events = events };
    for (const AdminLiveFeedEvent &event : events)
        memory.seenIds.insert(event.id);
    // The backend lists the newest first: the first event is taken as the newest.
    if (!events.isEmpty())
        memory.newest = events.first().createdAt;
    return memory;
}

std::optional<QString> LiveFeedMemory::cursor() const
{
    if (!newest)
        return std::nullopt;
    return newest->toIso8601();
}

void LiveFeedMemory::merge(const QList<AdminLiveFeedEvent> &polled)
{
    QList<AdminLiveFeedEvent> fresh;
    for (const AdminLiveFeedEvent &event : polled) {
        // Overlapping replies may carry one event twice; it enters once.
        if (seenIds.contains(event.id))
            continue;
        seenIds.insert(event.id);
        fresh.append(event);
    }
    if (fresh.isEmpty())
        return;
    QList<AdminLiveFeedEvent> next = std::move(fresh);
    next.append(events);
    if (next.size() > kLiveFeedKept)
        next.resize(kLiveFeedKept);
    events = std::move(next);
    newest = events.first().createdAt;
}

AdminLiveFeedNotifier::AdminLiveFeedNotifier() = default;
AdminLiveFeedNotifier::~AdminLiveFeedNotifier() = default;

QCoro::Task<AdminLiveFeed> AdminLiveFeedNotifier::build()
{
    // Kept: no reads(...). The feed is what happens on the whole service; the poll brings it.
    onDispose([this] { _pollTimer.reset(); });
    const auto datasource = read(adminDataSourceProvider);
    AdminLiveFeed feed = co_await datasource->getLiveFeed();
    _memory = LiveFeedMemory::of(feed.events);
    startPolling();
    co_return feed;
}

QCoro::Task<> AdminLiveFeedNotifier::refresh()
{
    const auto self = shared_from_this();
    setState(state().asLoading());
    const auto datasource = read(adminDataSourceProvider);
    try {
        AdminLiveFeed feed = co_await datasource->getLiveFeed();
        if (!mounted())
            co_return;
        _memory = LiveFeedMemory::of(feed.events);
        startPolling();
        setData(std::move(feed));
    } catch (...) {
        // The known events, their ids and the cursor stay: the poll that goes on shows the feed
        // again without putting the events shown in front a second time.
        setError(std::current_exception());
    }
}

void AdminLiveFeedNotifier::startPolling()
{
    if (!_pollTimer) {
        _pollTimer = std::make_unique<ClockTimer>(read(appClockProvider));
        QObject::connect(_pollTimer.get(), &ClockTimer::timeout, _pollTimer.get(), [this] {
            // Each tick asks on its own: a slow reply does not hold the next one back.
            _pollTimer->start(kLiveFeedPoll);
            poll();
        });
    }
    _pollTimer->start(kLiveFeedPoll);
}

QCoro::Task<> AdminLiveFeedNotifier::poll()
{
    const auto self = shared_from_this();
    if (!mounted())
        co_return;
    try {
        const auto datasource = read(adminDataSourceProvider);
        auto fetching = datasource->getLiveFeed(_memory.cursor());
        AdminLiveFeed reply = co_await std::move(fetching);
        if (!mounted())
            co_return;
        _memory.merge(reply.events);
        reply.events = _memory.events;
        setData(std::move(reply));
    } catch (...) {
        // A failed poll changes nothing: the next tick asks again from the same moment.
        co_return;
    }
}
