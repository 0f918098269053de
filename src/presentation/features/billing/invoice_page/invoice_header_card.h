#pragma once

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
};

/// The invoice's number and type, salesperson and project, its dates and order number, its
/// status and whether it was e-mailed, the overdue warning, its QuickBooks state and creator.
QWidget *invoiceHeaderCard(const Invoice &invoice, const InvoicePageFormats &formats,
    const AppLocalizations &l10n, const AppClock &clock, InvoiceHeaderActions actions);
