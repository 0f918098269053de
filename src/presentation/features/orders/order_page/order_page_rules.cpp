/*
 * Decides from an order and the viewer's context alone what the payment button does and which menu
 * entries appear. The button takes the first match in an ordered chain, whereas the menu tests its
 * entries separately and appends them in display order.
 */
#include "presentation/features/orders/order_page/order_page_rules.h"

using namespace Qt::StringLiterals;

PaymentButtonChoice paymentButtonChoice(const Order &order, const OrderMenuContext &context)
{
    if (order.paymentStatus == OrderPaymentStatus::Paid || order.status == OrderStatus::Cancelled
        || !context.mayRecordPayments)
        return {};
    if (const std::optional<Invoice> unpaid = order.unpaidInvoiceForPayment())
        return { PaymentButtonAction::OpenInvoice, unpaid->id };
    if (order.relatedInvoices().isEmpty())
        return { PaymentButtonAction::RecordOnOrder, std::nullopt };
    if (order.canCreateInvoice()) {
        if (!context.mayCreateInvoices)
            return {};
        return { PaymentButtonAction::GenerateInvoice, std::nullopt };
    }
    // Reached when the order has invoices, none of them awaits payment and no further one can be
    // raised now.
    return { PaymentButtonAction::ExplainNextInvoice, std::nullopt };
}

QStringList orderMenuValues(const Order &order, const OrderMenuContext &context)
{
    QStringList values;
    const bool cancelled = order.status == OrderStatus::Cancelled;
    if (context.narrow && order.quoteId)
        values << u"send_email"_s << u"share_link"_s << u"export_pdf"_s << u"divider"_s;
    const bool mayInvoice = order.canCreateInvoice();
    if (mayInvoice && context.mayCreateInvoices)
        values << u"generate_invoice"_s;
    // This looks at the order's state, not at the user's permission to invoice. With two or more
    // invoices the entry is left out, as it could not tell which one to open.
    if (order.relatedInvoices().size() == 1 && (cancelled || !mayInvoice))
        values << u"view_invoice"_s;
    if (!cancelled && context.quickBooksConnected)
        values << u"export_qb"_s;
    if (!cancelled && context.mayCancel)
        values << u"cancel"_s;
    if (!cancelled && context.mayCancel && context.mayEdit)
        values << u"cancel_delete"_s;
    if (cancelled && context.mayEdit)
        values << u"delete"_s;
    return values;
}

bool cancelAsksTwice(OrderPaymentStatus status)
{
    return status == OrderPaymentStatus::Paid || status == OrderPaymentStatus::Partial;
}
