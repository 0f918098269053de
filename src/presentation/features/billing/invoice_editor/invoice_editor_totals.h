#pragma once

#include "data/models/billing/tax_rate.h"

#include <QList>

#include <optional>

/// One line of the editor as its totals see it.
struct InvoiceEditorLine {
    double quantity = 0;
    double price = 0;
    bool taxable = true;
};

/// The editor's figures by the one rule the invoice is stored and printed with
/// (`documentfigures::invoiceFiguresOf`): the subtotal and the taxable subtotal are sums of the
/// lines in cents, the total the subtotal plus the tax (unless the prices hold it) less the
/// discount.
struct InvoiceEditorTotals {
    double subtotal = 0;
    double taxableSubtotal = 0;
    double total = 0;
};

InvoiceEditorTotals invoiceEditorTotals(
    const QList<InvoiceEditorLine> &lines, double tax, double discount, bool taxInclusive);

/// The tax after a change of the lines, the switch or the rate: the taxable subtotal at the
/// chosen rate, in cents; nothing without tax. A tax loaded with the invoice that matched none
/// of the company's rates stays as it was until a rate is chosen.
double recalculatedInvoiceTax(
    bool taxEnabled, const std::optional<TaxRate> &rate, double taxableSubtotal, double shownTax);

/// The rate an edited invoice's tax was worked out with: the one nearest to the percentage the
/// tax implies on the taxable subtotal, if it lies within 0.1 of it (the first of equally near
/// ones); none without a taxable subtotal.
std::optional<TaxRate> impliedInvoiceTaxRate(
    const QList<TaxRate> &rates, double tax, double taxableSubtotal);
