#include "presentation/features/quotes/quote_page/quote_cents.h"

#include <cmath>

qint64 toCents(double amount)
{
    // The nearest cent: a total stored as 10.009999... counts as 10.01.
    return std::llround(amount * 100);
}

double fromCents(qint64 cents)
{
    return double(cents) / 100;
}

qint64 percentOfCents(qint64 cents, double percent)
{
    // Hundredths of a percent keep a stored 33.5 exact.
    const qint64 basisPoints = std::llround(percent * 100);
    const qint64 product = cents * basisPoints;
    const qint64 whole = product / 10000;
    const qint64 rest = product % 10000;
    if (2 * std::llabs(rest) >= 10000)
        return whole + (product < 0 ? -1 : 1);
    return whole;
}

double roundToCents(double amount)
{
    return fromCents(toCents(amount));
}
