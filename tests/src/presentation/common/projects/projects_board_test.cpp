/*
 * Checks the providers behind the projects board against scripted data source answers: paging,
 * grouping, filters, errors and the events that cause a new fetch. Tests script the answers, keep
 * the providers under test listened to, wait for them to settle and then compare the noted calls.
 * The number of calls matters as much as the values, since it tells a regrouping of loaded
 * projects from a new fetch. The filter notifier is tested last, in a container of its own without
 * a data source.
 */
#include "crm_state_fixture.h"

#include "presentation/common/projects/projects_board_provider.h"

#include "core/network/api_tables.h"
#include "core/network/backend_resources.h"

using namespace Qt::StringLiterals;

namespace crmstatetest {

// The last field stays 0 even when projects are given; the fetching of three pages below therefore
// rests on the current and last page numbers.
PaginatedProjects page(int current, int last, QList<Project> projects)
{
    return PaginatedProjects { std::move(projects), current, last, 0 };
}

class ProjectsBoard : public CrmStateTest {
protected:
    template <typename P> auto settled(const P &provider)
    {
        // A timeout is noted as a failure but does not stop the test: the state is returned still
        // loading, so callers assert hasValue before they use the value.
        EXPECT_TRUE(testsupport::waitUntil([&] { return !container.read(provider).isLoading(); }));
        return container.read(provider);
    }
};

TEST_F(ProjectsBoard, FetchesEveryPageOnce)
{
    source->script("getProjectsPaginated",
        { answer(page(1, 3, { project(u"a"_s) })), answer(page(2, 3, { project(u"b"_s) })),
            answer(page(3, 3, { project(u"c"_s) })) });
    keep(allProjectsProvider);
    const auto all = settled(allProjectsProvider);
    ASSERT_TRUE(all.hasValue());
    EXPECT_EQ(idsOf(all.value()), (QStringList { u"a"_s, u"b"_s, u"c"_s }));
    // Each entry ends in a space because the detail is the page, a space and the search text,
    // which is empty here.
    EXPECT_EQ(source->calls,
        (QStringList { u"getProjectsPaginated 1 "_s, u"getProjectsPaginated 2 "_s,
            u"getProjectsPaginated 3 "_s }));
}

TEST_F(ProjectsBoard, FilterChangeRegroupsWithoutFetching)
{
    Project urgent = project(u"u"_s);
    urgent.priority = ProjectPriority::Urgent;
    source->script("getProjectsPaginated", { answer(page(1, 1, { project(u"m"_s), urgent })) });
    keep(projectsByKanbanStageProvider);
    keep(kanbanFiltersProvider);
    ASSERT_TRUE(settled(projectsByKanbanStageProvider).hasValue());
    container.notifier(kanbanFiltersProvider)->togglePriority(ProjectPriority::Urgent);
    container.settle();
    const auto grouped = settled(projectsByKanbanStageProvider);
    ASSERT_TRUE(grouped.hasValue());
    // Both projects were loaded, but with the urgent filter on only the group holding u is left; a
    // stage without matches gets no empty group.
    ASSERT_EQ(grouped.value().size(), 1u);
    EXPECT_EQ(idsOf(grouped.value().front().second), QStringList { u"u"_s });
    EXPECT_EQ(source->count(u"getProjectsPaginated"_s), 1);
}

TEST_F(ProjectsBoard, FailedFetchIsTheGroupingsError)
{
    source->script("getProjectsPaginated", { failure() });
    keep(projectsKanbanProvider);
    keep(projectsByKanbanStageProvider);
    EXPECT_TRUE(settled(projectsKanbanProvider).hasError());
    EXPECT_TRUE(settled(projectsByKanbanStageProvider).hasError());
    // Waiting for the new fetch swallows its failure.
    testsupport::awaitTask(invalidateProjectsKanbanCache(container, true));
    // One scripted failure serves both fetches, because the last step is answered again and again.
    EXPECT_EQ(source->count(u"getProjectsPaginated"_s), 2);
}

TEST_F(ProjectsBoard, CompanySwitchFetchesAgain)
{
    keep(allProjectsProvider);
    settled(allProjectsProvider);
    container.set(testCompanyProvider, std::optional<QString>(u"2"_s));
    // Lets the switch reach the providers first. Without it, settled could find the old company's
    // state, which is not loading, and return at once.
    container.settle();
    settled(allProjectsProvider);
    // Nothing is scripted, so both fetches get an empty page: one for the first company and one
    // for the second.
    EXPECT_EQ(source->count(u"getProjectsPaginated"_s), 2);
}

TEST_F(ProjectsBoard, PendingWarningsAskForThirteen)
{
    keep(pendingWarningsProvider);
    settled(pendingWarningsProvider);
    // The detail holds the limit and then the offset, so this is the first 13 warnings.
    EXPECT_EQ(source->calls, QStringList { u"getPendingWarnings 13 0"_s });
}

// Whether a project still lacks its visit depends on its activities: a write to one reads the
// warnings again.
TEST_F(ProjectsBoard, PendingWarningsAreReadAgainAfterAnActivityChanges)
{
    keep(pendingWarningsProvider);
    settled(pendingWarningsProvider);
    for (const char *path : { "/activities/7/complete", "/activities/bulk-delete" }) {
        // Counted anew for each path, so the single write and the bulk one must each cause exactly
        // one more read.
        const qsizetype before = source->count(u"getPendingWarnings"_s);
        // No write is sent; the container is told directly which resources a write to this path
        // would have changed.
        container.resourcesChanged(ApiTables::changedBy(QString::fromLatin1(path)));
        container.settle();
        EXPECT_TRUE(testsupport::waitUntil([&] {
            return source->count(u"getPendingWarnings"_s) == before + 1;
        })) << path;
    }
}

TEST(KanbanFiltersNotifier, SortKeysFlipAndClearResetsEverything)
{
    state::Container container;
    const auto kept = container.listen(kanbanFiltersProvider, [](const auto &, const auto &) {});
    const auto filters = container.notifier(kanbanFiltersProvider);
    filters->setSortBy(KanbanSortBy::deadline);
    EXPECT_EQ(container.read(kanbanFiltersProvider).sortBy, KanbanSortBy::deadline);
    EXPECT_FALSE(container.read(kanbanFiltersProvider).sortAscending);
    // Setting the key that is already active turns the direction round, here from descending to
    // ascending.
    filters->setSortBy(KanbanSortBy::deadline);
    EXPECT_TRUE(container.read(kanbanFiltersProvider).sortAscending);
    filters->setSortBy(KanbanSortBy::createdAt);
    EXPECT_FALSE(container.read(kanbanFiltersProvider).sortAscending) << "a new key descends";

    filters->setAssignedUserId(u"u1"_s);
    EXPECT_TRUE(container.read(kanbanFiltersProvider).hasActiveFilters());
    filters->setAssignedUserId(std::nullopt);
    EXPECT_FALSE(container.read(kanbanFiltersProvider).hasActiveFilters());

    // Both switches are moved away from their defaults so that clearing has something to reset
    // besides the sort and the user.
    filters->toggleShowCancelled();
    filters->toggleWipLimits();
    filters->clearFilters();
    EXPECT_EQ(container.read(kanbanFiltersProvider), KanbanFilters {});
}

} // namespace crmstatetest
