// Stores 1,000 projects spread over 12 kanban stages in the backend stand-in, then measures
// through the state container: fetching every page for the board (allProjectsProvider) and
// regrouping the board's columns after a filter or a sort change. Prints the best and the
// median of 20 runs of each.
//
// Usage: projects_kanban_state_bench [projects]

#include "bench_client.h"
#include "stand_in_shop.h"

#include "core/providers/http_client_provider.h"
#include "core/utils/provider_future.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/projects/projects_board_provider.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

constexpr int kStages = 12;
constexpr int kRuns = 20;

// The ids of the company's stages, made up to `count`.
std::vector<std::string> stagesOf(StandInShop &shop, int count)
{
    // The stages already there are kept and come first; the loop below posts just the shortfall.
    // With 5 listed and a count of 12 it creates i = 5 to 11, so names, slugs and sort orders
    // carry on from the number found.
    std::vector<std::string> ids;
    const Json listed = shop.call("GET", "/api/v1/kanban-stages?all=true", Json::object());
    for (const Json &stage : listed["data"])
        ids.push_back(stage["id"].get<std::string>());
    for (int i = int(ids.size()); i < count; ++i) {
        const Json made = shop.call("POST", "/api/v1/kanban-stages",
            Json { { "name", "Stage " + std::to_string(i) },
                { "slug", "stage-" + std::to_string(i) }, { "sort_order", i } });
        ids.push_back(made["data"]["id"].get<std::string>());
    }
    // After the loop there are at least `count` ids, so this can only cut: a company that starts
    // with 15 stages is used with its first 12.
    ids.resize(std::size_t(count));
    return ids;
}

// Spreads the projects by remainders of their index, so the same count gives the same board.
// `stages` must not be empty, since its size is the divisor. Project 25 of 12 stages goes to stage
// 1 with priority "medium", order 4 and deadline 2026-08-15.
void seedProjects(StandInShop &shop, int count, const std::vector<std::string> &stages)
{
    static const char *const kPriorities[] = { "low", "medium", "high", "urgent" };
    for (int i = 0; i < count; ++i) {
        // The month stays within 1 to 9, which the fixed "0" in front of it needs to make a valid
        // date. The order repeats after 7 projects, so a well filled column holds ties in
        // kanban_order.
        shop.call("POST", "/api/v1/projects",
            Json { { "title", "Job " + std::to_string(i) },
                { "kanban_stage_id", stages[std::size_t(i % int(stages.size()))] },
                { "priority", kPriorities[i % 4] }, { "kanban_order", i % 7 },
                { "deadline", "2026-0" + std::to_string(1 + i % 9) + "-15" } });
    }
}

struct Figures {
    double best;
    double median;
};

// Sorts its own copy, so the caller's times keep the order of the runs. It needs at least one
// time. With an even count the median is the upper of the two middle values: index 10, the 11th
// smallest, for 20 runs.
Figures summarise(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return { times.front(), times[times.size() / 2] };
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // atoi gives 0 for text that is no number, which the clamp raises to 1; 9000 is lowered to
    // 5000.
    const int projects = argc > 1 ? std::clamp(atoi(argv[1]), 1, 5000) : 1000;

    StandInShop shop;
    if (!shop.started()) {
        std::fprintf(stderr, "the backend did not start\n");
        return 1;
    }
    const QString companyId = QString::fromStdString(shop.company()["id"].get<std::string>());
    // The stages are created before the projects because each project is posted with the id of its
    // stage.
    seedProjects(shop, projects, stagesOf(shop, kStages));

    BenchClient client(shop.apiUrl(), shop.token());
    state::Container container;
    container.overrideWithValue(apiClientProvider, client.api());
    container.overrideWith(currentCompanyIdProvider,
        [companyId](state::Ref &) { return std::optional<QString>(companyId); });
    // The callbacks do nothing; what counts is that both handles live to the end of main, which
    // keeps the board and its filters listened to through both measurements.
    const auto keepBoard
        = container.listen(projectsByKanbanStageProvider, [](const auto &, const auto &) {});
    const auto keepFilters
        = container.listen(kanbanFiltersProvider, [](const auto &, const auto &) {});

    std::vector<double> fetches;
    qsizetype fetched = 0;
    for (int run = 0; run < kRuns; ++run) {
        // Past the client's half-second memory of reads, so each run asks the backend again.
        QThread::msleep(600);
        // The clock starts after the sleep, so the pause is not in the figure. The time runs from
        // dropping the old list to having the complete new one.
        QElapsedTimer clock;
        clock.start();
        container.invalidate(allProjectsProvider);
        fetched = QCoro::waitFor(readProviderFuture(container, allProjectsProvider)).size();
        fetches.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    // Waits for the board once, untimed, so that the first regrouping does not also pay for
    // columns still outstanding after the last fetch.
    QCoro::waitFor(readProviderFuture(container, projectsByKanbanStageProvider));

    const auto filters = container.notifier(kanbanFiltersProvider);
    std::vector<double> regroupings;
    std::size_t columns = 0;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer clock;
        clock.start();
        // Even runs toggle the urgent filter, on at run 0 and off again at run 2. Odd runs
        // alternate the sort: deadline at 1, 5, 9 and priority at 3, 7, 11. So no sort run asks
        // for the order that the sort run before it set.
        if (run % 2 == 0)
            filters->togglePriority(ProjectPriority::Urgent);
        else
            filters->setSortBy(run % 4 == 1 ? KanbanSortBy::deadline : KanbanSortBy::priority);
        container.settle();
        columns
            = QCoro::waitFor(readProviderFuture(container, projectsByKanbanStageProvider)).size();
        regroupings.push_back(double(clock.nsecsElapsed()) / 1e6);
    }

    const Figures fetch = summarise(fetches);
    const Figures regroup = summarise(regroupings);
    std::printf("fetch of every page of %lld projects in %d stages from the backend stand-in: "
                "best %.1f ms, median %.1f ms over %d runs\n",
        static_cast<long long>(fetched), kStages, fetch.best, fetch.median, kRuns);
    std::printf("regrouping into %zu columns after a filter or sort change: best %.2f ms, "
                "median %.2f ms over %d runs\n",
        columns, regroup.best, regroup.median, kRuns);
    // The exit code checks the last fetch: if its list does not hold as many projects as were
    // seeded, the program returns 1 although the figures have been printed.
    return fetched == projects ? 0 : 1;
}
