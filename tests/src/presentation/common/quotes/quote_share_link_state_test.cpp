/*
 * Covers the state behind a quote's share links and the text sent along with a link. The state
 * starts from a quote, the PDF settings and a given day, then holds one link for each type, and
 * currentLink reads the one of the selected type. Choosing a day or a pricing mode drops the links
 * that were made with the old value. The quotes that carry an id come from one helper, and days
 * are counted from one fixed date.
 */
#include "data/models/quotes/quote.h"
#include "data/models/quotes/quote_pdf_settings.h"
#include "l10n/app_localizations.h"
#include "presentation/common/quotes/quote_share_link_state.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quotesharelinktest {

// Handed in as today, so the default of thirty days comes out as 2026-04-09 whenever the tests
// run.
const QDate kToday(2026, 3, 10);

// The id matters to the message test: its first eight characters, 8f2c41d7, stand in when the
// number is absent or empty.
Quote shareQuote(std::optional<QString> number, bool showPriceDetails = true)
{
    Quote quote;
    quote.id = u"8f2c41d7-aa10-4c55-9d1e-0b5f3a9c7e21"_s;
    quote.number = std::move(number);
    quote.showPriceDetails = showPriceDetails;
    return quote;
}

TEST(QuoteShareLinkState, StartsFromTheQuoteAndTheCompanyDefault)
{
    QuotePdfSettings settings;
    settings.defaultPricingMode = u"per_area"_s;
    // Hidden price details turn the company's per_area into total_only, and a date on the quote
    // itself wins over the thirty days.
    const struct {
        bool showPriceDetails;
        std::optional<QString> validUntil;
        QString pricingMode;
        QDate day;
    } cases[] {
        { true, std::nullopt, u"per_area"_s, kToday.addDays(30) },
        { false, std::nullopt, u"total_only"_s, kToday.addDays(30) },
        { true, u"2026-04-02T12:00:00"_s, u"per_area"_s, QDate(2026, 4, 2) },
    };
    for (const auto &each : cases) {
        Quote quote = shareQuote(u"Q-7"_s, each.showPriceDetails);
        if (each.validUntil)
            quote.validUntil = DateTime::parse(*each.validUntil);
        const QuoteShareLinkState state = QuoteShareLinkState::initial(quote, settings, kToday);
        EXPECT_EQ(state.type, QuoteShareLinkType::Approval);
        EXPECT_EQ(state.pricingMode, each.pricingMode);
        EXPECT_EQ(state.validUntil, each.day);
        EXPECT_FALSE(state.currentLink());
    }
}

TEST(QuoteShareLinkState, EachTypeKeepsItsLinkUntilWhatItWasMadeWithChanges)
{
    QuoteShareLinkState state;
    state.pricingMode = u"detailed"_s;
    state.storeLink(QuoteShareLinkType::Approval, u"https://x/approve"_s);
    state.type = QuoteShareLinkType::Pdf;
    // The approval link is still stored here; selecting Pdf only changes which link is looked up,
    // and that one has not been made yet.
    EXPECT_FALSE(state.currentLink());
    state.storeLink(QuoteShareLinkType::Pdf, u"https://x/pdf"_s);
    EXPECT_EQ(state.currentLink(), u"https://x/pdf"_s);

    // A new day is the PDF link's alone.
    state.chooseValidUntil(kToday.addDays(3));
    EXPECT_FALSE(state.currentLink());
    state.type = QuoteShareLinkType::Approval;
    EXPECT_EQ(state.currentLink(), u"https://x/approve"_s);

    // An empty pick, or the mode or day already chosen, is no choice; a new mode clears both.
    state.storeLink(QuoteShareLinkType::Pdf, u"https://x/pdf2"_s);
    state.choosePricingMode({});
    state.choosePricingMode(u"detailed"_s);
    state.chooseValidUntil(kToday.addDays(3));
    EXPECT_EQ(state.pricingMode, u"detailed"_s);
    // Both links have to be there at this point, or the checks after the mode change would pass
    // without anything having been cleared.
    EXPECT_TRUE(state.approvalLink && state.pdfLink);
    state.choosePricingMode(u"total_only"_s);
    EXPECT_EQ(state.pricingMode, u"total_only"_s);
    EXPECT_FALSE(state.approvalLink);
    EXPECT_FALSE(state.pdfLink);
}

TEST(QuoteShareLinkState, TheMessageNamesTheQuoteByNumberElseByItsIdsStart)
{
    const AppLocalizations en(u"en"_s);
    // The last case shows that an empty number counts as none, and that an empty company is
    // inserted as it is, leaving "from ." in the text.
    const struct {
        std::optional<QString> number;
        QString company;
        QString expected;
    } cases[] {
        { u"Q-1042"_s, u"Oak & Co"_s,
            u"Hi! Here is quote #Q-1042 from Oak & Co. Approve or decline directly from this "
            "link:\nhttps://x/l"_s },
        { std::nullopt, u"Oak & Co"_s,
            u"Hi! Here is quote #8f2c41d7 from Oak & Co. Approve or decline directly from this "
            "link:\nhttps://x/l"_s },
        { u""_s, {},
            u"Hi! Here is quote #8f2c41d7 from . Approve or decline directly from this "
            "link:\nhttps://x/l"_s },
    };
    for (const auto &each : cases)
        EXPECT_EQ(
            composeQuoteShareMessage(en, each.company, shareQuote(each.number), u"https://x/l"_s),
            each.expected);
}

TEST(QuoteShareLinkState, TheFirstPhraseFollowsTheMillisecond)
{
    // Millisecond, count, expected index: 13 over 8 leaves 5 and 999 over 8 leaves 7. A count of
    // zero must give 0, where a bare remainder would divide by zero.
    const std::vector<std::tuple<int, int, int>> cases { { 13, 8, 5 }, { 0, 8, 0 }, { 999, 8, 7 },
        { 500, 0, 0 } };
    for (const auto &[millisecond, count, index] : cases)
        EXPECT_EQ(firstSharePhraseIndex(millisecond, count), index) << millisecond;
}

} // namespace quotesharelinktest
