#pragma once

#include "data/datasources/accounting/qb_payments_requests.h"
#include "data/models/accounting/payment_card.h"
#include "data/models/accounting/qb_payment_transaction.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <string>

namespace http {
class Client;
}

class QbPaymentsDatasource;
struct PaymentGatewayInfo;
struct QbPaymentToken;
struct QbPaymentsStatus;

// What a charge or refund came to. A refusal carries the text to show and, when the backend
// refused with a transaction, that transaction.
struct QbPaymentResult {
    bool success = false;
    std::optional<QbPaymentTransaction> transaction;
    std::optional<QString> declineMessage;
};

// The card could not be turned into a token. Its text is the message for the user.
class QbTokenizeException : public std::exception {
public:
    explicit QbTokenizeException(QString message);

    [[nodiscard]] const QString &message() const { return _message; }
    [[nodiscard]] const char *what() const noexcept override { return _what.c_str(); }

private:
    QString _message;
    std::string _what;
};

// Card payments through QuickBooks Payments and the other gateways the backend offers. A card
// goes to the payments service's tokenisation endpoint, never to the backend, unless the
// company saves cards through another gateway. Charges and refunds that fail come back as a
// result; every other failure reaches the caller as it happened.
class QbPaymentsRepository {
public:
    using Json = nlohmann::ordered_json;

    // Cards are tokenised only at the payments host the build settings name, or by the card
    // sandbox of a backend on this machine.
    explicit QbPaymentsRepository(std::shared_ptr<QbPaymentsDatasource> datasource);
    // `tokenizer` sends only the tokenisation request; it must carry nothing of the backend.
    // The tokens address the backend names is used only on `tokensHost`.
    QbPaymentsRepository(std::shared_ptr<QbPaymentsDatasource> datasource,
        std::shared_ptr<http::Client> tokenizer, std::chrono::milliseconds tokenizeTimeout,
        QString tokensHost);
    QbPaymentsRepository(std::shared_ptr<http::Client> client,
        std::shared_ptr<http::Client> tokenizer, std::chrono::milliseconds tokenizeTimeout,
        QString tokensHost);

    QCoro::Task<QbPaymentsStatus> getPaymentsStatus();
    QCoro::Task<QList<PaymentGatewayInfo>> getAvailableGateways();
    QCoro::Task<QList<QbPaymentToken>> getPaymentMethods(QString clientId);

    // The one-time token of the card; fails with QbTokenizeException.
    QCoro::Task<QString> tokenizeCard(PaymentCard card);

    QCoro::Task<QbPaymentResult> chargeNewCard(
        PaymentCard card, double amount, ChargeDetails details, bool saveCard);
    QCoro::Task<QbPaymentResult> chargeWithSavedMethod(
        QString paymentTokenId, double amount, ChargeDetails details);
    QCoro::Task<QbPaymentResult> refundCharge(QString chargeId, double amount);

    QCoro::Task<QbPaymentToken> saveCard(QString clientId, bool setAsDefault, QString cardToken);
    // Without a gateway, or with "quickbooks", the card is tokenised first (no billing address)
    // and only the token is saved; any other gateway is refused before anything is sent.
    QCoro::Task<QbPaymentToken> saveCardDirect(QString clientId, PaymentCard card,
        bool setAsDefault, std::optional<QString> gateway = std::nullopt);
    QCoro::Task<QbPaymentToken> saveStripeCard(
        QString clientId, QString stripePaymentMethodId, bool setAsDefault);
    QCoro::Task<> setDefaultPaymentMethod(QString paymentTokenId);
    QCoro::Task<> deletePaymentMethod(QString paymentTokenId);

private:
    QCoro::Task<QString> usableTokensUrl();
    // `currency` is the one a charge is asked in; none for a refund.
    QCoro::Task<QbPaymentResult> sendCharge(
        QCoro::Task<Json> charging, std::optional<QString> currency);

    std::shared_ptr<QbPaymentsDatasource> _datasource;
    std::shared_ptr<http::Client> _tokenizer;
    std::chrono::milliseconds _tokenizeTimeout;
    QString _tokensHost;
    // Read once from the payments status; only an https address on the pinned host, or one of a
    // backend on this machine, is kept.
    std::optional<QString> _tokensUrl;
};
