#include "data/datasources/administration/email_log_datasource.h"

#include "core/network/api_client.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/administration/administration_api.h"
#include "data/datasources/api_constants.h"
#include "data/wire/reply_shapes.h"

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

http::Query emailLogQuery(const EmailLogFilter &filter)
{
    http::Query query;
    if (filter.projectId)
        query.append({ u"project_id"_s, *filter.projectId });
    if (filter.clientId)
        query.append({ u"client_id"_s, *filter.clientId });
    if (filter.type)
        query.append({ u"type"_s, *filter.type });
    if (filter.quoteId)
        query.append({ u"quote_id"_s, *filter.quoteId });
    if (filter.invoiceId)
        query.append({ u"invoice_id"_s, *filter.invoiceId });
    return query;
}

Json customEmailBody(const CustomEmail &email)
{
    Json body = Json::object();
    if (email.projectId)
        body["project_id"] = *email.projectId;
    if (email.clientId)
        body["client_id"] = *email.clientId;
    body["recipient_email"] = email.recipientEmail;
    body["subject"] = email.subject;
    body["body"] = email.body;
    if (!email.attachmentIds.isEmpty())
        body["attachment_ids"] = jsonio::write(email.attachmentIds);
    if (!email.cc.isEmpty())
        body["cc"] = jsonio::write(email.cc);
    return body;
}

} // namespace

EmailLogDataSource::EmailLogDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<QList<EmailLog>> EmailLogDataSource::getEmailLogs(EmailLogFilter filter)
{
    auto call = apiCall([&]() -> QCoro::Task<QList<EmailLog>> {
        const http::Query query = emailLogQuery(filter);
        auto fetching = _client->get(administrationapi::emailLogs.path(), query);
        const http::Response response = co_await std::move(fetching);
        co_return replyshape::readEach(
            replyshape::dataListOrEmpty(response.data), &EmailLog::fromJson);
    });
    co_return co_await std::move(call);
}

QCoro::Task<> EmailLogDataSource::sendCustomEmail(CustomEmail email)
{
    auto call = apiCall([&]() -> QCoro::Task<> {
        const Json body = customEmailBody(email);
        auto posting = _client->post(administrationapi::emailLogSend.path(), body);
        co_await std::move(posting);
    });
    co_await std::move(call);
}

QCoro::Task<EmailLog> EmailLogDataSource::getEmailDetail(QString emailLogId)
{
    auto call = apiCall([&]() -> QCoro::Task<EmailLog> {
        const QString path = ApiConstants::emailLogDetail(emailLogId);
        const http::Response response = co_await _client->get(path);
        co_return EmailLog::fromJson(replyshape::dataObject(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<> EmailLogDataSource::resendEmail(QString emailLogId)
{
    auto call = apiCall([&]() -> QCoro::Task<> {
        const QString path = ApiConstants::resendEmailLog(emailLogId);
        co_await _client->post(path);
    });
    co_await std::move(call);
}
