/*
 * Picks the page layout from the body width, testing the larger limit first: 1400 is Wide, 1399
 * Medium, 899 Narrow.
 */
#include "presentation/features/quotes/quote_page/quote_page_layout.h"

namespace {

constexpr int kQuoteWideFrom = 1400;
constexpr int kQuoteMediumFrom = 900;

} // namespace

QuotePageLayout quotePageLayoutFor(int bodyWidth)
{
    if (bodyWidth >= kQuoteWideFrom)
        return QuotePageLayout::Wide;
    if (bodyWidth >= kQuoteMediumFrom)
        return QuotePageLayout::Medium;
    return QuotePageLayout::Narrow;
}
