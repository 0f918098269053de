#pragma once

#include "data/datasources/billing/billing_requests.h"
#include "data/models/billing/payment_plan.h"

#include "state/state.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <qcoro/qcorotask.h>

#include <optional>

/// The plan writes' state: they keep none, a failure reaches the caller.
struct PaymentPlanActionsIdle {
    bool operator==(const PaymentPlanActionsIdle &) const = default;
};

/// Changes, removes, links, reminds and reschedules the instalments of an invoice's payment
/// plan. A write ends once the invoice that owns the plan has been read again, so that its page
/// shows the change; each throws its failure.
class PaymentPlanActions final : public state::Notifier<PaymentPlanActionsIdle> {
public:
    PaymentPlanActionsIdle build() override { return {}; }

    /// `dueDate` as "yyyy-MM-dd". A refused change still reads the invoice again.
    QCoro::Task<Installment> updateInstallment(QString installmentId, std::optional<double> amount,
        std::optional<QString> dueDate, QString invoiceId);
    QCoro::Task<> deleteInstallment(QString installmentId);
    /// The backend's reply (`email_sent`, `sms_sent`); an empty object when it says nothing.
    QCoro::Task<nlohmann::ordered_json> sendInstallmentInvoice(
        QString installmentId, InstallmentSending sending);
    /// Links the instalment to `paymentId`, or unlinks it when `link` is false.
    QCoro::Task<Installment> setInstallmentPaymentLink(
        QString installmentId, bool link, std::optional<QString> paymentId);
    /// Sets a plan up for the invoice: the backend splits its balance into `installments` from
    /// `firstDate` ("yyyy-MM-dd") at `frequency`, and answers the plan with its instalments.
    QCoro::Task<PaymentPlan> createPlan(
        QString invoiceId, PaymentPlanFrequency frequency, QString firstDate, int installments);
    /// The instalments not yet paid, as the plan editor left them.
    QCoro::Task<> saveInstallments(QString planId, nlohmann::ordered_json installments);

private:
    QCoro::Task<> invoiceReadAgain();
};

inline const auto paymentPlanActionsProvider
    = state::notifierProvider<PaymentPlanActions>(state::Lifetime::KeepAlive);
