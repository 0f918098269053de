/*
 * Lists, saves, tests and disconnects payment gateways through ApiClient, with each request run
 * inside apiCall. Configuring and updating share sendSettings and differ only in the HTTP method.
 * The two methods that send credentials, sendSettings and testGateway, collect the secret texts
 * first and, on an AppException, rethrow what withoutEchoedSecrets makes of it. Another request
 * that carries credentials needs the same steps.
 */
#include "data/datasources/billing/payment_gateway_datasource.h"

#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/api_constants.h"
#include "data/datasources/billing/billing_api.h"
#include "data/datasources/secret_failure.h"
#include "data/wire/reply_shapes.h"

namespace {

using Json = nlohmann::ordered_json;

// Flattens the reply into one object: data is the base, and message and success from the top level
// overwrite its keys of the same name. So {"success":true,"data":{"success":false,"mode":"x"}}
// gives success true and mode x.
Json gatewayTestResultOf(const Json &body)
{
    jsonio::requireObject(body, "reply");
    const auto data = body.find("data");
    if (data == body.end() || !data->is_object())
        return body;
    Json result = *data;
    for (const char *key : { "message", "success" }) {
        if (const Json *value = jsonio::find(body, key))
            result[key] = *value;
    }
    return result;
}

} // namespace

PaymentGatewayDatasource::PaymentGatewayDatasource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<QList<PaymentGatewayConfig>> PaymentGatewayDatasource::getGateways()
{
    auto call = apiCall([this]() -> QCoro::Task<QList<PaymentGatewayConfig>> {
        auto fetching = _client->get(billingapi::paymentGateways.path());
        const http::Response response = co_await std::move(fetching);
        co_return replyshape::readEach<PaymentGatewayConfig>(replyshape::dataList(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<> PaymentGatewayDatasource::configureGateway(QString gateway, Json settings)
{
    co_await sendSettings(false, gateway, settings);
}

QCoro::Task<> PaymentGatewayDatasource::updateGateway(QString gateway, Json settings)
{
    co_await sendSettings(true, gateway, settings);
}

QCoro::Task<Json> PaymentGatewayDatasource::testGateway(
    QString gateway, std::optional<Json> credentials, QString environment)
{
    // Declared outside the try block because the handler needs it too; without credentials the
    // list is empty.
    const QStringList secrets = credentials ? secretTextsOf(*credentials) : QStringList();
    try {
        auto call = apiCall([&]() -> QCoro::Task<Json> {
            const QString path = ApiConstants::paymentGatewayTest(gateway);
            Json body = Json::object();
            // empty() is also true for a JSON null and for {}, so neither is sent; environment
            // goes along in any case.
            if (credentials && !credentials->empty())
                body["credentials"] = *credentials;
            body["environment"] = environment;
            const http::Response response = co_await _client->post(path, body);
            co_return gatewayTestResultOf(response.data);
        });
        co_return co_await std::move(call);
    } catch (const AppException &) {
        std::rethrow_exception(withoutEchoedSecrets(std::current_exception(), secrets));
    }
}

QCoro::Task<> PaymentGatewayDatasource::disconnectGateway(QString gateway)
{
    auto call = apiCall([this, &gateway]() -> QCoro::Task<> {
        auto deleting = _client->deleteRequest(ApiConstants::paymentGatewayById(gateway));
        co_await std::move(deleting);
    });
    co_await std::move(call);
}

QCoro::Task<> PaymentGatewayDatasource::sendSettings(bool replace, QString gateway, Json settings)
{
    const QStringList secrets = secretTextsOf(settings);
    try {
        auto call = apiCall([&]() -> QCoro::Task<> {
            const QString path = ApiConstants::paymentGatewayById(gateway);
            if (replace)
                co_await _client->put(path, settings);
            else
                co_await _client->post(path, settings);
        });
        // The failure surfaces at this co_await, so it has to stay inside the try block; a task
        // handed on unawaited would throw past the handler.
        co_await std::move(call);
    } catch (const AppException &) {
        std::rethrow_exception(withoutEchoedSecrets(std::current_exception(), secrets));
    }
}
