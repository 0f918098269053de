#include "data/datasources/team/design_time_datasource.h"

#include "core/network/api_client.h"
#include "data/datasources/team/team_api.h"
#include "data/wire/reply_shapes.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

http::Query reportQuery(const DesignTimeReportRange &range)
{
    http::Query query;
    if (range.from)
        query.append({ u"from"_s, *range.from });
    if (range.to)
        query.append({ u"to"_s, *range.to });
    if (range.projectId)
        query.append({ u"project_id"_s, *range.projectId });
    return query;
}

// The project and the user are known from the path and the session, so the body leaves them out.
Json windowBody(const DesignTimeWindow &window)
{
    return { { "seconds", window.seconds }, { "started_at", window.startedAt.toUtc().toIso8601() },
        { "client_session_id", window.clientSessionId } };
}

} // namespace

DesignTimeDataSource::DesignTimeDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<DesignTimeReport> DesignTimeDataSource::report(DesignTimeReportRange range)
{
    auto call = apiCall([this, &range]() -> QCoro::Task<DesignTimeReport> {
        const http::Query query = reportQuery(range);
        auto fetching = _client->get(teamapi::designTimeReport.path(), query);
        const http::Response response = co_await std::move(fetching);
        co_return DesignTimeReport::fromJson(replyshape::dataObject(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<void> DesignTimeDataSource::record(DesignTimeWindow window)
{
    auto call = apiCall([this, &window]() -> QCoro::Task<void> {
        const QString path = teamapi::projectDesignTime.path(window.projectId);
        const Json body = windowBody(window);
        co_await _client->post(path, body);
    });
    co_await std::move(call);
}
