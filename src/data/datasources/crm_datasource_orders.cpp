#include "data/datasources/crm_datasource.h"

#include "core/constants/api_constants.h"
#include "core/network/api_client.h"
#include "data/datasources/crm_replies.h"
#include "data/datasources/reply_members.h"

using namespace Qt::StringLiterals;
using crmreply::Json;

QCoro::Task<Order> CrmDataSource::getOrder(QString orderId)
{
    auto call = apiCall([this, &orderId]() -> QCoro::Task<Order> {
        const QString path = ApiConstants::orderById(orderId);
        const http::Response response = co_await _client->get(path);
        co_return Order::fromJson(replymembers::dataOrBody(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<Order> CrmDataSource::updateOrder(QString orderId, Json changes)
{
    auto call = apiCall([this, &orderId, &changes]() -> QCoro::Task<Order> {
        const QString path = ApiConstants::orderById(orderId);
        const http::Response response = co_await _client->patch(path, changes);
        co_return Order::fromJson(replymembers::dataOrBody(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<Order> CrmDataSource::cancelOrder(QString orderId)
{
    auto call = apiCall([this, &orderId]() -> QCoro::Task<Order> {
        const QString path = ApiConstants::orderCancel(orderId);
        const Json body = Json::object();
        const http::Response response = co_await _client->post(path, body);
        co_return Order::fromJson(replymembers::dataOrBody(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<> CrmDataSource::deleteOrder(QString orderId)
{
    auto call = apiCall([this, &orderId]() -> QCoro::Task<> {
        const QString path = ApiConstants::orderById(orderId);
        co_await _client->deleteRequest(path);
    });
    co_await std::move(call);
}

QCoro::Task<Order> CrmDataSource::exportToQuickBooks(QString orderId)
{
    auto call = apiCall([this, &orderId]() -> QCoro::Task<Order> {
        const QString path = ApiConstants::orderExportQuickbooks(orderId);
        const http::Response response = co_await _client->post(path);
        co_return Order::fromJson(replymembers::dataOrBody(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<Order> CrmDataSource::retryQuickBooksExport(QString orderId)
{
    auto call = apiCall([this, &orderId]() -> QCoro::Task<Order> {
        const QString path = ApiConstants::orderRetryQuickbooks(orderId);
        const http::Response response = co_await _client->post(path);
        co_return Order::fromJson(replymembers::dataOrBody(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<Order> CrmDataSource::disableQuickBooksExport(QString orderId)
{
    auto call = apiCall([this, &orderId]() -> QCoro::Task<Order> {
        const QString path = ApiConstants::orderDisableQuickbooks(orderId);
        const http::Response response = co_await _client->post(path);
        co_return Order::fromJson(replymembers::dataOrBody(response.data));
    });
    co_return co_await std::move(call);
}
