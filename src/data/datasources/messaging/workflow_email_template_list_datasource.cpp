/*
 * Fetches the workflow e-mail templates in a single request without parameters and converts each
 * entry of the reply's data list with WorkflowEmailTemplate::fromJson, in a call that is wrapped
 * in apiCall like those of the other data sources.
 */
#include "data/datasources/messaging/workflow_email_template_list_datasource.h"

#include "core/network/api_client.h"
#include "core/network/api_constants.h"
#include "data/wire/reply_shapes.h"

WorkflowEmailTemplateListDataSource::WorkflowEmailTemplateListDataSource(
    std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<QList<WorkflowEmailTemplate>> WorkflowEmailTemplateListDataSource::getTemplates()
{
    auto call = apiCall([&]() -> QCoro::Task<QList<WorkflowEmailTemplate>> {
        auto fetching = _client->get(ApiConstants::workflowEmailTemplates());
        const http::Response response = co_await std::move(fetching);
        co_return replyshape::readEach(
            replyshape::dataList(response.data), &WorkflowEmailTemplate::fromJson);
    });
    co_return co_await std::move(call);
}
