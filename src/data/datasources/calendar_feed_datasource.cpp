/*
 * Reads, revokes and regenerates the calendar feed link through one path, where the HTTP method
 * alone tells the three apart: GET, DELETE and POST. Requests run inside apiCall, and the two that
 * give a link share one parser.
 */
#include "data/datasources/calendar_feed_datasource.h"

#include "core/network/api_client.h"
#include "core/utils/json_io.h"
#include "data/datasources/reply_reading.h"

using namespace Qt::StringLiterals;

CalendarFeedDataSource::CalendarFeedDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<CalendarFeedLink> CalendarFeedDataSource::get()
{
    co_return co_await apiCall([this]() -> QCoro::Task<CalendarFeedLink> {
        const http::Response response = co_await _client->get(u"/calendar-feed"_s);
        co_return parse(response.data);
    });
}

QCoro::Task<> CalendarFeedDataSource::revoke()
{
    co_await apiCall(
        [this]() -> QCoro::Task<> { co_await _client->deleteRequest(u"/calendar-feed"_s); });
}

QCoro::Task<CalendarFeedLink> CalendarFeedDataSource::regenerate()
{
    co_return co_await apiCall([this]() -> QCoro::Task<CalendarFeedLink> {
        const http::Response response = co_await _client->post(u"/calendar-feed"_s);
        co_return parse(response.data);
    });
}

// Looks inside the reply's data object, not at its top level. Both addresses are read as optional,
// so callers must handle a link that lacks either.
CalendarFeedLink CalendarFeedDataSource::parse(const Json &body)
{
    const Json &data = replyreading::dataObject(body);
    return CalendarFeedLink {
        .url = jsonio::readOptionalString(data, "url"),
        .webcalUrl = jsonio::readOptionalString(data, "webcal_url"),
    };
}
