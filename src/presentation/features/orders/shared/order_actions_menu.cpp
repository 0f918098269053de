/*
 * Decides what the list offers for one order: its menu entries, the parts of its card and the text
 * of its invoice chip. The functions keep no state; they work from the order and from the rights
 * and the QuickBooks flag the caller passes, and entries come out in the order they are appended.
 */
#include "presentation/features/orders/shared/order_actions_menu.h"

#include "data/labels/billing_labels.h"
#include "data/labels/order_labels.h"
#include "data/models/quotes/order.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/order_payment_plan_report_texts.h"
#include "l10n/texts/order_screens_quote_link.h"

using namespace Qt::StringLiterals;

QList<OrderMenuEntry> orderMenuEntries(const Order &order, bool mayDelete, bool mayCreateInvoice,
    bool quickBooksConnected, const AppLocalizations &l10n)
{
    QList<OrderMenuEntry> entries { { u"open"_s, texts::open(l10n), u"open_in_new"_s } };
    if (order.status != OrderStatus::Cancelled) {
        // An existing invoice can be viewed without the right to create one. With neither an
        // invoice nor that right, the menu has no invoice entry.
        if (!order.relatedInvoices().isEmpty())
            entries.append({ u"view_invoice"_s, texts::viewInvoice(l10n), u"receipt"_s });
        else if (mayCreateInvoice)
            entries.append({ u"generate_invoice"_s, texts::generateInvoice(l10n), u"receipt"_s });
        if (quickBooksConnected)
            entries.append({ u"export_qb"_s, texts::exportToQuickBooks(l10n), u"cloud_upload"_s });
    }
    // An order is deleted only as it is cancelled, which money on it forbids until it is
    // refunded or moved.
    if (mayDelete && order.amountPaid <= 0)
        entries.append({ u"delete"_s, texts::deleteOrder(l10n), u"delete"_s, true });
    return entries;
}

QStringList orderCardChips(const Order &order, bool quickBooksConnected)
{
    QStringList chips { u"payment"_s };
    if (quickBooksConnected)
        chips.append(u"quickbooks"_s);
    if (order.status != OrderStatus::Cancelled)
        chips.append(u"invoice"_s);
    // The project and its code may each be absent, so both are tested before the code is read; an
    // empty code counts as none.
    if (order.project && order.project->code && !order.project->code->isEmpty())
        chips.append(u"code"_s);
    if (order.sqft)
        chips.append(u"area"_s);
    return chips;
}

QString orderInvoiceChipText(const Order &order, const AppLocalizations &l10n)
{
    const QList<Invoice> invoices = order.relatedInvoices();
    if (invoices.isEmpty())
        return texts::noInvoiceGenerated(l10n);
    // With several invoices, the chip speaks for the first in the list alone.
    const Invoice &invoice = invoices.first();
    const QString status = invoiceStatusLabel(invoice.status, l10n);
    // The translated texts are compared, as the user would see them: if both read "Paid", the chip
    // shows the invoice number instead of repeating the word.
    return status == getLabel(order.paymentStatus, l10n) ? invoice.invoiceNumber : status;
}
