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
    /// For an invoice from QuickBooks alone with a client: the way to tie it to one of the
    /// client's projects, shown under the project's place.
    QWidget *quickBooksAssociation = nullptr;
};

/// The invoice's number and type (and the QuickBooks mark of one from QuickBooks alone),
/// salesperson and project, its dates and order number, its
/// status and whether it was e-mailed, the overdue warning, its QuickBooks state and creator.
QWidget *invoiceHeaderCard(const Invoice &invoice, const InvoicePageFormats &formats,
    const AppLocalizations &l10n, const AppClock &clock, InvoiceHeaderActions actions);
