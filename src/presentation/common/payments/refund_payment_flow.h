#pragma once

#include "data/models/billing/payment.h"

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Asks for a refund amount and refunds it: a QuickBooks Payments charge first when the payment
/// is tied to one, then the refund is recorded here. A charge refunded in QuickBooks is always
/// recorded, even once `context` is gone; when recording fails, the snack bar offers to record
/// it again, which never refunds the charge twice. True when the refund went through, false when
/// it failed or was declined, none when the user cancelled.
QCoro::Task<std::optional<bool>> showRefundPaymentDialog(
    QWidget *context, state::Scope &scope, Payment payment);
