#include "presentation/features/quotes/quote_page/quote_cents.h"

#include "quote_figures/quote_figures.h"

qint64 toCents(double amount)
{
    return quotefigures::toCents(amount);
}

double fromCents(qint64 cents)
{
    return quotefigures::fromCents(cents);
}

qint64 percentOfCents(qint64 cents, double percent)
{
    return quotefigures::percentOf(cents, percent);
}

double roundToCents(double amount)
{
    return fromCents(toCents(amount));
}
