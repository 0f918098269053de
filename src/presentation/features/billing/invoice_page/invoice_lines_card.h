#pragma once

#include <QString>

class AppLocalizations;
class QWidget;
struct Invoice;
struct InvoicePageFormats;

/// The invoice's lines in their groups, with quantity, price, amount and whether tax applies;
/// on a narrow page each line in two rows.
QWidget *invoiceLinesCard(const Invoice &invoice, const InvoicePageFormats &formats,
    const AppLocalizations &l10n, bool narrow);

/// Subtotal, tax (under the company's name for it), discount or credit and total; what was paid
/// and the balance once something was.
QWidget *invoiceSummaryCard(const Invoice &invoice, const InvoicePageFormats &formats,
    const AppLocalizations &l10n, const QString &taxLabel);
