#include "data/repositories/accounting/qb_payments_repository.h"

#include "core/config/outside_services.h"
#include "core/network/api_constants.h"
#include "core/utils/json_io.h"
#include "data/models/accounting/qb_payment_token.h"
#include "data/models/accounting/qb_payments_status.h"
#include "data/models/billing/payment_gateway_info.h"
#include "data/repositories/accounting/qb_payment_failure.h"
#include "data/wire/given.h"
#include "data/wire/reply_shapes.h"

#include "http/client.h"
#include "http/failure.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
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
    body["currency"] = "USD";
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
    body["currency"] = "USD";
    return body;
}

QbPaymentResult chargeSucceeded(const Json &body)
{
    const Json *transaction = jsonio::find(replyshape::requiredDataObject(body), "transaction");
    if (!transaction)
        jsonio::failMissing("transaction");
    return { .success = true,
        .transaction = QbPaymentTransaction::fromJson(*transaction),
        .declineMessage = std::nullopt };
}

} // namespace

QbPaymentsRepository::QbPaymentsRepository(std::shared_ptr<http::Client> client)
    : QbPaymentsRepository(std::move(client), std::make_shared<http::Client>(), 30s,
        OutsideServices::quickBooksPaymentsHost())
{ }

QbPaymentsRepository::QbPaymentsRepository(std::shared_ptr<http::Client> client,
    std::shared_ptr<http::Client> tokenizer, std::chrono::milliseconds tokenizeTimeout,
    QString tokensHost)
    : _client(std::move(client))
    , _tokenizer(std::move(tokenizer))
    , _tokenizeTimeout(tokenizeTimeout)
    , _tokensHost(std::move(tokensHost))
{ }

QCoro::Task<QbPaymentsStatus> QbPaymentsRepository::getPaymentsStatus()
{
    auto fetching = _client->get(ApiConstants::qbPaymentsStatus());
    const http::Response response = co_await std::move(fetching);
    co_return replyshape::readRecord<QbPaymentsStatus>(response.data);
}

QCoro::Task<QList<PaymentGatewayInfo>> QbPaymentsRepository::getAvailableGateways()
{
    auto fetching = _client->get(ApiConstants::qbPaymentsGateways());
    const http::Response response = co_await std::move(fetching);
    co_return replyshape::readEach<PaymentGatewayInfo>(replyshape::dataListOrEmpty(response.data));
}

QCoro::Task<QList<QbPaymentToken>> QbPaymentsRepository::getPaymentMethods(QString clientId)
{
    auto fetching = _client->get(ApiConstants::qbPaymentsClientMethods(clientId));
    const http::Response response = co_await std::move(fetching);
    co_return replyshape::readEach<QbPaymentToken>(replyshape::dataListOrEmpty(response.data));
}

QCoro::Task<QbPaymentResult> QbPaymentsRepository::chargeNewCard(
    PaymentCard card, double amount, ChargeDetails details, bool saveCard)
{
    std::optional<QString> refusal;
    QString token;
    try {
        token = co_await tokenizeCard(std::move(card));
    } catch (const QbTokenizeException &failure) {
        refusal = failure.message();
    }
    if (refusal)
        co_return QbPaymentResult {
            .success = false, .transaction = std::nullopt, .declineMessage = refusal
        };
    const QString path = ApiConstants::qbPaymentsCharge();
    Json body = chargeBody(token, amount, details, saveCard);
    co_return co_await sendCharge(path, std::move(body));
}

QCoro::Task<QbPaymentResult> QbPaymentsRepository::chargeWithSavedMethod(
    QString paymentTokenId, double amount, ChargeDetails details)
{
    auto pending = sendCharge(
        ApiConstants::qbPaymentsChargeSaved(), savedChargeBody(paymentTokenId, amount, details));
    co_return co_await std::move(pending);
}

QCoro::Task<QbPaymentResult> QbPaymentsRepository::refundCharge(QString chargeId, double amount)
{
    const QString path = ApiConstants::qbPaymentsRefund(chargeId);
    Json body = Json::object();
    body["amount"] = amount;
    co_return co_await sendCharge(path, std::move(body));
}

QCoro::Task<QbPaymentResult> QbPaymentsRepository::sendCharge(QString path, Json body)
{
    std::optional<QbPaymentResult> refused;
    Json reply;
    try {
        const http::Response response = co_await _client->post(path, body);
        reply = response.data;
    } catch (const http::Failure &failure) {
        refused = qbpaymentfailure::chargeFailureResult(failure);
    }
    if (refused) {
        const QbPaymentResult result = *refused;
        co_return result;
    }
    co_return chargeSucceeded(reply);
}

QCoro::Task<QbPaymentToken> QbPaymentsRepository::saveCard(
    QString clientId, bool setAsDefault, QString cardToken)
{
    Json body = Json::object();
    body["client_id"] = clientId;
    body["card_token"] = cardToken;
    body["set_as_default"] = setAsDefault;
    auto posting = _client->post(ApiConstants::qbPaymentsCardMethod(), body);
    const http::Response response = co_await std::move(posting);
    co_return replyshape::readRecord<QbPaymentToken>(response.data);
}

QCoro::Task<QbPaymentToken> QbPaymentsRepository::saveCardDirect(
    QString clientId, PaymentCard card, bool setAsDefault, std::optional<QString> gateway)
{
    if (!gateway || *gateway == u"quickbooks"_s) {
        card.billingStreet.reset();
        card.billingZip.reset();
        const QString token = co_await tokenizeCard(std::move(card));
        co_return co_await saveCard(clientId, setAsDefault, token);
    }
    // Card numbers never go to our backend: another gateway takes cards only through its own
    // page, which this device does not open.
    throw QbTokenizeException(u"Saving a card through this gateway is not available here."_s);
}

QCoro::Task<QbPaymentToken> QbPaymentsRepository::saveStripeCard(
    QString clientId, QString stripePaymentMethodId, bool setAsDefault)
{
    Json body = Json::object();
    body["client_id"] = clientId;
    body["stripe_payment_method_id"] = stripePaymentMethodId;
    body["gateway"] = "stripe";
    body["set_as_default"] = setAsDefault;
    auto posting = _client->post(ApiConstants::qbPaymentsCardMethodDirect(), body);
    const http::Response response = co_await std::move(posting);
    co_return replyshape::readRecord<QbPaymentToken>(response.data);
}

QCoro::Task<> QbPaymentsRepository::setDefaultPaymentMethod(QString paymentTokenId)
{
    auto putting = _client->put(ApiConstants::qbPaymentsMethodDefault(paymentTokenId));
    co_await std::move(putting);
}

QCoro::Task<> QbPaymentsRepository::deletePaymentMethod(QString paymentTokenId)
{
    auto deleting = _client->deleteRequest(ApiConstants::qbPaymentsMethodById(paymentTokenId));
    co_await std::move(deleting);
}
