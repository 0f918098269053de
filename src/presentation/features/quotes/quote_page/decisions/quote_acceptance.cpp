/*
 * Decides what a quote page tells about the client's answer: a rejected quote needs a usable note,
 * while one in another status needs both an acceptance time and a name.
 */
#include "presentation/features/quotes/quote_page/decisions/quote_acceptance.h"

#include "data/models/quotes/quote.h"

using namespace Qt::StringLiterals;

std::optional<QString> quoteAcceptanceNote(const Quote &quote)
{
    if (!quote.acceptanceNotes)
        return std::nullopt;
    const QString note = quote.acceptanceNotes->trimmed();
    if (note.isEmpty() || note == u"Rejected by client")
        return std::nullopt;
    return note;
}

bool quoteAcceptanceShown(const Quote &quote)
{
    if (quote.status == QuoteStatus::Rejected)
        return quoteAcceptanceNote(quote).has_value();
    return quote.acceptedAt && quote.acceptedByName;
}
