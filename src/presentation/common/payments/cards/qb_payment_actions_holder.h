#pragma once

#include "data/datasources/accounting/qb_payments_requests.h"
#include "data/models/accounting/payment_card.h"
#include "data/models/accounting/qb_payment_token.h"
#include "data/repositories/accounting/qb_payments_repository.h"

#include "state/state.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

/// The card actions keep nothing between calls; their state says only whether one runs or the
/// last one failed.
struct QbPaymentActionsIdle {
    bool operator==(const QbPaymentActionsIdle &) const = default;
};

/// Card money and saved cards through the company's QuickBooks Payments connection. A declined
/// card or a refused refund is a result with its message, not a failure; anything else that
/// goes wrong is published as the error and thrown on. A charge or refund that went through
/// reloads the payments and invoices by its change notice; a saved-card change reloads the
/// client's saved methods. Once the holder is gone a running action still returns its result.
class QbPaymentActions final : public state::AsyncNotifier<QbPaymentActionsIdle> {
public:
    QCoro::Task<QbPaymentActionsIdle> build() override;

    /// The card goes to the payments service for a token; only the token reaches the backend.
    QCoro::Task<QbPaymentResult> chargeNewCard(
        PaymentCard card, double amount, bool saveCard, ChargeDetails details);
    QCoro::Task<QbPaymentResult> chargeWithSavedMethod(
        QString paymentMethodId, double amount, ChargeDetails details);
    QCoro::Task<QbPaymentResult> refundCharge(QString chargeId, double amount);

    /// Keeps a typed card for the client. Throws `AppException` with the payments service's
    /// text when the card is refused, and for a gateway that takes cards only on its own page.
    QCoro::Task<QbPaymentToken> saveCardDirect(QString clientId, PaymentCard card,
        bool setAsDefault, std::optional<QString> gateway = std::nullopt);
    /// Keeps a card that Stripe already holds (its own page gave the payment method id).
    QCoro::Task<QbPaymentToken> saveStripeCard(
        QString clientId, QString stripePaymentMethodId, bool setAsDefault);
    QCoro::Task<> setDefaultPaymentMethod(QString paymentMethodId);
    QCoro::Task<> deletePaymentMethod(QString paymentMethodId);

private:
    QCoro::Task<QbPaymentResult> runMoneyAction(
        std::function<QCoro::Task<QbPaymentResult>()> start, QString failureLine);
};

/// Kept from its first use: a charge still on its way when its page closes finishes and is
/// reported to whoever awaits it.
inline const auto qbPaymentActionsProvider
    = state::asyncNotifierProvider<QbPaymentActions>(state::Lifetime::KeepAlive);
