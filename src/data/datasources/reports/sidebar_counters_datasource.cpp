/*
 * Fetches the sidebar counters with a single GET and hands back the reply's JSON as it came,
 * without checking its shape or catching failures.
 */
#include "data/datasources/reports/sidebar_counters_datasource.h"

#include "data/datasources/reports/reports_api.h"

#include "http/client.h"

#include <nlohmann/json.hpp>

SidebarCountersDataSource::SidebarCountersDataSource(std::shared_ptr<http::Client> client)
    : _client(std::move(client))
{ }

QCoro::Task<nlohmann::ordered_json> SidebarCountersDataSource::getCounters()
{
    auto fetching = _client->get(reportsapi::dashboardSidebarCounters.path());
    const http::Response response = co_await std::move(fetching);
    co_return response.data;
}
