/*
 * Fetches the kanban stages with one GET inside apiCall, takes the list from the reply's data and
 * converts each element through KanbanStage::fromJson, so the caller receives finished records,
 * not JSON.
 */
#include "data/datasources/kanban_stages_list_datasource.h"

#include "core/network/api_client.h"
#include "data/datasources/reply_members.h"

using namespace Qt::StringLiterals;

KanbanStagesListDataSource::KanbanStagesListDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<QList<KanbanStage>> KanbanStagesListDataSource::getStages()
{
    co_return co_await apiCall([&]() -> QCoro::Task<QList<KanbanStage>> {
        const http::Response response = co_await _client->get(u"/kanban-stages"_s);
        co_return replymembers::readEach(
            replymembers::dataList(response.data), &KanbanStage::fromJson);
    });
}
