#include "data/datasources/administration/sms_log_datasource.h"

#include "core/network/api_client.h"
#include "data/datasources/administration/administration_api.h"
#include "data/wire/reply_shapes.h"

using namespace Qt::StringLiterals;

SmsLogDataSource::SmsLogDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<QList<SmsLog>> SmsLogDataSource::getSmsLogs(QString projectId)
{
    auto call = apiCall([&]() -> QCoro::Task<QList<SmsLog>> {
        const http::Query query { { u"project_id"_s, projectId }, { u"type"_s, u"invoice"_s } };
        auto fetching = _client->get(administrationapi::smsLogs.path(), query);
        const http::Response response = co_await std::move(fetching);
        co_return replyshape::readEach(
            replyshape::dataListOrEmpty(response.data), &SmsLog::fromJson);
    });
    co_return co_await std::move(call);
}
