#include "presentation/features/calendar_settings/calendar_feed/calendar_feed_writes_holder.h"

#include "data/datasources/calendar/calendar_feed_datasource_provider.h"

// Kept: no reads(...): the holder's state is nothing read; what its writes change reloads
// through the notices they send.

QCoro::Task<> CalendarFeedWrites::renew()
{
    const auto source = read(calendarFeedDataSourceProvider);
    auto renewing = source->regenerate();
    co_await std::move(renewing);
}

QCoro::Task<> CalendarFeedWrites::turnOff()
{
    const auto source = read(calendarFeedDataSourceProvider);
    auto ending = source->revoke();
    co_await std::move(ending);
}
