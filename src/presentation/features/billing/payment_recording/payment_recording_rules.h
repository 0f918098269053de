#pragma once

#include "data/models/billing/invoice.h"
#include "data/models/billing/payment_plan.h"

#include <QDate>
#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

class AppLocalizations;

/// The instalments of the invoice's plan not yet paid, in the plan's order.
QList<Installment> unpaidInstallments(const Invoice &invoice);

/// What the amount field starts with: what is left of the unpaid instalment the page was opened
/// for, which it then pays, or else what is still owed.
struct AmountPrefill {
    double amount = 0;
    std::optional<QString> installmentId;

    bool operator==(const AmountPrefill &) const = default;
};

AmountPrefill amountPrefill(const Invoice &invoice, const std::optional<QString> &installmentId);

/// What is wrong with the amount typed against what the invoice still owes (half a cent of
/// rounding allowed); none when it may be recorded.
std::optional<QString> invoiceAmountProblem(
    const AppLocalizations &l10n, const QString &typed, double outstanding);

/// A payment received by hand against an invoice, as the page sends it.
struct ManualInvoicePayment {
    QString invoiceId;
    double amount = 0;
    QString methodName;
    QDate paymentDate;
    QString referenceNumber;
    QString notes;
    std::optional<QString> checkPhotoPath;
};

/// The body of the new payment: always completed; an empty reference or note goes as null, a
/// photo's path only when one was stored.
nlohmann::ordered_json manualInvoicePaymentBody(const ManualInvoicePayment &payment);
