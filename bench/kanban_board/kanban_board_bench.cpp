// Prints, for a board of 1,000 projects in 12 stages: the time from the grouped reply to the
// painted board (median and p95 of 20), the frame times of a scripted scroll across every column
// and down the longest one at 60 Hz, the time of a regroup after a filter change, and the time
// from a drop to the card painted in its new column; and the memory once painted, after scrolling
// down every column, after twenty such passes, after a filter change and back, and at its peak
// over the whole run.

#include "presentation/common/projects/kanban_board/kanban_board.h"
#include "presentation/common/projects/kanban_board/kanban_column.h"
#include "presentation/common/projects/kanban_board/kanban_column_view.h"
#include "presentation/common/projects/kanban_grouping.h"

#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"

#include "bench_timing.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QThread>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int kProjects = 1000;
constexpr int kStages = 12;
constexpr int kRuns = 20;
// One frame at 60 Hz, about 16.67 ms: the scripted scroll is paced by it, and frames above it are
// counted as over.
constexpr double kFrameMs = 1000.0 / 60;

/// The process's resident memory now, from the kernel's page count.
double residentMiB()
{
    // The first two fields are the total and the resident size, both in pages. With 4,096-byte
    // pages, 25,600 resident pages are 100 MiB. If the file can't be read, the result is 0.
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double peakMiB()
{
    // Linux gives ru_maxrss in KiB, so one division makes MiB. It is a high-water mark for the
    // whole process: it never falls, and it includes the boards of the first-paint runs.
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

QList<KanbanStage> benchStages()
{
    QList<KanbanStage> stages;
    for (int i = 0; i < kStages; ++i) {
        KanbanStage stage;
        stage.id = u"stage-%1"_s.arg(i);
        stage.slug = u"stage_%1"_s.arg(i);
        stage.name = u"Stage %1"_s.arg(i + 1);
        stage.sortOrder = i;
        stages << stage;
    }
    return stages;
}

// Fills the board by index, so each run gets the same cards in the same stages. Multiples of 3 go
// to stage 0, 334 of the 1,000; the others go to i % 12, which is never 3, 6 or 9. Those three
// columns stay empty, and the remaining eight hold 83 or 84 cards each.
QList<Project> benchProjects(const QList<KanbanStage> &stages)
{
    // Sized at once, as the reply reader does.
    QList<Project> projects;
    projects.reserve(kProjects);
    const DateTime now = DateTime::currentUtc();
    for (int i = 0; i < kProjects; ++i) {
        Project project;
        project.id = u"p%1"_s.arg(i);
        project.code = u"PRJ-%1"_s.arg(1000 + i);
        project.title = u"Kitchen remodel number %1"_s.arg(i);
        Client client;
        client.name = u"Client %1"_s.arg(i % 97);
        project.client = client;
        project.city = u"Austin"_s;
        project.state = u"TX"_s;
        // Stage 0 holds a third of the board: the longest column.
        project.kanbanStage = stages[i % 3 == 0 ? 0 : i % kStages];
        project.priority = ProjectPriority(i % 4);
        project.totalValue = 1000 + i * 10;
        project.quotesCount = i % 3;
        project.drawingsCount = i % 2;
        project.daysInStage = i % 20;
        project.pendingTasksCount = i % 5;
        // 7 and 101 share no factor, so the values step through all of 0 to 100 before they
        // repeat.
        project.checklistCompletion = (i * 7) % 101;
        // The offset runs from -5 to 9 days in microseconds, so a third of the cards are past
        // their deadline: i = 0 was due five days ago, i = 14 is due in nine days.
        project.deadline = DateTime::fromMicrosecondsSinceEpoch(
            now.microsecondsSinceEpoch() + qint64(i % 15 - 5) * 86'400'000'000, true);
        projects << project;
    }
    return projects;
}

void paintNow(QWidget &window)
{
    // repaint() paints before it returns, so a caller's timer includes the painting. The events
    // handled afterwards let posted work, such as layout requests, finish inside the same
    // measurement.
    window.repaint();
    QApplication::processEvents();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QList<KanbanStage> stages = benchStages();
    const QList<Project> projects = benchProjects(stages);
    const DateTime now = DateTime::currentUtc();
    const AppLocalizations l10n(u"en"_s);

    std::vector<double> firstPaint;
    for (int run = 0; run < kRuns; ++run) {
        // A new window for each run makes every sample a first paint. The scope and the board are
        // its children and go with it at the end of the run.
        QWidget window;
        new LocalizationScope(&window, QLocale(QLocale::English, QLocale::UnitedStates));
        window.resize(1280, 720);
        auto *board = new KanbanBoard(l10n, &window);
        board->resize(1280, 720);
        window.show();
        QApplication::processEvents();
        // The clock starts once the empty board is on screen, so creating and showing the window
        // is not counted; grouping the projects, setting the inputs and painting are.
        QElapsedTimer timer;
        timer.start();
        KanbanBoardInputs inputs;
        inputs.stages = stages;
        inputs.projectsByStage = groupByKanbanStage(projects, KanbanFilters {}, now);
        board->setInputs(inputs);
        paintNow(window);
        firstPaint.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("reply to painted board (%d projects, %d stages): median %.1f ms, p95 %.1f ms\n",
        kProjects, kStages, bench::percentile(firstPaint, 0.5),
        bench::percentile(firstPaint, 0.95));

    // This window serves all the measurements from here on, so the memory figures below follow one
    // board through its use.
    QWidget window;
    new LocalizationScope(&window, QLocale(QLocale::English, QLocale::UnitedStates));
    window.resize(1280, 720);
    auto *board = new KanbanBoard(l10n, &window);
    board->resize(1280, 720);
    KanbanBoardInputs inputs;
    inputs.stages = stages;
    inputs.projectsByStage = groupByKanbanStage(projects, KanbanFilters {}, now);
    board->setInputs(inputs);
    window.show();
    paintNow(window);
    const double paintedMiB = residentMiB();

    std::vector<double> frames;
    // Times one scroll step with its painting, then sleeps for what is left of the frame. A 4 ms
    // frame sleeps about 12.67 ms, given to usleep in microseconds. The time is taken before the
    // sleep, so the pause is not in the sample, and a late frame goes on at once.
    auto frame = [&](auto &&step) {
        QElapsedTimer timer;
        timer.start();
        step();
        paintNow(window);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        frames.push_back(ms);
        if (ms < kFrameMs)
            QThread::usleep(static_cast<unsigned long>((kFrameMs - ms) * 1000));
    };
    QScrollBar *across = board->scrollBar();
    for (int x = 0; x <= across->maximum(); x += 40)
        frame([&] { across->setValue(x); });
    // Sideways, the columns come into view: its longest frame and where it came.
    const auto longestAcross = std::max_element(frames.begin(), frames.end());
    // So far the list holds sideways frames alone, one for each 40 px, so an index gives its
    // position: index 5 is 200 px. This must come before the downward scroll, whose added frames
    // could move the storage and leave the iterator dangling.
    std::printf("sideways: %zu frames, longest %.2f ms at %d px\n", frames.size(), *longestAcross,
        int(longestAcross - frames.begin()) * 40);
    // Brings the first column back into view before it is scrolled. This paint is outside frame(),
    // so it adds no sample.
    across->setValue(0);
    paintNow(window);
    QScrollBar *down = board->columns().first()->list()->verticalScrollBar();
    for (int y = 0; y <= down->maximum(); y += 40)
        frame([&] { down->setValue(y); });
    // The list was not cleared, so this count and the figures printed with it cover the sideways
    // and the downward frames together.
    const auto over
        = std::count_if(frames.begin(), frames.end(), [](double ms) { return ms > kFrameMs; });
    std::printf(
        "scroll at 60 Hz: %zu frames, median %.2f ms, p95 %.2f ms, max %.2f ms, %ld over %.1f ms\n",
        frames.size(), bench::percentile(frames, 0.5), bench::percentile(frames, 0.95),
        *std::max_element(frames.begin(), frames.end()), long(over), kFrameMs);

    // Goes down each column in steps of 200 px without pacing, as only the memory matters here.
    // The board first moves to the column, so that its cards are really painted; a scroll bar
    // clamps a value beyond its maximum.
    for (KanbanColumn *column : board->columns()) {
        across->setValue(column->x());
        QScrollBar *bar = column->list()->verticalScrollBar();
        for (int y = 0; y <= bar->maximum(); y += 200) {
            bar->setValue(y);
            paintNow(window);
        }
    }
    const double scrolledMiB = residentMiB();
    // A board scrolled for a long while: the memory it settles at, not only after one pass.
    constexpr int kLongPasses = 20;
    // Starts at 1 because the loop above was the first pass, which makes twenty in all.
    for (int pass = 1; pass < kLongPasses; ++pass) {
        for (KanbanColumn *column : board->columns()) {
            across->setValue(column->x());
            QScrollBar *bar = column->list()->verticalScrollBar();
            // Odd passes go up from the bottom and even ones go down from the top, so the
            // condition has to guard both ends. With a maximum of 500, an odd pass visits 500, 300
            // and 100, and an even one 0, 200 and 400.
            for (int y = pass % 2 == 0 ? 0 : bar->maximum(); y >= 0 && y <= bar->maximum();
                 y += pass % 2 == 0 ? 200 : -200) {
                bar->setValue(y);
                paintNow(window);
            }
        }
    }
    const double longScrolledMiB = residentMiB();

    // The time covers grouping all the projects under the filter, handing over the new groups and
    // painting them.
    QElapsedTimer regroup;
    regroup.start();
    KanbanFilters filters;
    filters.priorities = { ProjectPriority::High, ProjectPriority::Urgent };
    inputs.projectsByStage = groupByKanbanStage(projects, filters, now);
    board->setInputs(inputs);
    paintNow(window);
    std::printf("regroup after a filter change: %.1f ms\n", double(regroup.nsecsElapsed()) / 1e6);

    // The full set comes back, so that the memory can be compared with the earlier figures, and
    // the card moved below is taken from the unfiltered groups.
    inputs.projectsByStage = groupByKanbanStage(projects, KanbanFilters {}, now);
    board->setInputs(inputs);
    paintNow(window);
    const double regroupedMiB = residentMiB();
    // A copy, taken before the clock starts: the first card of the first group, which needs that
    // group not to be empty.
    const Project moved = inputs.projectsByStage.front().second.first();
    QElapsedTimer drop;
    drop.start();
    // The drop is given as a pending move from stage 0 to stage 1. The inputs are not grouped
    // again, so this times the board's own handling of the move.
    board->setPendingState(std::nullopt, { { moved.id, moved, stages[0], stages[1] } });
    paintNow(window);
    std::printf("drop to card shown: %.1f ms\n", double(drop.nsecsElapsed()) / 1e6);
    // The peak is read here, after the drop, while the other four figures were saved at their own
    // stages.
    std::printf("memory: painted %.1f MiB, after scrolling every column %.1f MiB, after %d "
                "passes %.1f MiB (aim: under 120), after the filter and back %.1f MiB, peak "
                "%.1f MiB\n",
        paintedMiB, scrolledMiB, kLongPasses, longScrolledMiB, regroupedMiB, peakMiB());
    return 0;
}
