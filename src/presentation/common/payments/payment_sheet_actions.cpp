/*
 * Builds the list of actions for one payment by testing its status, deposit link, record ids and
 * the user's rights in turn. The order of the appends is the order of the result, so moving a test
 * reorders the sheet.
 */
#include "presentation/common/payments/payment_sheet_actions.h"

#include "data/models/billing/payment.h"

using namespace Qt::StringLiterals;

namespace {

// Both parts are needed: a payment with the method "deposit" but no quote counts as an ordinary
// one and can be edited.
bool isDepositRequest(const Payment &payment)
{
    return payment.paymentMethod == u"deposit"_s && payment.quoteId.has_value();
}

} // namespace

QList<PaymentSheetAction> paymentSheetActions(
    const Payment &payment, bool quickBooksConnected, PaymentRights rights)
{
    using Action = PaymentSheetAction;
    const bool pending = payment.status == PaymentStatus::Pending;
    const bool completed = payment.status == PaymentStatus::Completed;
    const bool deposit = isDepositRequest(payment);
    QList<Action> actions;
    if (pending && deposit && rights.mayRecord)
        actions.append(Action::markAsPaid);
    // Asks for no right, so a user who may not record payments can still copy the link.
    if (pending && deposit && !payment.depositPaymentUrl.value_or(QString()).isEmpty())
        actions.append(Action::copyPaymentLink);
    // Matches anywhere in the method name and in either case, so "Refund" and "card_refund" both
    // rule the action out.
    const bool refundable = (completed || payment.status == PaymentStatus::PartiallyRefunded)
        && !payment.paymentMethod.contains(u"refund"_s, Qt::CaseInsensitive);
    if (refundable && rights.mayRefund)
        actions.append(Action::refund);
    if ((pending || completed) && !payment.quickbooksPaymentId && quickBooksConnected)
        actions.append(Action::linkToQuickBooks);
    if (payment.invoiceId)
        actions.append(Action::viewInvoice);
    if ((pending || completed) && !deposit && rights.mayRecord)
        actions.append(Action::edit);
    if (rights.mayRecord)
        actions.append(Action::remove);
    return actions;
}
