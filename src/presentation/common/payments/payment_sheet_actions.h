#pragma once

#include <QList>

struct Payment;

/// What the payment sheet offers, in the order it offers it.
enum class PaymentSheetAction {
    markAsPaid,
    copyPaymentLink,
    refund,
    linkToQuickBooks,
    viewInvoice,
    edit,
    remove,
};

/// What the signed-in user may do with payments.
struct PaymentRights {
    bool mayRecord = false; // record, edit and delete
    bool mayRefund = false;
};

/// The actions that fit the payment's status: a pending quote deposit is marked as paid (and its
/// link copied), a completed or partly refunded payment refunded (never a refund itself), an
/// unlinked one linked to QuickBooks; the rights take away what the user may not do.
QList<PaymentSheetAction> paymentSheetActions(
    const Payment &payment, bool quickBooksConnected, PaymentRights rights);
