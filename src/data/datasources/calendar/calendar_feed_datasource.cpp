/*
 * Reads, ends and renews the user's calendar feed link, with GET, DELETE and POST on one path.
 * Each request runs in a lambda handed to apiCall, and the public method awaits the task it gives
 * back. The two methods that answer a link share parse, so both read the reply the same way.
 */
#include "data/datasources/calendar/calendar_feed_datasource.h"

#include "core/network/api_client.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/calendar/calendar_api.h"
#include "data/wire/reply_shapes.h"

CalendarFeedDataSource::CalendarFeedDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<CalendarFeedLink> CalendarFeedDataSource::get()
{
    auto call = apiCall([this]() -> QCoro::Task<CalendarFeedLink> {
        auto fetching = _client->get(calendarapi::calendarFeed.path());
        const http::Response response = co_await std::move(fetching);
        co_return parse(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<> CalendarFeedDataSource::revoke()
{
    auto call = apiCall([this]() -> QCoro::Task<> {
        // The reply's body is dropped, so the caller learns only that the request ended without an
        // exception.
        auto deleting = _client->deleteRequest(calendarapi::calendarFeed.path());
        co_await std::move(deleting);
    });
    co_await std::move(call);
}

QCoro::Task<CalendarFeedLink> CalendarFeedDataSource::regenerate()
{
    auto call = apiCall([this]() -> QCoro::Task<CalendarFeedLink> {
        auto posting = _client->post(calendarapi::calendarFeed.path());
        const http::Response response = co_await std::move(posting);
        co_return parse(response.data);
    });
    co_return co_await std::move(call);
}

CalendarFeedLink CalendarFeedDataSource::parse(const Json &body)
{
    const Json &data = replyshape::dataObject(body);
    // The two addresses are read independently, so a link can hold one without the other.
    return CalendarFeedLink {
        .url = jsonio::readOptionalString(data, "url"),
        .webcalUrl = jsonio::readOptionalString(data, "webcal_url"),
    };
}
