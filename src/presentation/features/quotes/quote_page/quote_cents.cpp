/*
 * Forwards the quote page's money arithmetic to documentfigures; rounding an amount is a trip to
 * whole cents and back.
 */
#include "presentation/features/quotes/quote_page/quote_cents.h"

#include "document_figures/document_figures.h"

qint64 toCents(double amount)
{
    return documentfigures::toCents(amount);
}

double fromCents(qint64 cents)
{
    return documentfigures::fromCents(cents);
}

qint64 percentOfCents(qint64 cents, double percent)
{
    return documentfigures::percentOf(cents, percent);
}

double roundToCents(double amount)
{
    return fromCents(toCents(amount));
}
