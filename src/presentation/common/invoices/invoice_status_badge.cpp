/*
 * Turns an invoice into a translated status word and a coloured badge.
 */
#include "presentation/common/invoices/invoice_status_badge.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "presentation/common/widgets/status/status_badge.h"

#include <QColor>

QString invoiceStatusLabel(const AppLocalizations &l10n, InvoiceStatus status)
{
    switch (status) {
    case InvoiceStatus::Draft:
        return texts::statusDraft(l10n);
    case InvoiceStatus::Sent:
        return texts::invoiceStatusIssued(l10n);
    case InvoiceStatus::PartiallyPaid:
        return texts::invoiceStatusPartiallyPaid(l10n);
    case InvoiceStatus::Paid:
        // An invoice's word, as its page writes it ("Paga", not the payment's "Pago").
        return texts::commissionPaid(l10n);
    case InvoiceStatus::Overdue:
        return texts::invoiceStatusOverdue(l10n);
    case InvoiceStatus::Cancelled:
        return texts::commissionStatusCancelled(l10n);
    }
    // Reached only by a value that matches none of the cases, which gets an empty label.
    return {};
}

QWidget *invoiceStatusBadge(const AppLocalizations &l10n, const Invoice &invoice)
{
    StatusBadgeOptions options;
    // Overpayment is not one of the status values: it is asked of the invoice first and replaces
    // the word for whatever status it has.
    options.label = invoice.isOverpaid() ? texts::invoiceStatusOverpaid(l10n)
                                         : invoiceStatusLabel(l10n, invoice.status);
    // fromRgba keeps the alpha part of the colour, which the QColor constructor taking a QRgb
    // ignores.
    options.color = QColor::fromRgba(invoice.statusColor());
    // Created without a parent, so the caller must place it in a layout or delete it.
    return new StatusBadge(std::move(options));
}
