/*
 * Drives a PagedList through scripted refreshes, queries, further pages and rebuilds, and checks
 * which pages are requested, which words end up shown and which page counts as current. WordsList
 * takes its answers from the PageScript behind the global script pointer, strictly in request
 * order, so a reply belongs to whichever request comes next and not to a query or page number. The
 * fixture sets that pointer before a test and clears it afterwards. Delays in the replies let an
 * older request answer after a newer one, which is how outdated pages arise.
 */
#include "state/paged_list.h"
#include "state/state.h"

#include "support/wait.h"

#include <qcoro/qcorotimer.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

/// How the backend answers one page request, in the order the requests are made.
struct PageReply {
    QStringList items;
    // The default of 1 makes the first page the last, so a further ask must request nothing.
    int lastPage = 1;
    std::chrono::milliseconds delay = 0ms;
    // The fetch throws once the delay is over, and the items are then ignored.
    bool fails = false;
};

// Holds both sides of a test's backend: the answers still to give, used up from the front, and a
// record of what was asked.
struct PageScript {
    state::FirstPageLoad firstPage = state::FirstPageLoad::OnDemand;
    QList<PageReply> replies;
    QStringList requests;
    // Fetches still waiting for their delay, including those whose result the list no longer
    // wants.
    int inFlight = 0;
};

PageScript *script = nullptr;

/// Words, page by page, for a query that is a word itself.
class WordsList final : public state::PagedList<QString, QString> {
public:
    // Reads the script during construction, so the pointer and its firstPage must be set before
    // the provider is first used.
    WordsList()
        : PagedList(script->firstPage, {})
    { }

    // A rebuild therefore starts from query "a" again, whatever query was set before.
    Value build() override { return startFrom(u"a"_s); }

protected:
    QCoro::Task<state::Page<QString>> fetchPage(QString query, int page) override
    {
        // Kept in the coroutine so that the count goes down on the same script it went up on,
        // whatever the global points to after the wait.
        PageScript *const answering = script;
        answering->requests.append(query + u'/' + QString::number(page));
        // Taken before the first suspension, so replies follow the order of the requests and not
        // of their ends. A script that has run out answers with an empty, only page.
        const PageReply reply
            = answering->replies.isEmpty() ? PageReply {} : answering->replies.takeFirst();
        ++answering->inFlight;
        auto waiting = QCoro::sleepFor(reply.delay);
        co_await std::move(waiting);
        // Lowered before the throw, so a failed fetch counts as ended too and a wait for zero can
        // finish.
        --answering->inFlight;
        if (reply.fails)
            throw std::runtime_error("refused");
        co_return state::Page<QString> { reply.items, page, reply.lastPage,
            static_cast<int>(reply.items.size()) };
    }
};

const auto wordsProvider = state::notifierProvider<WordsList>(state::Lifetime::KeepAlive);

// What a step does; the first four become calls on the list, while the last two are handled by the
// test body itself.
enum class Ask {
    Refresh,
    QueryB, // a new query, "b"
    More,
    Retry, // the failed later page again
    Rebuild, // the container builds the list again
    Settle, // waits for the asks still running
};

struct Step {
    Ask ask;
    bool waits = true; // false: the ask keeps running while the next steps are taken
};

struct PagedCase {
    const char *name;
    state::FirstPageLoad firstPage;
    QList<PageReply> replies;
    QList<Step> steps;
    QStringList requests; // "query/page", in the order they were made
    QString shown; // the words shown, "| failed" after them; "error" or "loading"
    // Number of the last page that came in: 0 before a first page, and unchanged by a later page
    // that failed.
    int currentPage;
};

class PagedListTest : public testing::TestWithParam<PagedCase> {
protected:
    void SetUp() override { script = &_script; }
    void TearDown() override { script = nullptr; }

    // Turns the provider's state into one string that a table row can name, for example "p q" for
    // two loaded pages or "p | failed" when the second one failed.
    QString shown()
    {
        const auto value = _container.read(wordsProvider);
        // Checked before the value, so a state that carries an error reads as "error" even if it
        // has a value as well.
        if (value.hasError())
            return u"error"_s;
        if (!value.hasValue())
            return u"loading"_s;
        const bool failed = value.value().nextPage() == state::NextPage::failed;
        // The failed flag and the stored exception must come and go together; a mismatch yields a
        // text no case expects, so the comparison fails with the cause in view.
        if (failed != (value.value().nextPageFailure() != nullptr))
            return u"failure without its reason"_s;
        return value.value().toList().join(u' ') + (failed ? u" | failed"_s : QString());
    }

    /// Starts one of the list's own asks: a refresh, the new query or a next page.
    static QCoro::Task<> ask(const std::shared_ptr<WordsList> &list, Ask asked)
    {
        if (asked == Ask::Refresh)
            return list->refresh();
        if (asked == Ask::QueryB)
            return list->setQuery(u"b"_s);
        if (asked == Ask::Retry)
            return list->retryNextPage();
        // Whatever was not matched above lands here, so Rebuild and Settle must be dealt with by
        // the caller.
        return list->loadNextPage();
    }

    PageScript _script;
    state::Container _container;
};

TEST_P(PagedListTest, KeepsOnlyThePagesOfTheNewestQuery)
{
    const PagedCase &c = GetParam();
    // Must come before the listen below, which builds the list and so reads this setting.
    _script.firstPage = c.firstPage;
    _script.replies = c.replies;
    const auto kept = _container.listen(wordsProvider, [](auto &, auto &) {});
    const auto list = _container.notifier(wordsProvider);
    // Gives work queued by the build its turn before the first step is taken.
    testsupport::runQueuedWork();

    // What a reader holding the list saw after each step: it must still see exactly that once
    // later pages came into the records it shares.
    std::vector<std::pair<state::PagedItems<QString>, QString>> held;
    // Keeps a copy of the list together with its words as text at that moment, so the two can be
    // compared again at the end.
    const auto hold = [&] {
        const auto value = _container.read(wordsProvider);
        if (value.hasValue())
            held.emplace_back(value.value(), value.value().toList().join(u' '));
    };
    std::vector<QCoro::Task<>> running;
    for (const Step &step : c.steps) {
        // Taken before each step, so the states between steps are recorded; the call after the
        // loop adds the last one.
        hold();
        if (step.ask == Ask::Settle) {
            for (QCoro::Task<> &task : running)
                testsupport::awaitTask(std::move(task));
            // The tasks were moved from, and the loop after the steps must not await them a second
            // time.
            running.clear();
        } else if (step.ask == Ask::Rebuild) {
            _container.invalidate(wordsProvider);
            _container.settle();
            testsupport::runQueuedWork();
        } else if (step.waits) {
            // Waits for this ask alone; those started earlier without waiting go on in the
            // background, which makes the overlaps.
            testsupport::awaitTask(ask(list, step.ask));
        } else {
            running.push_back(ask(list, step.ask));
        }
    }
    for (QCoro::Task<> &task : running)
        testsupport::awaitTask(std::move(task));
    // An outdated fetch may still be sleeping after every ask has ended. The checks come after it,
    // so a late answer has had its chance to disturb the list.
    ASSERT_TRUE(testsupport::waitUntil([&] { return _script.inFlight == 0; }));
    testsupport::runQueuedWork();

    hold();
    EXPECT_EQ(_script.requests, c.requests);
    EXPECT_EQ(shown(), c.shown);
    // Later pages must not show up in lists handed out before them, although the records are
    // shared.
    for (const auto &[items, words] : held)
        EXPECT_EQ(items.toList().join(u' '), words) << "a list held by a reader changed";
    EXPECT_EQ(list->currentPage(), c.currentPage);
    EXPECT_FALSE(list->isLoadingMore());
}

// A refresh keeps the records shown until its first page comes, as a reload does; a new query
// shows none of the records another query listed.
TEST_F(PagedListTest, ARefreshKeepsTheRecordsShownAndANewQueryDoesNot)
{
    // One reply each for the first refresh, the second refresh and the new query; the list asks
    // for nothing on its own, as the script keeps the OnDemand default.
    _script.replies = { { { u"p"_s } }, { { u"new"_s } }, { { u"b"_s } } };
    const auto kept = _container.listen(wordsProvider, [](auto &, auto &) {});
    const auto list = _container.notifier(wordsProvider);
    testsupport::runQueuedWork();
    testsupport::awaitTask(list->refresh());
    ASSERT_EQ(shown(), u"p"_s);

    // Not awaited yet, so the reads that follow see the state between the request and its answer.
    QCoro::Task<> refreshing = list->refresh();
    EXPECT_TRUE(_container.read(wordsProvider).isLoading());
    EXPECT_EQ(shown(), u"p"_s);
    testsupport::awaitTask(std::move(refreshing));
    EXPECT_EQ(shown(), u"new"_s);

    QCoro::Task<> querying = list->setQuery(u"b"_s);
    // The old words must vanish as soon as the query changes, not when its first page arrives.
    EXPECT_EQ(shown(), u"loading"_s);
    testsupport::awaitTask(std::move(querying));
    EXPECT_EQ(shown(), u"b"_s);
}

using FP = state::FirstPageLoad;

// Each reply reads as items, last page, delay, failure. In "stalePageOfAnEarlierQueryIsDropped"
// the refresh shows p, the next ask requests a/2 and gets a reply 60 ms away, and the new query
// receives b at once; when "stale" arrives it is dropped, leaving b on page 1. In
// "moreWhileMoreLoadsAsksOnce" the second More finds a/2 still loading and sends nothing, so after
// the Settle the last More takes the third reply as a/3 and the words are p q r.
INSTANTIATE_TEST_SUITE_P(PagedList, PagedListTest,
    testing::Values(
        PagedCase { "onDemandAsksForNothingAtFirst", FP::OnDemand, {}, {}, {}, u"loading"_s, 0 },
        PagedCase { "onBuildAsksForTheFirstPage", FP::OnBuild, { { { u"x"_s } } }, {}, { u"a/1"_s },
            u"x"_s, 1 },
        PagedCase { "laterPagesAreAppended", FP::OnDemand, { { { u"p"_s }, 2 }, { { u"q"_s }, 2 } },
            { { Ask::Refresh }, { Ask::More } }, { u"a/1"_s, u"a/2"_s }, u"p q"_s, 2 },
        PagedCase { "stalePageOfAnEarlierQueryIsDropped", FP::OnDemand,
            { { { u"p"_s }, 2 }, { { u"stale"_s }, 2, 60ms }, { { u"b"_s } } },
            { { Ask::Refresh }, { Ask::More, false }, { Ask::QueryB } },
            { u"a/1"_s, u"a/2"_s, u"b/1"_s }, u"b"_s, 1 },
        PagedCase { "refreshWhileTheFirstPageLoads", FP::OnDemand,
            { { { u"old"_s }, 1, 60ms }, { { u"new"_s } } },
            { { Ask::Refresh, false }, { Ask::Refresh } }, { u"a/1"_s, u"a/1"_s }, u"new"_s, 1 },
        PagedCase { "rebuildWhileTheFirstPageLoads", FP::OnBuild,
            { { { u"old"_s }, 1, 60ms }, { { u"new"_s } } }, { { Ask::Rebuild } },
            { u"a/1"_s, u"a/1"_s }, u"new"_s, 1 },
        PagedCase { "pagesKeepTheirOrder", FP::OnDemand,
            { { { u"p1"_s, u"p2"_s }, 4 }, { { u"q1"_s, u"q2"_s }, 4 }, { { u"r1"_s }, 4 },
                { { u"s1"_s, u"s2"_s }, 4 } },
            { { Ask::Refresh }, { Ask::More }, { Ask::More }, { Ask::More } },
            { u"a/1"_s, u"a/2"_s, u"a/3"_s, u"a/4"_s }, u"p1 p2 q1 q2 r1 s1 s2"_s, 4 },
        PagedCase { "refreshWhileAPageLoads", FP::OnDemand,
            { { { u"p"_s }, 2 }, { { u"stale"_s }, 2, 60ms }, { { u"new"_s }, 2 } },
            { { Ask::Refresh }, { Ask::More, false }, { Ask::Refresh } },
            { u"a/1"_s, u"a/2"_s, u"a/1"_s }, u"new"_s, 1 },
        PagedCase { "pagesAfterARefreshFollowOnlyItsFirst", FP::OnDemand,
            { { { u"p"_s }, 3 }, { { u"q"_s }, 3 }, { { u"x"_s }, 3 }, { { u"y"_s }, 3 } },
            { { Ask::Refresh }, { Ask::More }, { Ask::Refresh }, { Ask::More } },
            { u"a/1"_s, u"a/2"_s, u"a/1"_s, u"a/2"_s }, u"x y"_s, 2 },
        PagedCase { "moreAfterTheLastPageAsksForNothing", FP::OnDemand, { { { u"x"_s } } },
            { { Ask::Refresh }, { Ask::More } }, { u"a/1"_s }, u"x"_s, 1 },
        PagedCase { "moreWhileMoreLoadsAsksOnce", FP::OnDemand,
            { { { u"p"_s }, 3 }, { { u"q"_s }, 3, 40ms }, { { u"r"_s }, 3 } },
            { { Ask::Refresh }, { Ask::More, false }, { Ask::More }, { Ask::Settle },
                { Ask::More } },
            { u"a/1"_s, u"a/2"_s, u"a/3"_s }, u"p q r"_s, 3 },
        PagedCase { "failedFirstPageIsTheError", FP::OnDemand, { { {}, 1, 0ms, true } },
            { { Ask::Refresh } }, { u"a/1"_s }, u"error"_s, 0 },
        PagedCase { "failedLaterPageKeepsThePagesShown", FP::OnDemand,
            { { { u"p"_s }, 2 }, { {}, 2, 0ms, true } }, { { Ask::Refresh }, { Ask::More } },
            { u"a/1"_s, u"a/2"_s }, u"p | failed"_s, 1 },
        PagedCase { "failedLaterPageMayBeAskedForAgain", FP::OnDemand,
            { { { u"p"_s }, 2 }, { {}, 2, 0ms, true }, { { u"q"_s }, 2 } },
            { { Ask::Refresh }, { Ask::More }, { Ask::Retry } }, { u"a/1"_s, u"a/2"_s, u"a/2"_s },
            u"p q"_s, 2 },
        // Scrolled on at the end of the list, it does not ask again and again for a page
        // that keeps failing.
        PagedCase { "moreAfterAFailedPageAsksForNothing", FP::OnDemand,
            { { { u"p"_s }, 3 }, { {}, 3, 0ms, true }, { { u"q"_s }, 3 } },
            { { Ask::Refresh }, { Ask::More }, { Ask::More } }, { u"a/1"_s, u"a/2"_s },
            u"p | failed"_s, 1 },
        PagedCase { "retryWithNothingFailedAsksForNothing", FP::OnDemand, { { { u"p"_s }, 2 } },
            { { Ask::Refresh }, { Ask::Retry } }, { u"a/1"_s }, u"p"_s, 1 },
        PagedCase { "retriedPageFailingAgainStaysFailed", FP::OnDemand,
            { { { u"p"_s }, 2 }, { {}, 2, 0ms, true }, { {}, 2, 0ms, true } },
            { { Ask::Refresh }, { Ask::More }, { Ask::Retry } }, { u"a/1"_s, u"a/2"_s, u"a/2"_s },
            u"p | failed"_s, 1 },
        PagedCase { "refreshAfterAFailedPageStartsClean", FP::OnDemand,
            { { { u"p"_s }, 2 }, { {}, 2, 0ms, true }, { { u"x"_s }, 2 }, { { u"y"_s }, 2 } },
            { { Ask::Refresh }, { Ask::More }, { Ask::Refresh }, { Ask::More } },
            { u"a/1"_s, u"a/2"_s, u"a/1"_s, u"a/2"_s }, u"x y"_s, 2 }),
    [](const testing::TestParamInfo<PagedCase> &info) { return std::string(info.param.name); });

} // namespace
