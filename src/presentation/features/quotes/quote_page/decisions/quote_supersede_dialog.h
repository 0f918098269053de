#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;
struct SupersedePayment;

/// What the user chose for the payment on the quote being replaced.
struct SupersedeAnswer {
    QString paymentAction = QStringLiteral("carry_over");
    bool refundDifference = false;
};

/// Asks whether the project's accepted quote is superseded, and what becomes of its payment;
/// none when the user declines. Without `mayRefund` the payment stays with the project.
QCoro::Task<std::optional<SupersedeAnswer>> askSupersede(
    QWidget *page, const SupersedePayment &payment, bool mayRefund);
