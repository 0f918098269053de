#include "data/models/quotes/quote_figures_of.h"

#include "data/models/quotes/quote.h"

quotefigures::Line quoteFigureLine(const QuoteLineItem &line)
{
    quotefigures::Line read;
    read.qty = line.qty;
    read.unitPrice = line.unitPrice;
    read.discount
        = { quotefigures::discountKindOf(line.discountType.toStdString()), line.discountValue };
    read.allowDiscount = line.allowDiscount;
    read.taxable = line.isTaxable;
    read.taxRate = line.taxRate;
    if (line.taxCategory && !line.taxCategory->isEmpty())
        read.category = line.taxCategory->toStdString();
    return read;
}

quotefigures::Inputs quoteFigureInputs(const Quote &quote)
{
    quotefigures::Inputs in;
    for (const QuoteLineItem &line : quote.lineItems)
        in.lines.push_back(quoteFigureLine(line));
    in.discount
        = { quotefigures::discountKindOf(quote.discountType.toStdString()), quote.discountValue };
    // A quote that says nothing of it had its discount taken off the tax as well.
    in.discountAppliesToTax = quote.discountAppliesToTax.value_or(true);
    in.taxInclusive = quote.taxInclusive;
    in.stored = quotefigures::StoredFigures { quote.subtotal, quote.discountAmount, quote.tax,
        quote.total };
    in.storedTax = quote.tax;
    in.deposit.required = quote.depositRequired;
    in.deposit.percentage = quote.depositPercentage;
    in.deposit.typedAmount = quote.depositAmount;
    in.deposit.paid = quote.depositPaid;
    if (quote.paymentTerms == QStringLiteral("installments") && quote.installmentsCount)
        in.installments = int(*quote.installmentsCount);
    double payments = 0;
    for (const PaymentSummary &payment : quote.payments)
        payments += payment.amount - payment.refundedAmount;
    in.payments = payments;
    return in;
}

quotefigures::Figures quoteFiguresOf(const Quote &quote)
{
    quotefigures::Inputs in = quoteFigureInputs(quote);
    in.storedWin = true;
    return quotefigures::figuresOf(in);
}
