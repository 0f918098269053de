#pragma once

#include "presentation/features/billing/invoice_page/invoice_page_rules.h"

#include <QList>
#include <QSet>

#include <functional>

class AppLocalizations;
class QWidget;

/// The column of the invoice's commands, each filling the width, 8 apart; a busy one shows its
/// busy text and cannot be pressed again.
QWidget *invoiceActionColumn(const QList<InvoicePageAction> &actions,
    const QSet<InvoicePageAction> &busy, const AppLocalizations &l10n,
    const std::function<void(InvoicePageAction)> &run);
