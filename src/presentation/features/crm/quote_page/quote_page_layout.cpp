/*
 * Picks the quote page's layout from the body width.
 */
#include "presentation/features/crm/quote_page/quote_page_layout.h"

namespace {

constexpr int kWideFrom = 1400;
constexpr int kMediumFrom = 900;

} // namespace

QuotePageLayout quotePageLayoutFor(int bodyWidth)
{
    // Tested from the widest down: 1400 is Wide, 1399 and 900 are Medium, 899 is Narrow.
    if (bodyWidth >= kWideFrom)
        return QuotePageLayout::Wide;
    if (bodyWidth >= kMediumFrom)
        return QuotePageLayout::Medium;
    return QuotePageLayout::Narrow;
}
