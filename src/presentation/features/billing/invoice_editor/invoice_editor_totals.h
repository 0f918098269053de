#pragma once

#include "data/models/billing/tax_rate.h"

#include <QList>

#include <optional>

/// An amount rounded to cents the way the invoice editor (and the server after it) rounds: to
/// the two-decimal value nearest to the number's exact binary value, an exact half away from
/// zero. 0.125 gives 0.13, while 1.005, held just below 1.005, gives 1.00.
double invoiceCents(double amount);

/// One line of the editor as its totals see it.
struct InvoiceEditorLine {
    double quantity = 0;
    double price = 0;
    bool taxable = true;
};

/// The editor's figures: the line totals are quantity times price, unrounded; the subtotal is
/// their sum in cents, the taxable subtotal the unrounded sum of the taxable lines, and the
/// total the subtotal plus the tax less the discount, in cents.
struct InvoiceEditorTotals {
    double subtotal = 0;
    double taxableSubtotal = 0;
    double total = 0;
};

InvoiceEditorTotals invoiceEditorTotals(
    const QList<InvoiceEditorLine> &lines, double tax, double discount);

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
