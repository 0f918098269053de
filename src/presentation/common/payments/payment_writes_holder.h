#pragma once

#include "data/models/accounting/quickbooks_payment_link.h"
#include "data/models/billing/payment.h"
#include "data/models/quotes/manual_deposit.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <qcoro/qcorotask.h>

#include <optional>

/// The payment writes' state: they keep none, a failure reaches the caller.
struct PaymentWritesIdle {
    bool operator==(const PaymentWritesIdle &) const = default;
};

/// Records, changes, refunds and links payments, and asks for payment links and deposits. Each
/// write throws its failure; its change notice reloads what shows the payments.
class PaymentWritesHolder final : public state::Notifier<PaymentWritesIdle> {
public:
    PaymentWritesIdle build() override { return {}; }

    QCoro::Task<Payment> createPayment(nlohmann::ordered_json body);
    QCoro::Task<Payment> updatePayment(QString paymentId, nlohmann::ordered_json body);
    QCoro::Task<> deletePayment(QString paymentId, bool alsoInQuickBooks);
    /// Sends the payment to QuickBooks, where it applies as a credit.
    QCoro::Task<> exportToQuickBooks(QString paymentId);
    /// Asks the gateway whether the charge was refunded there; true when a refund was found and
    /// recorded on the payment.
    QCoro::Task<bool> syncGatewayStatus(QString paymentId);
    /// Records a refund of `amount`. `checkFirst` asks first whether an earlier attempt was
    /// recorded after all (its answer may have been lost on the way back), so that the refund
    /// is never recorded twice.
    QCoro::Task<> recordRefund(Payment payment, double amount, bool checkFirst);
    /// The backend's reply: the link (`pay_link`) and whether it was e-mailed (`email_sent`).
    QCoro::Task<nlohmann::ordered_json> sendPaymentLink(
        std::optional<QString> description, QString projectId, double amount);
    QCoro::Task<> recordManualDeposit(QString quoteId, ManualDeposit deposit);

    /// The QuickBooks payments the backend proposes for a payment or an instalment.
    QCoro::Task<QList<nlohmann::ordered_json>> quickBooksCandidates(QString paymentId);
    QCoro::Task<QList<nlohmann::ordered_json>> quickBooksInstallmentCandidates(
        QString installmentId);
    QCoro::Task<> linkToQuickBooks(
        QString paymentId, QString quickBooksPaymentId, QuickBooksPaymentLink link);
    QCoro::Task<> linkInstallmentToQuickBooks(
        QString installmentId, QString quickBooksPaymentId, QuickBooksPaymentLink link);
};

/// Kept from its first use: a write still on its way when its page closes finishes, and a refund
/// made in QuickBooks is recorded even then.
inline const auto paymentWritesProvider
    = state::notifierProvider<PaymentWritesHolder>(state::Lifetime::KeepAlive);
