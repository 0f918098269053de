/*
 * Translates a quote into the inputs of the documentfigures calculator and runs it. Each line item
 * is converted on its own, then the quote adds its discount, stored amounts, deposit, installments
 * and payments.
 */
#include "data/models/quotes/quote_figures_of.h"

#include "data/models/quotes/quote.h"
#include "data/models/quotes/quote_deposit_rules.h"

documentfigures::Line quoteFigureLine(const QuoteLineItem &line)
{
    documentfigures::Line read;
    read.qty = line.qty;
    read.unitPrice = line.unitPrice;
    read.discount
        = { documentfigures::discountKindOf(line.discountType.toStdString()), line.discountValue };
    read.allowDiscount = line.allowDiscount;
    read.taxable = line.isTaxable;
    read.taxRate = line.taxRate;
    // An empty category is left unset, the same as none at all.
    if (line.taxCategory && !line.taxCategory->isEmpty())
        read.category = line.taxCategory->toStdString();
    return read;
}

double quoteLineTotalOf(const QuoteLineItem &line)
{
    // A stored total of 0 is taken as missing and worked out from the line's own figures; any
    // other value is used as it stands.
    return line.total != 0
        ? line.total
        : documentfigures::fromCents(documentfigures::lineTotalOf(quoteFigureLine(line)));
}

documentfigures::Inputs quoteFigureInputs(const Quote &quote)
{
    documentfigures::Inputs in;
    for (const QuoteLineItem &line : quote.lineItems)
        in.lines.push_back(quoteFigureLine(line));
    in.discount = { documentfigures::discountKindOf(quote.discountType.toStdString()),
        quote.discountValue };
    // A quote that says nothing of it had its discount taken off the tax as well.
    in.discountAppliesToTax = quote.discountAppliesToTax.value_or(true);
    in.taxInclusive = quote.taxInclusive;
    in.stored = documentfigures::StoredFigures { quote.subtotal, quote.discountAmount, quote.tax,
        quote.total };
    in.storedTax = quote.tax;
    in.deposit.required = quote.depositRequired;
    in.deposit.percentage = quote.depositPercentage;
    in.deposit.typedAmount = quote.depositAmount;
    // Goes through the rule, not the depositPaid flag, so a deposit with money still due counts as
    // unpaid.
    in.deposit.paid = isDepositPaid(quote);
    // A count left over under other payment terms is ignored.
    if (quote.paymentTerms == QStringLiteral("installments") && quote.installmentsCount)
        in.installments = int(*quote.installmentsCount);
    double payments = 0;
    // Refunds are netted: 500 paid with 200 refunded adds 300.
    for (const PaymentSummary &payment : quote.payments)
        payments += payment.amount - payment.refundedAmount;
    in.payments = payments;
    return in;
}

documentfigures::Figures quoteFiguresOf(const Quote &quote)
{
    documentfigures::Inputs in = quoteFigureInputs(quote);
    // quoteFigureInputs() does not touch this flag, so code that runs the calculator on those
    // inputs itself has to choose it.
    in.storedWin = true;
    return documentfigures::figuresOf(in);
}
