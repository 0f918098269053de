#include "data/models/quotes/quote_deposit_rules.h"

#include "data/models/quotes/quote.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// The nearest hundredth of the exact value, an exact half away from zero, as its two-decimal
// text read back. Only a multiple of 1/8 can lie exactly halfway between two hundredths; below
// 9e13 its hundredfold and the cents it rounds to are exact.
double roundedToCents(double value)
{
    char text[400];
    const double eighths = value * 8;
    const bool exactHalf = std::abs(value) < 9.0e13 && std::trunc(eighths) == eighths
        && std::fmod(std::abs(eighths), 2.0) == 1.0;
    if (exactHalf) {
        const long long cents = std::llabs(std::llround(value * 100));
        std::snprintf(
            text, sizeof text, "%s%lld.%02lld", value < 0 ? "-" : "", cents / 100, cents % 100);
    } else {
        std::snprintf(text, sizeof text, "%.2f", value);
    }
    return std::strtod(text, nullptr);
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
    case QuoteStatus::Draft:
    case QuoteStatus::Superseded:
        break;
    }
    return 0xFF9E9E9E;
}

double resolveDepositAmount(const Quote &quote)
{
    if (quote.depositAmount && *quote.depositAmount > 0)
        return *quote.depositAmount;
    if (!quote.depositPercentage || !(*quote.depositPercentage > 0))
        return 0;
    const double base = quote.subtotal > 0 ? quote.subtotal : quote.total;
    return roundedToCents(base * *quote.depositPercentage / 100);
}

bool hasDepositRequirement(const Quote &quote)
{
    return quote.depositRequired && resolveDepositAmount(quote) > 0;
}

bool isAwaitingDepositPayment(const Quote &quote)
{
    return hasDepositRequirement(quote) && !quote.depositPaid
        && quote.status != QuoteStatus::Superseded;
}

bool isQuickBooksOnly(const Quote &quote)
{
    return quote.source == u"quickbooks"_s && quote.projectId.isEmpty();
}
