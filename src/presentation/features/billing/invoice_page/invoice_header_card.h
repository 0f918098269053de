#pragma once

#include "presentation/features/billing/invoice_page/invoice_quickbooks_row.h"

#include <functional>

class AppClock;
class AppLocalizations;
class QWidget;
struct Invoice;
struct InvoicePageFormats;

/// What the header does when pressed.
struct InvoiceHeaderActions {
    std::function<void()> openProject;
    /// Empty for an invoice whose due date no longer changes (paid, cancelled).
    std::function<void()> editDueDate;
    /// Whether the QuickBooks row shows whatever the invoice holds: the company's connection
    /// is known.
    bool quickBooksKnown = false;
    InvoiceQuickBooksBusy quickBooksBusy;
    std::function<void()> syncToQuickBooks;
    std::function<void()> viewOnQuickBooks;
    std::function<void()> pullFromQuickBooks;
};

/// The invoice's number and type, salesperson and project, its dates and order number, its
/// status and whether it was e-mailed, the overdue warning, its QuickBooks state and creator.
QWidget *invoiceHeaderCard(const Invoice &invoice, const InvoicePageFormats &formats,
    const AppLocalizations &l10n, const AppClock &clock, InvoiceHeaderActions actions);
