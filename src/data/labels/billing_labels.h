#pragma once

#include <QString>

#include <optional>

class AppLocalizations;
struct Invoice;
enum class InvoiceStatus;

// The label of an invoice status in the catalogue's language.
QString invoiceStatusLabel(InvoiceStatus status, const AppLocalizations &l10n);
// What an invoice shows as its status: "Overpaid", "Issued" or its status's
// label.
QString invoiceStatusLabel(const Invoice &invoice, const AppLocalizations &l10n);
// The invoice's project stage: the kanban stage's name in the catalogue's language, else the
// stage label the invoice carries, which may be absent.
std::optional<QString> projectStageName(const Invoice &invoice, const AppLocalizations &l10n);
