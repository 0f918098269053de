#pragma once

#include "data/models/accounting/quickbooks_payment_link.h"
#include "data/models/billing/payment.h"

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QWidget;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// What a QuickBooks candidate payment shows: its title ("USD 1250.00", or the amount alone)
/// and the line of its date, method and document number.
QString qbCandidateTitle(const nlohmann::ordered_json &candidate);
QString qbCandidateDetail(const nlohmann::ordered_json &candidate);
/// The candidate's values sent with the link, each only when present.
QuickBooksPaymentLink qbCandidateLink(const nlohmann::ordered_json &candidate);

using LoadCandidates = std::function<QCoro::Task<QList<nlohmann::ordered_json>>()>;
using LinkCandidate = std::function<QCoro::Task<void>(nlohmann::ordered_json)>;

/// Loads QuickBooks candidates, lets the user choose one and links it. True once linked.
QCoro::Task<bool> pickAndLinkQbPayment(
    QWidget *context, LoadCandidates loadCandidates, LinkCandidate link);

/// Links one of the system's payments to a QuickBooks payment the backend proposes.
QCoro::Task<bool> showLinkQbPaymentPicker(QWidget *context, state::Scope &scope, QString paymentId);
/// Settles an instalment with a QuickBooks payment the backend proposes.
QCoro::Task<bool> showLinkQbInstallmentPaymentPicker(
    QWidget *context, state::Scope &scope, QString installmentId);

/// Lets the user choose one of the recorded payments that settles an instalment; sends nothing.
std::optional<Payment> showLinkExistingPaymentPicker(QWidget *context,
    const std::function<QString(double)> &amountFormat,
    const std::function<QString(const DateTime &)> &dateFormat, const QList<Payment> &payments);
