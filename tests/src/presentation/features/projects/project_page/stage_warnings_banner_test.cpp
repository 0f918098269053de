/*
 * Checks two functions over plain lists: one picks the stage warnings to show, the other the
 * latest accepted quote, if asked only among those with a deposit still to pay.
 */
#include "presentation/features/projects/project_page/stage_warnings_banner.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace stagewarningsbannertest {

StageWarning warning(const QString &label, bool met, bool skipped)
{
    StageWarning made;
    made.label = label;
    made.met = met;
    made.skipped = skipped;
    return made;
}

// Only a warning that is met and not skipped is left out; "waived" is met but skipped, so it
// stays.
TEST(StageWarningsShown, areTheUnmetAndTheOverridden)
{
    QStringList labels;
    for (const StageWarning &each :
        shownStageWarnings({ warning(u"open"_s, false, false), warning(u"done"_s, true, false),
            warning(u"waived"_s, true, true), warning(u"skipped"_s, false, true) }))
        labels.append(each.label);
    EXPECT_EQ(labels, (QStringList { u"open"_s, u"waived"_s, u"skipped"_s }));
    EXPECT_TRUE(shownStageWarnings({ warning(u"done"_s, true, false) }).isEmpty());
}

// The day counts from the epoch, at 86,400,000,000 microseconds each; 0 leaves updatedAt unset.
Quote accepted(const QString &id, qint64 updatedDay, bool depositRequired, bool depositPaid,
    QuoteStatus status = QuoteStatus::Accepted)
{
    Quote quote;
    quote.id = id;
    quote.status = status;
    quote.depositRequired = depositRequired;
    quote.depositPaid = depositPaid;
    if (updatedDay > 0)
        quote.updatedAt = DateTime::fromMicrosecondsSinceEpoch(updatedDay * 86'400'000'000LL, true);
    return quote;
}

TEST(StageWarningsQuote, isTheNewestAcceptedOneThatQualifies)
{
    const QList<Quote> quotes { accepted(u"old"_s, 1, true, false),
        accepted(u"paid"_s, 9, true, true), accepted(u"new"_s, 5, true, false),
        accepted(u"sent"_s, 20, true, false, QuoteStatus::Sent),
        accepted(u"plain"_s, 7, false, false), accepted(u"undated"_s, 0, true, false) };
    // With true, "old", "new" and "undated" qualify, and day 5 wins over day 1 and no date. With
    // false, "paid" on day 9 wins; "sent" on day 20 is not accepted.
    EXPECT_EQ(newestAcceptedQuote(quotes, true)->id, u"new"_s);
    EXPECT_EQ(newestAcceptedQuote(quotes, false)->id, u"paid"_s);
    EXPECT_FALSE(newestAcceptedQuote({ quotes.at(3) }, false));
    EXPECT_FALSE(newestAcceptedQuote({ quotes.at(1), quotes.at(4) }, true));
}

} // namespace stagewarningsbannertest
