/*
 * Turns an invoice's status and project stage into display text from the catalogue passed in. The
 * overload for a whole invoice tests the invoice's derived conditions first and leaves the rest to
 * the overload for a plain status.
 */
#include "data/labels/billing_labels.h"

#include "data/labels/project_labels.h"
#include "data/models/billing/invoice.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/commissions_invoice_documents.h"

QString invoiceStatusLabel(InvoiceStatus status, const AppLocalizations &l10n)
{
    // Cancelled leaves the switch for the return below it, so a value that no case names also
    // reads as cancelled.
    switch (status) {
    case InvoiceStatus::Draft:
        return texts::statusDraft(l10n);
    case InvoiceStatus::Sent:
        return texts::invoiceStatusSent(l10n);
    case InvoiceStatus::PartiallyPaid:
        return texts::invoiceStatusPartiallyPaid(l10n);
    case InvoiceStatus::Paid:
        return texts::commissionPaid(l10n);
    case InvoiceStatus::Overdue:
        return texts::invoiceStatusOverdue(l10n);
    case InvoiceStatus::Cancelled:
        break;
    }
    return texts::commissionStatusCancelled(l10n);
}

QString invoiceStatusLabel(const Invoice &invoice, const AppLocalizations &l10n)
{
    // Overpaid is tested before issued, so an invoice that meets both conditions reads as
    // overpaid.
    if (invoice.isOverpaid())
        return texts::invoiceStatusOverpaid(l10n);
    if (invoice.isIssuedNotSent())
        return texts::invoiceStatusIssued(l10n);
    return invoiceStatusLabel(invoice.status, l10n);
}

std::optional<QString> projectStageName(const Invoice &invoice, const AppLocalizations &l10n)
{
    if (invoice.projectKanbanStage)
        return getLocalizedName(*invoice.projectKanbanStage, l10n);
    return invoice.projectStageLabel;
}
