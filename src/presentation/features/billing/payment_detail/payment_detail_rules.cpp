/*
 * Decides from a payment's fields which controls the payment page offers, and prepares its date
 * line and the body of an amount correction. The functions keep no state and change nothing, so
 * the page can ask them again at each render. paymentPageActions builds on isPendingDeposit and
 * canRefund, which the screen also asks directly when it decides whether to show the actions
 * section; a change to either rule therefore acts in both places.
 */
#include "presentation/features/billing/payment_detail/payment_detail_rules.h"

#include "core/utils/icu_text.h"
#include "core/utils/time/date_format_context.h"
#include "data/models/billing/payment.h"

#include <nlohmann/json.hpp>

#include <QDateTime>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double kSameAmount = 0.005;

bool paymentTextGiven(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

} // namespace

bool isPendingDeposit(const Payment &payment)
{
    return payment.status == PaymentStatus::Pending && payment.paymentMethod == u"deposit"_s
        && payment.quoteId.has_value();
}

bool canRefund(const Payment &payment)
{
    return payment.paymentMethod.toLower() != u"refund"_s
        && (payment.status == PaymentStatus::Completed
            || payment.status == PaymentStatus::PartiallyRefunded);
}

bool hasPaymentDetails(const Payment &payment)
{
    return paymentTextGiven(payment.referenceNumber) || paymentTextGiven(payment.transactionId)
        || paymentTextGiven(payment.checkPhotoUrl) || paymentTextGiven(payment.notes);
}

bool refundsInQuickBooks(const Payment &payment)
{
    return paymentTextGiven(payment.quickbooksPaymentId)
        && payment.gateway.value_or(QString()).toLower() != u"quickbooks"_s;
}

// The two ids are compared as optionals, so a charge with a transaction but no QuickBooks id also
// passes: a set value differs from an unset one.
bool isQuickBooksCardCharge(const Payment &payment)
{
    return payment.transactionId && payment.transactionId != payment.quickbooksPaymentId
        && payment.gateway.value_or(QString()).toLower() == u"quickbooks"_s
        && (payment.status == PaymentStatus::Completed
            || payment.status == PaymentStatus::PartiallyRefunded);
}

QList<PaymentPageAction> paymentPageActions(const Payment &payment, PaymentPageRights rights)
{
    using Action = PaymentPageAction;
    QList<Action> actions;
    const bool pendingDeposit = isPendingDeposit(payment);
    if (pendingDeposit && rights.mayRecord)
        actions.append(Action::markAsPaid);
    if (pendingDeposit && paymentTextGiven(payment.depositPaymentUrl))
        actions += { Action::copyPaymentLink, Action::openLink };
    // Narrower than canRefund: a partially refunded payment can be refunded further, but its
    // amount can no longer be corrected.
    const bool open
        = payment.status == PaymentStatus::Pending || payment.status == PaymentStatus::Completed;
    if (open && rights.mayRecord)
        actions.append(Action::correctAmount);
    if (rights.mayRecord)
        actions.append(Action::toggleDeposit);
    if (canRefund(payment) && rights.mayRefund)
        actions.append(Action::refund);
    if (payment.status != PaymentStatus::Refunded && rights.mayRecord)
        actions.append(Action::remove);
    return actions;
}

QString paymentWhenLabel(
    const QDateTime &at, const QString &dateSkeleton, const DateFormatContext &format)
{
    const QString date = icutext::formatSkeleton(format.languageTag(), dateSkeleton, at);
    // Seconds are not looked at, so a payment at 00:00:30 is also written as a date alone.
    if (at.time().hour() == 0 && at.time().minute() == 0)
        return date;
    return date + u" · "_s + format.formatTime(at);
}

std::optional<nlohmann::ordered_json> amountCorrection(double stored, std::optional<double> typed)
{
    // The unset case comes first because the other tests read the value. With 100.00 stored,
    // 100.004 is dropped as no change and 100.01 is sent.
    if (!typed || *typed <= 0 || std::abs(*typed - stored) < kSameAmount)
        return std::nullopt;
    return nlohmann::ordered_json { { "amount", *typed } };
}
