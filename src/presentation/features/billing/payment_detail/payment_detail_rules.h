#pragma once

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

class DateFormatContext;
class QDateTime;
struct Payment;

/// What the payment page offers in its actions section, in the order it offers it.
enum class PaymentPageAction {
    markAsPaid,
    copyPaymentLink,
    openLink,
    correctAmount,
    toggleDeposit,
    refund,
    remove,
};

/// What the signed-in user may do with payments.
struct PaymentPageRights {
    bool mayRecord = false; // correct, mark, delete
    bool mayRefund = false;
};

/// A quote deposit asked for and not yet paid ("deposit" exactly, as the backend writes it).
bool isPendingDeposit(const Payment &payment);
/// A payment that money may still be given back from.
bool canRefund(const Payment &payment);
/// Whether the payment has a reference, a transaction, a check photo or notes to show.
bool hasPaymentDetails(const Payment &payment);
/// A payment charged through QuickBooks Payments whose refund is asked of QuickBooks first.
bool refundsInQuickBooks(const Payment &payment);
/// The QuickBooks Payments card charge whose refund QuickBooks may have seen.
bool isQuickBooksCardCharge(const Payment &payment);

/// The actions section's controls for the payment and the user's rights.
QList<PaymentPageAction> paymentPageActions(const Payment &payment, PaymentPageRights rights);

/// The date of a payment, and its time when it has one (a payment at midnight has none).
QString paymentWhenLabel(
    const QDateTime &at, const QString &dateSkeleton, const DateFormatContext &format);

/// The body that corrects the amount to `typed`; none when it is no change (within half a cent)
/// or not above zero.
std::optional<nlohmann::ordered_json> amountCorrection(double stored, std::optional<double> typed);
