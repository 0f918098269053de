/*
 * Drives the quotes notifier against a scripted source and checks what the list shows and how
 * often it is read again. A test scripts the answers first, since loading the list starts the
 * first read, then acts through the notifier and compares the shown ids or the source's record of
 * calls. Effects that arrive later are waited for, and where a wrong one could still follow, the
 * state must also hold for a while. The review tests add preferences of their own, in which sent
 * and paid quotes are counted.
 */
#include "../../common/projects/crm_state_fixture.h"

#include "../../../core/providers/scratch_container.h"

#include "core/network/backend_resources.h"
#include "core/providers/shared_state_providers.h"
#include "core/services/app_review_service.h"

#include "presentation/common/quotes/quote_lookups_provider.h"
#include "presentation/features/quotes/quote_list/quotes_notifier.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace crmstatetest {

// The day only sets the age: day 3 is 259,200,000,000 microseconds after the epoch, so a higher
// day is a newer quote.
Quote quote(const QString &id, int day)
{
    Quote q;
    q.id = id;
    q.createdAt = DateTime::fromMicrosecondsSinceEpoch(qint64(day) * 86'400'000'000, true);
    return q;
}

QuoteList quotes(QList<Quote> list)
{
    return QuoteList { std::move(list), false };
}

class QuotesState : public CrmStateTest {
protected:
    // Gives an empty list while there is no value too, so an empty result does not tell a list
    // without quotes from one that is loading or failed.
    QStringList shownIds()
    {
        const auto value = container.read(quotesProvider);
        QStringList ids;
        if (value.hasValue()) {
            for (const Quote &q : value.value())
                ids.append(q.id);
        }
        return ids;
    }
    // Waits for the end of loading, which a failed read reaches as well. The assertion leaves only
    // this helper, so a test goes on after it fails.
    void loadList()
    {
        keep(quotesProvider);
        ASSERT_TRUE(
            testsupport::waitUntil([&] { return !container.read(quotesProvider).isLoading(); }));
    }
};

TEST_F(QuotesState, TwoQuickFilterChangesShowOnlyTheLast)
{
    // The answers are used in order: "start" for the first load, "draft" held back by 150, "sent"
    // at once. The draft answer thus comes after the newer one and would replace it if late
    // answers were taken.
    source->script("getQuotes",
        { answer(quotes({ quote(u"start"_s, 1) })), answer(quotes({ quote(u"draft"_s, 1) }), 150),
            answer(quotes({ quote(u"sent"_s, 1) })) });
    loadList();
    const auto notifier = container.notifier(quotesProvider);
    QuotesFilter drafts;
    drafts.status = u"draft"_s;
    notifier->setFilters(drafts, std::nullopt);
    // Lets the draft read go out before the filter changes again; the calls compared at the end
    // include it.
    container.settle();
    QuotesFilter sent;
    sent.status = u"sent"_s;
    notifier->setFilters(sent, u"p1"_s);
    container.settle();
    EXPECT_TRUE(testsupport::waitUntil([&] { return shownIds() == QStringList { u"sent"_s }; }));
    // The hold is longer than the draft answer's delay, so that answer arrives while the list is
    // being watched.
    EXPECT_TRUE(
        testsupport::holdsFor([&] { return shownIds() == QStringList { u"sent"_s }; }, 300ms));
    // A recorded call is the name, a blank and the status, so the unfiltered read ends in a blank.
    // The project given with the last filter is not part of the record.
    EXPECT_EQ(source->calls,
        (QStringList { u"getQuotes "_s, u"getQuotes draft"_s, u"getQuotes sent"_s }));
}

TEST_F(QuotesState, FailedDeleteThrowsTheErrorAndRestoresTheQuoteInPlace)
{
    // The quote to delete stands in the middle: put back at the end, it would give a, c, b and
    // fail the comparison.
    source->script(
        "getQuotes", { answer(quotes({ quote(u"a"_s, 3), quote(u"b"_s, 2), quote(u"c"_s, 1) })) });
    source->script("deleteQuote", { failure(u"in use"_s) });
    loadList();
    const auto notifier = container.notifier(quotesProvider);
    EXPECT_THROW(testsupport::awaitTask(notifier->deleteQuote(u"b"_s)), AppException);
    // Compared without waiting, so the quote has to be back by the time the task throws.
    EXPECT_EQ(shownIds(), (QStringList { u"a"_s, u"b"_s, u"c"_s }));
}

TEST_F(QuotesState, DeleteReloadsEveryShownQuoteList)
{
    // A second list is kept alive beside the main one, which is why one delete must bring two more
    // reads.
    keep(quotesListProvider(QuotesListKey { .projectId = u"p1"_s }));
    loadList();
    const qsizetype before = source->count(u"getQuotes"_s);
    const auto notifier = container.notifier(quotesProvider);
    testsupport::awaitTask(notifier->deleteQuote(u"a"_s));
    container.settle();
    EXPECT_TRUE(testsupport::waitUntil([&] { return source->count(u"getQuotes"_s) == before + 2; }))
        << "the project's quotes and the quotes screen's list";
}

TEST_F(QuotesState, AWriteToAQuotesProjectOrClientReloadsTheList)
{
    loadList();
    for (const QString &resource :
        { backendresource::quotes, backendresource::projects, backendresource::clients }) {
        // Counted anew in each round, because every resource adds a read: from 1, the three rounds
        // expect 2, 3 and 4.
        const qsizetype before = source->count(u"getQuotes"_s);
        container.resourcesChanged({ resource });
        container.settle();
        EXPECT_TRUE(testsupport::waitUntil([&] {
            return source->count(u"getQuotes"_s) == before + 1;
        })) << "each row shows its project and client: "
            << resource.toStdString();
    }
}

/// The review prompt counts sent quotes and paid deposits in the test's own preferences.
class QuoteReviewMoments : public QuotesState {
protected:
    // Members are built before this body runs, so the preferences exist when their source is
    // handed over, and the override is in place before a test first reads a provider.
    QuoteReviewMoments()
    {
        container.overrideWithValue(preferencesSourceProvider, preferences.source());
    }

    // A key that was never written reads as 0, the same as no quote sent.
    qint64 quotesSent()
    {
        return preferences.store()
            .getInt(QString::fromLatin1(AppReviewService::kQuotesSentKey))
            .value_or(0);
    }
    QStringList paidQuoteIds()
    {
        return preferences.store()
            .getStringList(QString::fromLatin1(AppReviewService::kPaidQuoteIdsKey))
            .value_or(QStringList());
    }

    providertest::ScratchPreferences preferences;
};

TEST_F(QuoteReviewMoments, OnlyASendThatWentThroughCounts)
{
    Quote sent = quote(u"q1"_s, 1);
    // The first send fails and the second goes through, so counting attempts would give 2 where 1
    // is expected.
    source->script("sendQuote", { failure(), answer(sent) });
    loadList();
    const auto notifier = container.notifier(quotesProvider);
    EXPECT_THROW(
        testsupport::awaitTask(notifier->sendQuote(u"q1"_s, QuoteSending {})), AppException);
    EXPECT_EQ(testsupport::awaitTask(notifier->sendQuote(u"q1"_s, QuoteSending {})).id, u"q1"_s);
    EXPECT_TRUE(testsupport::waitUntil([&] { return quotesSent() == 1; }));
    EXPECT_TRUE(testsupport::holdsFor([&] { return quotesSent() == 1; }, 100ms));
}

TEST_F(QuoteReviewMoments, APaidQuoteCountsOnceHoweverOftenItLoads)
{
    Quote paid = quote(u"q1"_s, 1);
    paid.depositPaid = true;
    source->script("getQuote", { answer(quote(u"q0"_s, 1)), answer(paid) });
    const auto load = [&](const QString &id) {
        keep(quoteDetailProvider(id));
        // A value does not tell which read it came from, so after the invalidation this alone does
        // not prove a new read; the count of three reads below does.
        EXPECT_TRUE(testsupport::waitUntil(
            [&] { return container.read(quoteDetailProvider(id)).hasValue(); }));
    };
    load(u"q0"_s);
    load(u"q1"_s);
    container.invalidate(quoteDetailProvider(u"q1"_s));
    load(u"q1"_s);
    EXPECT_TRUE(testsupport::waitUntil([&] { return source->count(u"getQuote"_s) == 3; }));
    // The unpaid q0 must stay out and q1 must stand once; counting each load would give q1 twice.
    EXPECT_TRUE(testsupport::waitUntil([&] { return paidQuoteIds() == QStringList { u"q1"_s }; }));
    EXPECT_TRUE(
        testsupport::holdsFor([&] { return paidQuoteIds() == QStringList { u"q1"_s }; }, 100ms));
}

} // namespace crmstatetest
