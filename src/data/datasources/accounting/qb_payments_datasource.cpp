#include "data/datasources/accounting/qb_payments_datasource.h"

#include "data/datasources/accounting/accounting_api.h"
#include "data/models/accounting/qb_payment_token.h"
#include "data/models/accounting/qb_payments_status.h"
#include "data/models/billing/payment_gateway_info.h"
#include "data/wire/given.h"
#include "data/wire/reply_shapes.h"

#include "http/client.h"

using Json = nlohmann::ordered_json;

namespace {

Json chargeBody(
    const QString &cardToken, double amount, const ChargeDetails &details, bool saveCard)
{
    Json body = Json::object();
    body["card_token"] = cardToken;
    body["amount"] = amount;
    given::put(body, "invoice_id", details.invoiceId);
    given::put(body, "client_id", details.clientId);
    given::put(body, "project_id", details.projectId);
    given::put(body, "description", details.description);
    body["currency"] = details.currency.value_or(QStringLiteral("USD"));
    if (saveCard)
        body["save_card"] = true;
    return body;
}

Json savedChargeBody(const QString &paymentTokenId, double amount, const ChargeDetails &details)
{
    Json body = Json::object();
    body["payment_token_id"] = paymentTokenId;
    body["amount"] = amount;
    given::put(body, "invoice_id", details.invoiceId);
    given::put(body, "client_id", details.clientId);
    given::put(body, "project_id", details.projectId);
    given::put(body, "description", details.description);
    body["currency"] = details.currency.value_or(QStringLiteral("USD"));
    return body;
}

} // namespace

QbPaymentsDatasource::QbPaymentsDatasource(std::shared_ptr<http::Client> client)
    : _client(std::move(client))
{ }

QString QbPaymentsDatasource::backendBase() const
{
    return _client->options().baseUrl;
}

QCoro::Task<QbPaymentsStatus> QbPaymentsDatasource::getPaymentsStatus()
{
    auto fetching = _client->get(accountingapi::qbPaymentsStatus.path());
    const http::Response response = co_await std::move(fetching);
    co_return replyshape::readRecord<QbPaymentsStatus>(response.data);
}

QCoro::Task<QList<PaymentGatewayInfo>> QbPaymentsDatasource::getAvailableGateways()
{
    auto fetching = _client->get(accountingapi::qbPaymentsGateways.path());
    const http::Response response = co_await std::move(fetching);
    co_return replyshape::readEach<PaymentGatewayInfo>(replyshape::dataListOrEmpty(response.data));
}

QCoro::Task<QList<QbPaymentToken>> QbPaymentsDatasource::getPaymentMethods(QString clientId)
{
    auto fetching = _client->get(accountingapi::qbPaymentsClientMethods.path(clientId));
    const http::Response response = co_await std::move(fetching);
    co_return replyshape::readEach<QbPaymentToken>(replyshape::dataListOrEmpty(response.data));
}

QCoro::Task<Json> QbPaymentsDatasource::chargeCard(
    QString cardToken, double amount, ChargeDetails details, bool saveCard)
{
    const QString path = accountingapi::qbPaymentsCharge.path();
    const Json body = chargeBody(cardToken, amount, details, saveCard);
    const http::Response response = co_await _client->post(path, body);
    co_return response.data;
}

QCoro::Task<Json> QbPaymentsDatasource::chargeSavedMethod(
    QString paymentTokenId, double amount, ChargeDetails details)
{
    const QString path = accountingapi::qbPaymentsChargeSaved.path();
    const Json body = savedChargeBody(paymentTokenId, amount, details);
    const http::Response response = co_await _client->post(path, body);
    co_return response.data;
}

QCoro::Task<Json> QbPaymentsDatasource::refundCharge(QString chargeId, double amount)
{
    const QString path = accountingapi::qbPaymentsRefund.path(chargeId);
    Json body = Json::object();
    body["amount"] = amount;
    const http::Response response = co_await _client->post(path, body);
    co_return response.data;
}

QCoro::Task<QbPaymentToken> QbPaymentsDatasource::saveCard(
    QString clientId, bool setAsDefault, QString cardToken)
{
    Json body = Json::object();
    body["client_id"] = clientId;
    body["card_token"] = cardToken;
    body["set_as_default"] = setAsDefault;
    auto posting = _client->post(accountingapi::qbPaymentsCardMethod.path(), body);
    const http::Response response = co_await std::move(posting);
    co_return replyshape::readRecord<QbPaymentToken>(response.data);
}

QCoro::Task<QbPaymentToken> QbPaymentsDatasource::saveStripeCard(
    QString clientId, QString stripePaymentMethodId, bool setAsDefault)
{
    Json body = Json::object();
    body["client_id"] = clientId;
    body["stripe_payment_method_id"] = stripePaymentMethodId;
    body["gateway"] = "stripe";
    body["set_as_default"] = setAsDefault;
    auto posting = _client->post(accountingapi::qbPaymentsCardMethodDirect.path(), body);
    const http::Response response = co_await std::move(posting);
    co_return replyshape::readRecord<QbPaymentToken>(response.data);
}

QCoro::Task<> QbPaymentsDatasource::setDefaultPaymentMethod(QString paymentTokenId)
{
    auto putting = _client->put(accountingapi::qbPaymentsMethodDefault.path(paymentTokenId));
    co_await std::move(putting);
}

QCoro::Task<> QbPaymentsDatasource::deletePaymentMethod(QString paymentTokenId)
{
    auto deleting
        = _client->deleteRequest(accountingapi::qbPaymentsMethodById.path(paymentTokenId));
    co_await std::move(deleting);
}
