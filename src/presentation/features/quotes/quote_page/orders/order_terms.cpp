#include "presentation/features/quotes/quote_page/orders/order_terms.h"

#include "data/models/projects/contract.h"
#include "data/models/quotes/quote.h"
#include "data/models/quotes/quote_deposit_rules.h"
#include "data/models/quotes/quote_figures_of.h"
#include "data/models/quotes/quote_requests.h"

#include <algorithm>

using namespace Qt::StringLiterals;

OrderTerms orderTermsOf(const Quote &quote, bool deferInvoice)
{
    OrderTerms terms;
    terms.paymentTerms
        = quote.paymentTerms && !quote.paymentTerms->isEmpty() ? *quote.paymentTerms : u"custom"_s;
    terms.depositRequired = quote.depositRequired;
    terms.depositPercentage = quote.depositPercentage.value_or(50);
    terms.installmentsCount = quote.installmentsCount.value_or(2);
    if (terms.depositRequired) {
        // As stored, else its percentage of the total, by the one rule of the figures.
        documentfigures::Inputs in = quoteFigureInputs(quote);
        in.deposit.required = true;
        in.deposit.percentage = terms.depositPercentage;
        terms.depositAmount
            = documentfigures::fromCents(documentfigures::figuresOf(in).depositAsked);
    }
    terms.depositPaid = isDepositPaid(quote);
    terms.depositDue = quote.depositDue;
    if (terms.depositPaid) {
        for (const PaymentSummary &payment : quote.payments) {
            if (!payment.orderId)
                terms.depositReceived += payment.amount - payment.refundedAmount;
        }
    }
    terms.deferInvoice = deferInvoice;
    return terms;
}

bool depositPaidInPart(const OrderTerms &terms)
{
    return terms.depositRequired && !terms.depositPaid && terms.depositDue && *terms.depositDue > 0
        && *terms.depositDue < terms.depositAmount.value_or(0);
}

OrderFromQuote orderRequestOf(const OrderTerms &terms, bool skipContract)
{
    OrderFromQuote request;
    request.paymentTerms = terms.paymentTerms;
    request.depositRequired = terms.depositRequired;
    if (terms.depositRequired) {
        request.depositPercentage = terms.depositPercentage;
        request.depositAmount = terms.depositAmount;
    }
    if (terms.paymentTerms == u"installments")
        request.installmentsCount = terms.installmentsCount;
    request.skipContract = skipContract;
    return request;
}

double orderBalanceDue(double total, const OrderTerms &terms)
{
    return std::clamp(total - terms.depositReceived, 0.0, std::max(total, 0.0));
}

ContractsForOrder contractsForOrder(const QList<Contract> &contracts)
{
    ContractsForOrder found;
    for (qsizetype i = 0; i < contracts.size(); ++i) {
        const QString &status = contracts.at(i).status;
        if (status == u"signed")
            found.signedOne = true;
        else if ((status == u"sent" || status == u"viewed") && !found.pending)
            found.pending = i;
        else if (status == u"draft" && !found.draft)
            found.draft = i;
    }
    return found;
}

QString contractLabel(const Contract &contract)
{
    return contract.number && !contract.number->isEmpty() ? *contract.number : contract.title;
}
