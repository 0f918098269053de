/*
 * Carries out card payments through the backend and manages saved payment methods. A new card is
 * first exchanged for a token, and only that token goes on to the data source; saved methods go
 * there by id. Charges and refunds all pass through one helper that turns HTTP failures into
 * refused results, while the remaining calls let failures through to the caller. Two HTTP clients
 * are kept apart: the data source's own and the one used for tokenisation.
 */
#include "data/repositories/accounting/qb_payments_repository.h"

#include "core/config/outside_services.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/accounting/qb_payments_datasource.h"
#include "data/models/accounting/qb_payment_token.h"
#include "data/models/accounting/qb_payments_status.h"
#include "data/models/billing/payment_gateway_info.h"
#include "data/repositories/accounting/qb_payment_failure.h"
#include "data/wire/reply_shapes.h"

#include "http/client.h"
#include "http/failure.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

namespace {

// Used only for a reply that came back without an HTTP failure. A reply lacking its transaction is
// reported as an error and not as a decline, since the charge may have gone through.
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

// Creates a fresh client for tokenisation, so nothing set up on the backend's client goes along
// with a card. Each phase of that request gets the 30 second limit.
QbPaymentsRepository::QbPaymentsRepository(std::shared_ptr<QbPaymentsDatasource> datasource)
    : QbPaymentsRepository(std::move(datasource), std::make_shared<http::Client>(), 30s,
        OutsideServices::quickBooksPaymentsHost())
{ }

// Wraps the backend client in a data source and delegates, so the members are set in one
// constructor only.
QbPaymentsRepository::QbPaymentsRepository(std::shared_ptr<http::Client> client,
    std::shared_ptr<http::Client> tokenizer, std::chrono::milliseconds tokenizeTimeout,
    QString tokensHost)
    : QbPaymentsRepository(std::make_shared<QbPaymentsDatasource>(std::move(client)),
        std::move(tokenizer), tokenizeTimeout, std::move(tokensHost))
{ }

QbPaymentsRepository::QbPaymentsRepository(std::shared_ptr<QbPaymentsDatasource> datasource,
    std::shared_ptr<http::Client> tokenizer, std::chrono::milliseconds tokenizeTimeout,
    QString tokensHost)
    : _datasource(std::move(datasource))
    , _tokenizer(std::move(tokenizer))
    , _tokenizeTimeout(tokenizeTimeout)
    , _tokensHost(std::move(tokensHost))
{ }

QCoro::Task<QbPaymentsStatus> QbPaymentsRepository::getPaymentsStatus()
{
    co_return co_await _datasource->getPaymentsStatus();
}

QCoro::Task<QList<PaymentGatewayInfo>> QbPaymentsRepository::getAvailableGateways()
{
    co_return co_await _datasource->getAvailableGateways();
}

QCoro::Task<QList<QbPaymentToken>> QbPaymentsRepository::getPaymentMethods(QString clientId)
{
    co_return co_await _datasource->getPaymentMethods(std::move(clientId));
}

// Tokenisation comes first, and if it is refused no charge is sent. Only QbTokenizeException
// becomes a refused result at this step.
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
    // The currency has to be copied before details is moved into the request, because sendCharge
    // needs it later to word a currency refusal.
    std::optional<QString> currency = details.currency;
    co_return co_await sendCharge(
        _datasource->chargeCard(std::move(token), amount, std::move(details), saveCard),
        std::move(currency));
}

QCoro::Task<QbPaymentResult> QbPaymentsRepository::chargeWithSavedMethod(
    QString paymentTokenId, double amount, ChargeDetails details)
{
    std::optional<QString> currency = details.currency;
    co_return co_await sendCharge(
        _datasource->chargeSavedMethod(std::move(paymentTokenId), amount, std::move(details)),
        std::move(currency));
}

// Passes no currency, so a failed refund never gets the currency text and uses the general error
// message instead.
QCoro::Task<QbPaymentResult> QbPaymentsRepository::refundCharge(QString chargeId, double amount)
{
    co_return co_await sendCharge(
        _datasource->refundCharge(std::move(chargeId), amount), std::nullopt);
}

// Takes a request already created by the caller. Its exception is kept in the task and rethrown at
// the co_await, so the try block here catches it although the call was made outside.
QCoro::Task<QbPaymentResult> QbPaymentsRepository::sendCharge(
    QCoro::Task<Json> charging, std::optional<QString> currency)
{
    std::optional<QbPaymentResult> refused;
    Json reply;
    try {
        reply = co_await std::move(charging);
    } catch (const http::Failure &failure) {
        refused = qbpaymentfailure::chargeFailureResult(failure, currency);
    }
    if (refused) {
        const QbPaymentResult result = *refused;
        co_return result;
    }
    // Runs outside the try block, so an unreadable success reply reaches the caller as an error
    // and is not mistaken for a refusal.
    co_return chargeSucceeded(reply);
}

QCoro::Task<QbPaymentToken> QbPaymentsRepository::saveCard(
    QString clientId, bool setAsDefault, QString cardToken)
{
    co_return co_await _datasource->saveCard(
        std::move(clientId), setAsDefault, std::move(cardToken));
}

// Unlike chargeNewCard, this has no result type for refusals, so a failed tokenisation reaches the
// caller as QbTokenizeException.
QCoro::Task<QbPaymentToken> QbPaymentsRepository::saveCardDirect(
    QString clientId, PaymentCard card, bool setAsDefault, std::optional<QString> gateway)
{
    if (!gateway || *gateway == u"quickbooks"_s) {
        // With both fields cleared, tokenizeBody leaves the address out of the request altogether.
        card.billingStreet.reset();
        card.billingZip.reset();
        // The token has to exist before saveCard is called, so a card that is refused leaves
        // nothing saved.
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
    co_return co_await _datasource->saveStripeCard(
        std::move(clientId), std::move(stripePaymentMethodId), setAsDefault);
}

QCoro::Task<> QbPaymentsRepository::setDefaultPaymentMethod(QString paymentTokenId)
{
    co_await _datasource->setDefaultPaymentMethod(std::move(paymentTokenId));
}

QCoro::Task<> QbPaymentsRepository::deletePaymentMethod(QString paymentTokenId)
{
    co_await _datasource->deletePaymentMethod(std::move(paymentTokenId));
}
