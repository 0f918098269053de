/*
 * Checks the quotes list state against a scripted data source that records its calls. The tests
 * cover overlapping filter changes, a delete that is undone when the source refuses it, and the
 * refresh of other quote lists after a successful delete. Each test loads the list first, so that
 * later calls act on a settled state.
 */
#include "crm_state_fixture.h"

#include "presentation/features/crm/providers/quote_lookups_provider.h"
#include "presentation/features/crm/providers/quotes_notifier.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace crmstatetest {

// Builds a quote with just an id and a creation time, counted in whole days from the epoch: a day
// has 86,400,000,000 microseconds, so day 2 gives 172,800,000,000.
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
    // Gives the ids in the order the state holds them, and an empty list when there is no value.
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
    void loadList()
    {
        keep(quotesProvider);
        ASSERT_TRUE(
            testsupport::waitUntil([&] { return !container.read(quotesProvider).isLoading(); }));
    }
};

TEST_F(QuotesState, TwoQuickFilterChangesShowOnlyTheLast)
{
    // The answers are used in call order: the first load, then the draft filter, then the sent
    // filter. The draft one is made slower, so it can come in after the sent one.
    source->script("getQuotes",
        { answer(quotes({ quote(u"start"_s, 1) })), answer(quotes({ quote(u"draft"_s, 1) }), 150),
            answer(quotes({ quote(u"sent"_s, 1) })) });
    loadList();
    const auto notifier = container.notifier(quotesProvider);
    QuotesFilter drafts;
    drafts.status = u"draft"_s;
    notifier->setFilters(drafts, std::nullopt);
    container.settle();
    QuotesFilter sent;
    sent.status = u"sent"_s;
    notifier->setFilters(sent, u"p1"_s);
    container.settle();
    EXPECT_TRUE(testsupport::waitUntil([&] { return shownIds() == QStringList { u"sent"_s }; }));
    // Seeing the right list once is not enough: the late draft answer could still replace it, so
    // the list must hold for 300 ms.
    EXPECT_TRUE(
        testsupport::holdsFor([&] { return shownIds() == QStringList { u"sent"_s }; }, 300ms));
    // Each entry is the method and the status filter, so the unfiltered first load ends in a bare
    // space.
    EXPECT_EQ(source->calls,
        (QStringList { u"getQuotes "_s, u"getQuotes draft"_s, u"getQuotes sent"_s }));
}

TEST_F(QuotesState, FailedDeleteReturnsTheErrorAndRestoresTheQuoteInPlace)
{
    source->script(
        "getQuotes", { answer(quotes({ quote(u"a"_s, 3), quote(u"b"_s, 2), quote(u"c"_s, 1) })) });
    source->script("deleteQuote", { failure(u"in use"_s) });
    loadList();
    const auto notifier = container.notifier(quotesProvider);
    const ApiActionResult result = testsupport::awaitTask(notifier->deleteQuote(u"b"_s));
    EXPECT_FALSE(result.success);
    // Rethrowing a null exception pointer is undefined, so the error has to be present before the
    // next line.
    ASSERT_TRUE(result.error);
    EXPECT_THROW(std::rethrow_exception(result.error), AppException);
    // The middle quote is the one deleted, so putting it back at either end would show up as a
    // wrong order.
    EXPECT_EQ(shownIds(), (QStringList { u"a"_s, u"b"_s, u"c"_s }));
}

TEST_F(QuotesState, DeleteInvalidatesEveryQuoteList)
{
    keep(quotesListProvider(QuotesListKey { .projectId = u"p1"_s }));
    loadList();
    // Counted after the first load, so only the fetches caused by the delete are measured.
    const qsizetype before = source->count(u"getQuotes"_s);
    const auto notifier = container.notifier(quotesProvider);
    EXPECT_TRUE(testsupport::awaitTask(notifier->deleteQuote(u"a"_s)).success);
    container.settle();
    EXPECT_TRUE(
        testsupport::waitUntil([&] { return source->count(u"getQuotes"_s) == before + 1; }));
}

} // namespace crmstatetest
