/*
 * Answers the deposit questions about a quote and picks the colour of its status. The checks build
 * on each other: the amount decides whether there is a requirement, and that together with what is
 * due decides whether payment is awaited.
 */
#include "data/models/quotes/quote_deposit_rules.h"

#include "data/models/quotes/order.h"
#include "data/models/quotes/quote.h"
#include "document_figures/document_figures.h"

using namespace Qt::StringLiterals;

namespace {

// A refund or a changed deposit brings back what is due; the flag alone would stay as it was set.
bool depositCovered(bool flagged, const std::optional<double> &due)
{
    // The amount due wins over the flag: 50 due is unpaid even when flagged paid, and 0 due is
    // paid even when not flagged.
    return due ? documentfigures::toCents(*due) <= 0 : flagged;
}

} // namespace

quint32 QuoteStatusX::colorOf(const QString &status)
{
    QuoteStatus found = QuoteStatus::Draft;
    for (const auto &name : kQuoteStatusNames) {
        if (status == QLatin1StringView(name.wire)) {
            found = name.value;
            break;
        }
    }
    switch (found) {
    case QuoteStatus::Sent:
        return 0xFF2196F3;
    case QuoteStatus::Accepted:
        return 0xFF4CAF50;
    case QuoteStatus::Rejected:
        return 0xFFE53935;
    case QuoteStatus::Expired:
        return 0xFFFF9800;
    // Listed without a default label, so a compiler can warn when a new status has no colour.
    case QuoteStatus::Draft:
    case QuoteStatus::Superseded:
        break;
    }
    return 0xFF9E9E9E;
}

double resolveDepositAmount(const Quote &quote)
{
    // A fixed amount of 0 counts as not set and falls through to the percentage.
    if (quote.depositAmount && *quote.depositAmount > 0)
        return *quote.depositAmount;
    // Written as a negated comparison so that NaN is turned away as well.
    if (!quote.depositPercentage || !(*quote.depositPercentage > 0))
        return 0;
    // With a subtotal of 1000, a total of 1100 and 30 percent, the deposit is 300, not 330.
    const double base = quote.subtotal > 0 ? quote.subtotal : quote.total;
    return documentfigures::roundedToCents(base * *quote.depositPercentage / 100);
}

bool hasDepositRequirement(const Quote &quote)
{
    return quote.depositRequired && resolveDepositAmount(quote) > 0;
}

bool isDepositPaid(const Quote &quote)
{
    return depositCovered(quote.depositPaid, quote.depositDue);
}

bool isDepositPaid(const QuoteSummary &quote)
{
    return depositCovered(quote.depositPaid, quote.depositDue);
}

bool isAwaitingDepositPayment(const Quote &quote)
{
    return hasDepositRequirement(quote) && !isDepositPaid(quote)
        && quote.status != QuoteStatus::Superseded;
}

bool isQuickBooksOnly(const Quote &quote)
{
    return quote.source == u"quickbooks"_s && quote.projectId.isEmpty();
}
