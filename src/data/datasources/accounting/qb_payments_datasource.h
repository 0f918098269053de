#pragma once

#include "data/datasources/accounting/qb_payments_requests.h"

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <qcoro/qcorotask.h>

#include <memory>

namespace http {
class Client;
}

struct PaymentGatewayInfo;
struct QbPaymentToken;
struct QbPaymentsStatus;

// The backend's side of card payments: the payments status, the gateways, the saved cards and
// the charges. Card numbers never pass here, only tokens. Failures reach the caller as they
// happened; a charge answers the reply's body, which the caller reads.
class QbPaymentsDatasource {
public:
    using Json = nlohmann::ordered_json;

    explicit QbPaymentsDatasource(std::shared_ptr<http::Client> client);

    /// The address the backend's requests start from.
    [[nodiscard]] QString backendBase() const;

    QCoro::Task<QbPaymentsStatus> getPaymentsStatus();
    QCoro::Task<QList<PaymentGatewayInfo>> getAvailableGateways();
    QCoro::Task<QList<QbPaymentToken>> getPaymentMethods(QString clientId);

    QCoro::Task<Json> chargeCard(
        QString cardToken, double amount, ChargeDetails details, bool saveCard);
    QCoro::Task<Json> chargeSavedMethod(
        QString paymentTokenId, double amount, ChargeDetails details);
    QCoro::Task<Json> refundCharge(QString chargeId, double amount);

    QCoro::Task<QbPaymentToken> saveCard(QString clientId, bool setAsDefault, QString cardToken);
    QCoro::Task<QbPaymentToken> saveStripeCard(
        QString clientId, QString stripePaymentMethodId, bool setAsDefault);
    QCoro::Task<> setDefaultPaymentMethod(QString paymentTokenId);
    QCoro::Task<> deletePaymentMethod(QString paymentTokenId);

private:
    std::shared_ptr<http::Client> _client;
};
