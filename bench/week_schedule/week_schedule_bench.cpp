// Prints the time from the backend's week schedule reply (40 members, 7 days, 600 activities)
// to the painted grid, and the time of each frame while the grid scrolls down and across and
// back at 60 Hz, checking after every frame that the member column and the header row stay
// level with the cells.

#include "data/models/calendar/week_schedule.h"
#include "data/models/calendar/week_schedule_prefs.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "presentation/features/calendar/schedule/week_schedule_grid.h"
#include "presentation/features/calendar/schedule/week_schedule_model.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Makes one reply text up front, then in each round parses it, derives the grid's content and
// repaints, timing the whole chain. The grid filled by the last round is then scrolled frame by
// frame, with its alignment checked outside the timed part. Both series end in figuresOf, which
// reduces them to a median, a 95th percentile and a maximum. The budgets are only printed; the
// exit code depends on the alignment alone.
constexpr int kMembers = 40;
constexpr int kDays = 7;
constexpr int kActivities = 600;
const char *const kTypes[] = { "install", "delivery", "measurement", "repair", "template" };

std::string benchDay(int offset)
{
    // Counts from a fixed day, not from today, so each run of the program gets the same reply.
    return QDate(2026, 5, 4).addDays(offset).toString(u"yyyy-MM-dd"_s).toStdString();
}

// The reply's text, as the backend sends it.
std::string scheduleReply()
{
    Json days = Json::array();
    // Holds an empty list for each day and is copied into each member and into the unassigned
    // part. The loop below can therefore append under any day, and members with a free day still
    // carry its key.
    Json empty = Json::object();
    for (int day = 0; day < kDays; ++day) {
        days.push_back(benchDay(day));
        empty[benchDay(day)] = Json::array();
    }
    Json members = Json::array();
    for (int member = 0; member < kMembers; ++member)
        members.push_back(
            Json { { "user_id", member + 1 }, { "member_id", std::to_string(member + 1) },
                { "name", "Member " + std::to_string(member + 1) },
                { "department_name", member % 3 == 0 ? "Installers" : "Sales" },
                { "by_date", empty } });
    Json unassigned = empty;
    for (int i = 0; i < kActivities; ++i) {
        // One value more than there are members: 40 stands for nobody and goes to the unassigned
        // list. Of the 600 activities, 14 land there (i = 40, 81, up to 573), and each member gets
        // 14 or 15.
        const int member = i % (kMembers + 1);
        // Seven activities in a row share a day, and the week starts over after 49: i = 40 gives
        // 40 / 7 = 5, the sixth day.
        const std::string day = benchDay((i / 7) % kDays);
        // Room for five characters and the closing null. Hours run from 07 to 17 and minutes are
        // 0, 15, 30 or 45, so the text always fits: i = 10 gives 17:30.
        char time[6];
        std::snprintf(time, sizeof time, "%02d:%02d", 7 + i % 11, (i * 15) % 60);
        Json activity { { "id", std::to_string(i + 1) }, { "type", kTypes[i % 5] },
            { "status", i % 9 == 0 ? "completed" : "scheduled" }, { "scheduled_date", day },
            { "scheduled_time", time }, { "duration_minutes", 60 + (i % 4) * 30 },
            { "project_id", std::to_string(1 + i % 150) }, { "project_sqft", 20 + i % 40 },
            { "company_id", "1" } };
        if (member == kMembers)
            unassigned[day].push_back(activity);
        else
            members[member]["by_date"][day].push_back(activity);
    }
    // The last day's offset of 6 is kDays - 1 and has to change along with it.
    return Json {
        { "success", true },
        { "data",
            { { "days", days }, { "members", members }, { "unassigned", unassigned },
                { "meta", { { "start_date", benchDay(0) }, { "end_date", benchDay(6) } } } } }
    }.dump();
}

struct Figures {
    double median = 0;
    double p95 = 0;
    double max = 0;
};

// Works on its own copy, so the caller's samples keep their order. There has to be at least one
// sample. The positions are whole-number divisions: 15 samples give index 7 for the median and 15
// * 95 / 100 = 14 for p95, which is also the maximum; 600 samples give 300 and 570.
Figures figuresOf(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return { samples[samples.size() / 2], samples[samples.size() * 95 / 100], samples.back() };
}

// The member column and the header row sit exactly where the cells are.
bool level(const WeekScheduleGrid &grid)
{
    for (int row = 0; row < grid.content().rows.size(); ++row) {
        if (std::abs(grid.memberRect(row).top() - grid.cellRect(row, 0).top()) > 0.01)
            return false;
    }
    for (int column = 0; column < grid.content().columns.size(); ++column) {
        if (std::abs(grid.headerRect(column).left() - grid.cellRect(0, column).left()) > 0.01)
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // Set without looking at the environment, so this program runs offscreen even where a display
    // exists.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QWidget window;
    new LocalizationScope(&window, QLocale(QLocale::English));
    window.resize(1100, 720);
    // Gives the same state for each activity, so working out a real one adds nothing to the times.
    auto *grid = new WeekScheduleGrid(
        [](const ScheduledActivity &) { return ActivityCurrentState::Scheduled; }, &window);
    grid->resize(window.size());
    window.show();
    // Gets the first show and its events done before any timer starts.
    QCoreApplication::processEvents();
    const std::string reply = scheduleReply();

    std::vector<double> opens;
    for (int round = 0; round < 15; ++round) {
        QElapsedTimer timer;
        timer.start();
        // Parsing starts from the text in each round, so its cost is part of the figure.
        const WeekScheduleData schedule = WeekScheduleData::fromJson(Json::parse(reply));
        WeekScheduleGrid::Content content;
        content.rows = scheduleRows(schedule, WeekSchedulePrefs {}, {}, u"Unassigned"_s);
        content.columns = scheduleDayColumns(schedule.days, QDate(2026, 5, 6));
        // Reads the rows set above, so it has to follow them.
        content.sqftByDate = scheduleSqftByDate(content.rows);
        content.canManage = true;
        content.canEditTeam = true;
        grid->setContent(std::move(content));
        // repaint() paints before it returns; update() would only queue the paint, and the timer
        // would stop too early.
        grid->viewport()->repaint();
        opens.push_back(timer.nsecsElapsed() / 1e6);
    }
    const Figures open = figuresOf(opens);
    std::printf("reply to painted grid (ms, %zu rounds, %d members, %d activities): median %.2f, "
                "p95 %.2f, max %.2f (budget 100)\n",
        opens.size(), kMembers, kActivities, open.median, open.p95, open.max);

    std::vector<double> frames;
    bool aligned = true;
    QScrollBar *down = grid->verticalScrollBar();
    QScrollBar *across = grid->horizontalScrollBar();
    const auto frame = [&](QScrollBar *bar, int step) {
        QElapsedTimer timer;
        timer.start();
        // The bar clamps the value to its range, so the last step before an end may be shorter
        // than 20 px.
        bar->setValue(bar->value() + step);
        grid->viewport()->repaint();
        frames.push_back(timer.nsecsElapsed() / 1e6);
        // Checked after the sample is taken, so the check costs the frame nothing. Once a frame is
        // out of line the flag stays false and level() is no longer called.
        aligned = aligned && level(*grid);
        // Drains what the scroll queued, outside the timed part, so that it does not pile up for
        // later frames.
        QCoreApplication::processEvents();
    };
    // 60 Hz: a step of a frame's scrolling at about 1,200 px a second.
    for (int i = 0; i < 240 && down->value() < down->maximum(); ++i)
        frame(down, 20);
    for (int i = 0; i < 240 && down->value() > 0; ++i)
        frame(down, -20);
    for (int i = 0; i < 60 && across->value() < across->maximum(); ++i)
        frame(across, 20);
    for (int i = 0; i < 60 && across->value() > 0; ++i)
        frame(across, -20);
    const Figures scroll = figuresOf(frames);
    std::printf("frame while scrolling (ms, %zu frames): median %.2f, p95 %.2f, max %.2f "
                "(budget p95 16.7); column and header level: %s\n",
        frames.size(), scroll.median, scroll.p95, scroll.max, aligned ? "yes" : "NO");
    return aligned ? 0 : 1;
}
