#pragma once

#include "data/models/billing/payment.h"

#include <QString>
#include <QtGlobal>

#include <optional>

/// How a payment's money goes back.
enum class RefundRoute {
    /// Recorded through the payments API, which returns the money where it can.
    payments,
    /// Returned as a QuickBooks Payments charge first, then recorded.
    quickBooksCharge,
    /// Imported from QuickBooks: only recorded here, no money moves.
    recordOnly,
};

RefundRoute refundRouteOf(const Payment &payment);

/// The most that can still be refunded, in whole cents: the payment's amount without its sign,
/// less what was refunded of it already.
qint64 refundCeilingCents(const Payment &payment);

/// The refund a typed text asks for, when it lies between one cent and the ceiling.
std::optional<double> refundAmountFromText(const QString &text, qint64 ceilingCents);
