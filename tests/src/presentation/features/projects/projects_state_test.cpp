/*
 * Runs the projects notifier and the providers around it against a scripted source, and checks
 * what the lists show and which reads a write sets off. A test scripts its answers, some of them
 * late or failing, before it first reads a provider. It then keeps the providers under test shown,
 * waits for their first loads, and compares the source's call counts from before and after the
 * write. The parameterized suite at the end puts several kinds of change through the same check.
 */
#include "../../common/projects/crm_state_fixture.h"

#include "presentation/common/clients/client_lookups_provider.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/projects/projects_board_provider.h"
#include "presentation/common/projects/projects_provider.h"

#include <nlohmann/json.hpp>

#include <functional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace crmstatetest {

class ProjectsState : public CrmStateTest {
protected:
    QStringList shownIds()
    {
        const auto value = container.read(projectsProvider);
        return value.hasValue() ? idsOf(value.value()) : QStringList { u"<none>"_s };
    }
    // Says only that no load is under way; a load that failed counts as loaded too.
    bool loaded() { return !container.read(projectsProvider).isLoading(); }
};

TEST_F(ProjectsState, OnlyTheNewestLoadIsShownWhateverTheOrderOfAnswers)
{
    // Each round makes the first load answer, or fail, after 150 ms while the second one answers
    // at once, so the older result arrives last.
    for (const Step &late : { answer(QList { project(u"old"_s) }, 150), failure(u"old"_s, 150) }) {
        SCOPED_TRACE(late.failure ? "late failure" : "late answer");
        // Each round has its own container and source, so neither the provider's state nor the
        // call count carries over from the round before.
        state::Container fresh;
        source = std::make_shared<ScriptedCrm>();
        source->overrideIn(fresh);
        // Steps are used up in the order of the calls: the first load takes the late one, the
        // reload takes `new`.
        source->script("getProjects", { late, answer(QList { project(u"new"_s) }) });
        // The handle has to stay in scope: it is what keeps the provider listened to while the two
        // loads race.
        const auto kept = fresh.listen(projectsProvider, [](const auto &, const auto &) {});
        // Lets the first request go out before the provider is invalidated. Without this step
        // there might be one load and no race, which the count of 2 at the end would reveal.
        fresh.settle();
        fresh.invalidate(projectsProvider);
        fresh.settle();
        ASSERT_TRUE(
            testsupport::waitUntil([&] { return !fresh.read(projectsProvider).isLoading(); }));
        // The 300 ms watched outlast the 150 ms delay, so the late result comes in while the state
        // is still being checked.
        EXPECT_TRUE(testsupport::holdsFor(
            [&] {
                const auto value = fresh.read(projectsProvider);
                return !value.hasError() && value.hasValue()
                    && idsOf(value.value()) == QStringList { u"new"_s };
            },
            300ms));
        EXPECT_EQ(source->count(u"getProjects"_s), 2);
    }
}

TEST_F(ProjectsState, FailedDeleteShowsTheListExactlyAsBefore)
{
    // The project to be deleted stands in the middle and is the one with a client, so putting it
    // back at the end of the list would be noticed.
    source->script("getProjects",
        { answer(QList { project(u"a"_s), project(u"b"_s, u"c1"_s), project(u"c"_s) }) });
    source->script("deleteProject", { failure(u"no"_s, 50) });
    keep(projectsProvider);
    ASSERT_TRUE(testsupport::waitUntil([&] { return loaded(); }));

    const auto notifier = container.notifier(projectsProvider);
    // Not awaited yet: the failure takes 50 ms, and in that time the list must already be without
    // `b`. Awaiting at once would skip past this state.
    auto deleting = notifier->deleteProject(u"b"_s);
    container.settle();
    EXPECT_EQ(shownIds(), (QStringList { u"a"_s, u"c"_s }));
    EXPECT_ANY_THROW(testsupport::awaitTask(std::move(deleting)));
    EXPECT_EQ(shownIds(), (QStringList { u"a"_s, u"b"_s, u"c"_s }));
}

TEST_F(ProjectsState, DeleteReloadsTheShownListsWithoutLookingUpTheProject)
{
    // The lists answer after 100 ms and only the board is waited for below. That is enough, as the
    // counts are of requests sent and not of answers received.
    source->script("getProjects", { answer(QList<Project> {}, 100) });
    keep(projectsProvider);
    keep(projectsListProvider(ProjectsListKey { .clientId = u"c1"_s }));
    keep(allProjectsProvider);
    container.settle();
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return !container.read(allProjectsProvider).isLoading(); }));
    const qsizetype listLoads = source->count(u"getProjects"_s);
    const qsizetype boardLoads = source->count(u"getProjectsPaginated"_s);

    const auto notifier = container.notifier(projectsProvider);
    // `p9` is in no list that was loaded, so the delete has to work from the id alone.
    EXPECT_NO_THROW(testsupport::awaitTask(notifier->deleteProject(u"p9"_s)));
    EXPECT_TRUE(source->calls.contains(u"deleteProject p9"_s));
    EXPECT_EQ(source->count(u"getProjectsPaginated"_s), boardLoads + 1)
        << "the board fetched again before the delete answered";
    EXPECT_EQ(source->count(u"getProjects"_s), listLoads + 2)
        << "the plain list and the client's list, both shown";
    // The count goes by the whole method name: the `getProjects` calls above do not add to
    // `getProject`.
    EXPECT_EQ(source->count(u"getProject"_s), 0);
}

TEST_F(ProjectsState, CreateReloadsTheListsTheBoardAndTheShownClient)
{
    keep(projectsProvider);
    keep(clientDetailProvider(u"c1"_s));
    // The board reloads after a write only while it is shown.
    keep(allProjectsProvider);
    container.settle();
    // Both first loads must be over before the counts are taken, or a late one could be mistaken
    // for a reload caused by the write.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return loaded() && !container.read(allProjectsProvider).isLoading(); }));
    const auto boardLoads = source->count(u"getProjectsPaginated"_s);
    const auto notifier = container.notifier(projectsProvider);

    NewProject withClient;
    withClient.clientId = u"c1"_s;
    testsupport::awaitTask(notifier->createProject(withClient));
    // The client's page lists its projects.
    EXPECT_EQ(source->count(u"getClient"_s), 2);
    EXPECT_EQ(source->count(u"getProjects"_s), 2);
    EXPECT_EQ(source->count(u"getProjectsPaginated"_s), boardLoads + 1) << "the board";
}

TEST_F(ProjectsState, FailedCreateIsRethrownAndLeavesTheList)
{
    source->script("getProjects", { answer(QList { project(u"a"_s) }) });
    source->script("createProject", { failure() });
    keep(projectsProvider);
    ASSERT_TRUE(testsupport::waitUntil([&] { return loaded(); }));
    const auto notifier = container.notifier(projectsProvider);
    // The exception keeps its type on the way through the notifier, so a caller can still catch it
    // as an `AppException`.
    EXPECT_THROW(testsupport::awaitTask(notifier->createProject(NewProject {})), AppException);
    EXPECT_EQ(shownIds(), QStringList { u"a"_s });
    // Still the first load alone: a create that failed causes no reload.
    EXPECT_EQ(source->count(u"getProjects"_s), 1);
}

TEST_F(ProjectsState, StageMoveReloadsTheList)
{
    keep(projectsProvider);
    ASSERT_TRUE(testsupport::waitUntil([&] { return loaded(); }));
    const auto notifier = container.notifier(projectsProvider);
    testsupport::awaitTask(
        notifier->updateProjectStage(StageChange { u"p1"_s, { u"2"_s, u"design"_s }, {} }));
    EXPECT_EQ(source->count(u"getProjects"_s), 2);
}

// A change to one project reads again what shows it: the project, the plain list, its client's
// list and the board.
struct ProjectWrite {
    const char *name;
    // Gets the notifier by reference and returns a task, so one test body can await any kind of
    // change.
    std::function<QCoro::Task<>(ProjectsNotifier &)> write;
};

class ProjectWrites : public ProjectsState, public testing::WithParamInterface<ProjectWrite> { };

TEST_P(ProjectWrites, ReadTheShownProjectItsListsAndTheBoardAgain)
{
    const auto detail = projectDetailProvider(u"p1"_s);
    keep(projectsProvider);
    keep(detail);
    keep(projectsListProvider(ProjectsListKey { .clientId = u"c1"_s }));
    keep(allProjectsProvider);
    container.settle();
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return loaded() && !container.read(allProjectsProvider).isLoading()
            && !container.read(detail).isLoading();
    }));
    // Starting points for the differences below, since the number of first loads depends on which
    // providers are kept.
    const qsizetype details = source->count(u"getProject"_s);
    const qsizetype lists = source->count(u"getProjects"_s);
    const qsizetype boards = source->count(u"getProjectsPaginated"_s);

    testsupport::awaitTask(GetParam().write(*container.notifier(projectsProvider)));

    // The reloads may still be going out when the write has finished, hence the wait. With one
    // detail load and two list loads beforehand, the counts must reach 2 and 4: the project is
    // read once more, and both the plain list and the client's list are.
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return source->count(u"getProject"_s) == details + 1
            && source->count(u"getProjects"_s) == lists + 2
            && source->count(u"getProjectsPaginated"_s) == boards + 1;
    })) << source->calls.join(u", "_s).toStdString();
}

// Only the first row names the client. The others pass just the project's id, and the client's
// list must be read again all the same.
INSTANTIATE_TEST_SUITE_P(Changes, ProjectWrites,
    testing::Values(ProjectWrite { "update",
                        [](ProjectsNotifier &projects) -> QCoro::Task<> {
                            ProjectUpdate update;
                            update.id = u"p1"_s;
                            update.clientId = u"c1"_s;
                            co_await projects.updateProject(update);
                        } },
        ProjectWrite { "patch",
            [](ProjectsNotifier &projects) -> QCoro::Task<> {
                co_await projects.patchProject(u"p1"_s, { { "priority", "high" } });
            } },
        ProjectWrite { "generateCode",
            [](ProjectsNotifier &projects) -> QCoro::Task<> {
                co_await projects.generateProjectCode(u"p1"_s);
            } },
        ProjectWrite { "changeCode",
            [](ProjectsNotifier &projects) -> QCoro::Task<> {
                co_await projects.patchProjectCode(u"p1"_s, u"K-0042"_s);
            } }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace crmstatetest
