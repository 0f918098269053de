#pragma once

#include "data/models/accounting/qb_reconciliation.h"

#include <QString>

#include <functional>

class AppLocalizations;

/// The label of a QuickBooks transaction type: estimates are quotes, sales receipts and
/// payments are themselves, every other type is an invoice.
QString qbOnlyEntityLabel(const AppLocalizations &l10n, const QbOnlyRow &row);

/// Where the document is in the QuickBooks web app.
QString qbOnlyDocPath(const QbOnlyRow &row);

/// The second line of a QuickBooks document: its date when it reads as one, its amount
/// (`money` writes "***" while money is hidden) and whether it was voided.
QString qbOnlyDetailLine(const AppLocalizations &l10n, const QbOnlyRow &row,
    const std::function<QString(double)> &money);

/// Whether the document may still be brought into the app.
bool qbOnlyImportable(const QbOnlyRow &row);
