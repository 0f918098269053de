/*
 * Reads and changes the company's payment methods, each call being one request run inside apiCall.
 * Methods with arguments prepare their body or path first and give the lambda its own copies, but
 * the client is reached through this, so the datasource must outlive the calls it has started.
 * Only listing and creating read the reply; after the other writes the caller has to load the list
 * again to see the effect.
 */
#include "data/datasources/billing/payment_method_datasource.h"

#include "core/network/api_client.h"
#include "data/datasources/billing/billing_api.h"
#include "data/wire/given.h"
#include "data/wire/reply_shapes.h"

namespace {

using Json = nlohmann::ordered_json;

} // namespace

PaymentMethodDatasource::PaymentMethodDatasource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<QList<PaymentMethod>> PaymentMethodDatasource::getPaymentMethods()
{
    auto call = apiCall([this]() -> QCoro::Task<QList<PaymentMethod>> {
        auto fetching = _client->get(billingapi::paymentMethods.path());
        const http::Response response = co_await std::move(fetching);
        co_return replyshape::readRecordList<PaymentMethod>(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<PaymentMethod> PaymentMethodDatasource::createPaymentMethod(NewPaymentMethod method)
{
    Json body { { "name", method.name.toStdString() } };
    given::put(body, "icon", method.icon);
    // A new method starts active whatever the caller gives.
    body["is_active"] = true;
    // The clear flag is fixed to true, where updatePaymentMethod passes the caller's choice, as a
    // new method has no earlier gateway to keep.
    given::putOrClear(body, "payment_gateway_id", method.paymentGatewayId, true);
    auto call = apiCall([this, body]() -> QCoro::Task<PaymentMethod> {
        auto posting = _client->post(billingapi::paymentMethods.path(), body);
        const http::Response response = co_await std::move(posting);
        co_return replyshape::readRecord<PaymentMethod>(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<> PaymentMethodDatasource::updatePaymentMethod(QString id, PaymentMethodChanges changes)
{
    Json body = Json::object();
    given::put(body, "name", changes.name);
    // Icon and gateway come with a clear flag because a missing value already means no change;
    // name and is_active can only be set or left alone.
    given::putOrClear(body, "icon", changes.icon, changes.clearIcon);
    given::put(body, "is_active", changes.isActive);
    given::putOrClear(body, "payment_gateway_id", changes.paymentGatewayId, changes.clearGateway);
    auto call = apiCall([this, path = billingapi::paymentMethodById.path(id),
                            body]() -> QCoro::Task<> { co_await _client->patch(path, body); });
    co_await std::move(call);
}

QCoro::Task<> PaymentMethodDatasource::deletePaymentMethod(QString id)
{
    auto call = apiCall([this, path = billingapi::paymentMethodById.path(id)]() -> QCoro::Task<> {
        co_await _client->deleteRequest(path);
    });
    co_await std::move(call);
}

QCoro::Task<> PaymentMethodDatasource::reorderPaymentMethods(QStringList ids)
{
    // Starts as an array so that an empty ids sends [] and not null. The position is the order: b
    // before a gives {"method_ids":["b","a"]}.
    Json list = Json::array();
    for (const QString &id : std::as_const(ids))
        list.push_back(id.toStdString());
    auto call = apiCall([this, body = Json { { "method_ids", list } }]() -> QCoro::Task<> {
        co_await _client->post(billingapi::paymentMethodsReorder.path(), body);
    });
    co_await std::move(call);
}

QCoro::Task<> PaymentMethodDatasource::resetPaymentMethods()
{
    auto call = apiCall([this]() -> QCoro::Task<> {
        co_await _client->post(billingapi::paymentMethodsResetDefaults.path());
    });
    co_await std::move(call);
}
