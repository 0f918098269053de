/*
 * Gives the catalogue texts for an order's status, payment status and QuickBooks status, and picks
 * the name an order is shown by. The getLabel overloads are told apart by the enum's type and keep
 * no state. orderDisplayName reads the order's own data first and needs the catalogue only when
 * nothing there is set.
 */
#include "data/labels/order_labels.h"

#include "data/models/quotes/order.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/order_records.h"
#include "l10n/texts/order_screens_quote_link.h"
#include "l10n/texts/quickbooks_accounting.h"

QString getLabel(OrderStatus status, const AppLocalizations &l10n)
{
    switch (status) {
    case OrderStatus::Active:
        return texts::orderStatusActive(l10n);
    case OrderStatus::Completed:
        return texts::orderStatusCompleted(l10n);
    case OrderStatus::Cancelled:
        return texts::cancelled(l10n);
    case OrderStatus::OnHold:
        return texts::orderStatusOnHold(l10n);
    }
    // Reached only by a value outside the cases above; the caller then gets a null QString, which
    // is also empty.
    return {};
}

QString getLabel(OrderPaymentStatus status, const AppLocalizations &l10n)
{
    switch (status) {
    case OrderPaymentStatus::Unpaid:
        return texts::paymentStatusUnpaid(l10n);
    case OrderPaymentStatus::Partial:
        return texts::paymentStatusPartial(l10n);
    case OrderPaymentStatus::Paid:
        return texts::paymentStatusPaid(l10n);
    case OrderPaymentStatus::Refunded:
        return texts::paymentStatusRefunded(l10n);
    }
    return {};
}

QString getLabel(QuickBooksStatus status, const AppLocalizations &l10n)
{
    switch (status) {
    case QuickBooksStatus::NotExported:
        return texts::quickbooksStatusNotExportedTitle(l10n);
    case QuickBooksStatus::Exported:
        return texts::quickbooksStatusExportedShort(l10n);
    case QuickBooksStatus::NeedsAttention:
        return texts::quickbooksStatusNeedsAttentionTitle(l10n);
    case QuickBooksStatus::Disabled:
        return texts::quickbooksStatusDisabledTitle(l10n);
    }
    return {};
}

QString orderDisplayName(const Order &order, const AppLocalizations &l10n)
{
    // Each step asks whether a value is set, not whether it has text, and the first one set ends
    // the search.
    if (order.number)
        return *order.number;
    if (order.name)
        return *order.name;
    // The project is tested before its title because an order may have none.
    if (order.project && order.project->title)
        return *order.project->title;
    return texts::orderFallbackName(l10n, order.id);
}
