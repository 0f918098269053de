#pragma once

#include "data/models/billing/invoice.h"

#include <QString>

class AppLocalizations;
class QWidget;

/// The word for an invoice's status: a sent invoice reads "Issued".
QString invoiceStatusLabel(const AppLocalizations &l10n, InvoiceStatus status);

/// The invoice's status as a pill in its status colour ("Overpaid", in purple, for an invoice
/// paid beyond its total).
QWidget *invoiceStatusBadge(const AppLocalizations &l10n, const Invoice &invoice);
