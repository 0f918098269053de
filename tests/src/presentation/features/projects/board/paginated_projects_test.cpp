/*
 * Paging through projects is tested by calling the notifier and reading back both the provider's
 * value and the calls that reached the scripted source. Answers are used up in the order of the
 * calls, and some are delayed so that requests overlap. The tests cover the first load, one page
 * at a time up to the last, retry after a failure, and late answers to a query that has since been
 * replaced.
 */
#include "../../../common/projects/crm_state_fixture.h"

#include "presentation/features/projects/board/paginated_projects_notifier.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace crmstatetest {

// One project per page, so the list of shown ids tells which pages were taken in.
PaginatedProjects projectsPage(int current, int last, const QString &id)
{
    return PaginatedProjects { { project(id) }, current, last, 0 };
}

class PaginatedProjectsState : public CrmStateTest {
protected:
    PaginatedProjectsState()
    {
        keep(paginatedProjectsProvider);
        notifier = container.notifier(paginatedProjectsProvider);
    }
    QStringList shownIds()
    {
        // The marker tells a provider without a value apart from one holding an empty list.
        const auto value = container.read(paginatedProjectsProvider);
        return value.hasValue() ? idsOf(value.value().toList()) : QStringList { u"<none>"_s };
    }

    std::shared_ptr<PaginatedProjectsNotifier> notifier;
};

TEST_F(PaginatedProjectsState, StaysLoadingUntilAskedForAPage)
{
    container.settle();
    EXPECT_TRUE(container.read(paginatedProjectsProvider).isLoading());
    EXPECT_TRUE(source->calls.isEmpty());
    testsupport::awaitTask(notifier->loadNextPage());
    // With nothing loaded yet, asking for the next page fetches page 1.
    EXPECT_EQ(source->calls, QStringList { u"getProjectsPaginated 1 "_s });
}

TEST_F(PaginatedProjectsState, LoadsOneNextPageAtATimeUpToTheLast)
{
    source->script("getProjectsPaginated",
        { answer(projectsPage(1, 3, u"a"_s)), answer(projectsPage(2, 3, u"b"_s), 50),
            answer(projectsPage(3, 3, u"c"_s)) });
    testsupport::awaitTask(notifier->refresh());
    // Not awaited, so page 2 is still on its way when the two calls below arrive; they return
    // without a fetch, which leaves the count at 2.
    auto second = notifier->loadNextPage();
    testsupport::awaitTask(notifier->loadNextPage());
    testsupport::awaitTask(notifier->loadNextPage());
    testsupport::awaitTask(std::move(second));
    EXPECT_EQ(source->count(u"getProjectsPaginated"_s), 2);
    // This call loads page 3 of 3, so the one after it has nothing left to fetch and the count
    // stays at 3.
    testsupport::awaitTask(notifier->loadNextPage());
    testsupport::awaitTask(notifier->loadNextPage());
    EXPECT_EQ(source->count(u"getProjectsPaginated"_s), 3);
    EXPECT_EQ(shownIds(), (QStringList { u"a"_s, u"b"_s, u"c"_s }));
}

TEST_F(PaginatedProjectsState, FailedLaterPageKeepsTheFirstAndAllowsRetry)
{
    source->script("getProjectsPaginated",
        { answer(projectsPage(1, 2, u"a"_s)), failure(), answer(projectsPage(2, 2, u"b"_s)) });
    testsupport::awaitTask(notifier->refresh());
    testsupport::awaitTask(notifier->loadNextPage());
    // The failure must release the loading state, or the retry below could not start.
    EXPECT_FALSE(notifier->isLoadingMore());
    EXPECT_EQ(shownIds(), QStringList { u"a"_s });
    testsupport::awaitTask(notifier->retryNextPage());
    EXPECT_EQ(shownIds(), (QStringList { u"a"_s, u"b"_s }));
}

TEST_F(PaginatedProjectsState, AnswersOfSupersededQueriesAreDropped)
{
    // A slow first page of "old", a slow second page of the first query, then "new".
    source->script("getProjectsPaginated",
        { answer(projectsPage(1, 2, u"first"_s)), answer(projectsPage(2, 2, u"stale2"_s), 100),
            answer(projectsPage(1, 1, u"old"_s), 100), answer(projectsPage(1, 1, u"new"_s)) });
    testsupport::awaitTask(notifier->refresh());
    // Both slow requests are left running while the query changes twice, so their answers arrive
    // after "new" is already shown.
    auto laterPage = notifier->loadNextPage();
    auto oldQuery = notifier->setFilters(std::nullopt, u"old"_s, std::nullopt);
    testsupport::awaitTask(notifier->setFilters(std::nullopt, u"new"_s, std::nullopt));
    // The slow tasks are awaited before the check; otherwise it could pass simply because the
    // outdated answers had not arrived yet.
    testsupport::awaitTask(std::move(laterPage));
    testsupport::awaitTask(std::move(oldQuery));
    EXPECT_EQ(shownIds(), QStringList { u"new"_s });
    // The abandoned second page must not leave the loading flag set for the new query.
    EXPECT_FALSE(notifier->isLoadingMore());
}

} // namespace crmstatetest
