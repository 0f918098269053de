#pragma once

#include <QString>

class AppLocalizations;
struct Invoice;
enum class InvoiceStatus;

// The label of an invoice status in the catalogue's language.
QString invoiceStatusLabel(InvoiceStatus status, const AppLocalizations &l10n);
// What an invoice shows as its status: "Overpaid", "Issued" or its status's
// label.
QString invoiceStatusLabel(const Invoice &invoice,
                           const AppLocalizations &l10n);
