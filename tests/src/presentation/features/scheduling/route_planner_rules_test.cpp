/*
 * Checks the planner's free functions on records built by hand, without a widget or a server.
 * Routes pass through plannerRouteVms, which letters, colours, sorts and filters them, and the map
 * tests hand its result on to plannerMapFeatures, so those tests depend on both steps. The merge
 * of a filtered stop order runs as a parameterised test, while the text, time and zoom rules run
 * through small tables inside their tests.
 */
#include "l10n/app_localizations.h"
#include "presentation/features/scheduling/planner/planner_map.h"
#include "presentation/features/scheduling/planner/route_planner_rules.h"
#include "support/record_with.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// `all` is the full order before the move, and `shown` is the visible order after it, with `moved`
// already in its new place. Stops found only in `all` are the hidden ones.
struct MergeCase {
    const char *name;
    QStringList all;
    QString moved;
    QStringList shown;
    QStringList expected;
};

class PlannerMergeOrder : public testing::TestWithParam<MergeCase> { };

TEST_P(PlannerMergeOrder, HiddenStopsKeepTheirPlaces)
{
    const MergeCase &c = GetParam();
    EXPECT_EQ(mergeFilteredStopOrder(c.all, c.moved, c.shown), c.expected);
}

const QStringList kFive { u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s };

// In the first case b and d are hidden and e was dropped before c: taking e out leaves a b c d,
// and putting it back before c gives a b e c d. In the second, a has no shown stop after it and
// goes behind everything. The x of the last case is not in the full order, which therefore comes
// back unchanged. The names become part of the test names, so they must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Planner, PlannerMergeOrder,
    testing::Values(MergeCase { "lastMovedBeforeAShownStop", kFive, u"e"_s,
                        { u"a"_s, u"e"_s, u"c"_s }, { u"a"_s, u"b"_s, u"e"_s, u"c"_s, u"d"_s } },
        MergeCase { "firstMovedToTheEnd", kFive, u"a"_s, { u"c"_s, u"e"_s, u"a"_s },
            { u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"a"_s } },
        MergeCase { "nothingHiddenSendsTheShownOrder", { u"a"_s, u"b"_s }, u"b"_s,
            { u"b"_s, u"a"_s }, { u"b"_s, u"a"_s } },
        MergeCase { "unknownStopLeavesTheOrder", kFive, u"x"_s, { u"a"_s, u"c"_s }, kFive }),
    [](const auto &info) { return std::string(info.param.name); });

// Letters follow the order of the input, not the sorted result: indexes 0 to 25 get A to Z, index
// 26 gets "27" and index 27 gets "28". The last route moves to the front, which shifts the others
// by one, so vms.at(1) is the route from index 0.
TEST(PlannerRoutes, LettersThenNumbersAndOneColourPerAssignee)
{
    QList<DailyRoute> routes;
    for (int i = 0; i < 28; ++i) {
        DailyRoute route;
        route.id = QString::number(100 + i);
        // Indexes 0 and 1 share user 7, and index 2 belongs to user 2. After the shift these are
        // vms 1, 2 and 3, the ones whose colours are compared below.
        route.assignedTo = i < 2 ? std::optional<qint64>(7) : std::optional<qint64>(i);
        routes.append(route);
    }
    // One stop on the last route: it sorts first but keeps its letter.
    DailyRouteStop stop;
    stop.id = u"s"_s;
    routes.last().stops.append(stop);
    const QList<PlannerRouteVm> vms = plannerRouteVms(routes, {});
    ASSERT_EQ(vms.size(), 28);
    EXPECT_EQ(vms.first().route.id, u"127"_s);
    EXPECT_EQ(vms.first().letter, u"28"_s);
    EXPECT_EQ(vms.at(1).letter, u"A"_s);
    EXPECT_EQ(vms.at(26).letter, u"Z"_s);
    EXPECT_EQ(vms.at(27).letter, u"27"_s);
    EXPECT_EQ(vms.at(1).color, vms.at(2).color);
    EXPECT_NE(vms.at(2).color, vms.at(3).color);
    EXPECT_EQ(vms.at(1).title(), u"Route A"_s);
}

TEST(PlannerRoutes, TheTypeFilterHidesStopsButKeepsTheirIdsForReordering)
{
    DailyRoute route;
    route.id = u"r"_s;
    for (const auto &[id, type] : { std::pair { "a", "install" }, std::pair { "b", "repair" } }) {
        DailyRouteStop stop;
        stop.id = QString::fromLatin1(id);
        stop.activity = RouteStopActivity { .id = stop.id, .type = QString::fromLatin1(type) };
        route.stops.append(stop);
    }
    // A stop without an activity has no type to match, so a type filter hides it too, yet its id
    // stays in allStopIds.
    DailyRouteStop bare;
    bare.id = u"c"_s;
    route.stops.append(bare);
    const PlannerRouteVm vm = plannerRouteVms({ route }, { u"repair"_s }).first();
    ASSERT_EQ(vm.route.stops.size(), 1);
    EXPECT_EQ(vm.route.stops.first().id, u"b"_s);
    EXPECT_EQ(vm.allStopIds, (QStringList { u"a"_s, u"b"_s, u"c"_s }));
}

// Parts that are blank, absent or zero leave no empty line or stray separator in the tooltip; with
// nothing to say it is an empty string.
TEST(PlannerTexts, TooltipsAndAreas)
{
    const AppLocalizations english(u"en"_s);
    const AppLocalizations portuguese(u"pt"_s, u"BR"_s);
    EXPECT_EQ(mapPinTooltip(u"Main St 10"_s, u"K-12"_s, u"Ana"_s, 85.5, false, english),
        u"K-12 · Ana\nMain St 10\n85.5 sq ft"_s);
    EXPECT_EQ(
        mapPinTooltip(u" "_s, std::nullopt, u"Ana"_s, 120.4, false, english), u"Ana\n120 sq ft"_s);
    EXPECT_EQ(
        mapPinTooltip(u" "_s, std::nullopt, u"Ana"_s, 120.4, true, portuguese), u"Ana\n11,2 m²"_s);
    EXPECT_EQ(
        mapPinTooltip(std::nullopt, std::nullopt, std::nullopt, 0.0, true, english), QString());
    // In square feet 85.25 keeps one decimal and rounds up to 85.3, while 120.6 is shown whole as
    // 121. In metres 85.25 becomes 7.92 with two decimals, and 120.6 becomes 11.204, shown with
    // one.
    const struct {
        double squareFeet;
        bool metric;
        const AppLocalizations &l10n;
        QString shown;
    } areas[] = {
        { 85.25, false, english, u"85.3 sq ft"_s },
        { 120.6, false, english, u"121 sq ft"_s },
        { 85.25, true, portuguese, u"7,92 m²"_s },
        { 120.6, true, portuguese, u"11,2 m²"_s },
    };
    for (const auto &area : areas)
        EXPECT_EQ(plannerAreaText(area.squareFeet, area.metric, area.l10n), area.shown)
            << area.squareFeet << area.metric;
}

struct TimeCase {
    const char *text;
    std::optional<QTime> expected;
};

// Seconds may follow, but the hour needs both digits, so "9:00" is refused. "25:00" has the right
// form and still gives nothing, because no such hour exists.
TEST(PlannerTexts, AStopTimeReadsOnlyAsHoursAndMinutes)
{
    for (const TimeCase &c : { TimeCase { "09:30:00", QTime(9, 30) },
             TimeCase { "07:05", QTime(7, 5) }, TimeCase { "9:00", std::nullopt },
             TimeCase { "ab:cd", std::nullopt }, TimeCase { "25:00", std::nullopt } })
        EXPECT_EQ(plannerStopTime(QString::fromLatin1(c.text)), c.expected) << c.text;
    EXPECT_EQ(plannerStopTime(std::nullopt), std::nullopt);
}

// A moment yields the date written in it. A day-first date and an empty query yield no day, which
// leaves the choice of a default to the caller.
TEST(PlannerTexts, TheDayOfTheQueryIsAnIsoDateOrMoment)
{
    EXPECT_EQ(plannerDayFromQuery(u"2025-03-14"_s), QDate(2025, 3, 14));
    EXPECT_EQ(plannerDayFromQuery(u"2025-03-14T08:30:00"_s), QDate(2025, 3, 14));
    EXPECT_EQ(plannerDayFromQuery(u"14/03/2025"_s), std::nullopt);
    EXPECT_EQ(plannerDayFromQuery(QString()), std::nullopt);
}

TEST(PlannerAutoPlan, OnlyActivitiesWithPeopleAndNotExcluded)
{
    ScheduledActivity nobody;
    EXPECT_FALSE(qualifiesForAutoPlan(nobody));
    ScheduledActivity assigned;
    assigned.assignedTo = 4;
    EXPECT_TRUE(qualifiesForAutoPlan(assigned));
    ScheduledActivity withParticipant;
    // A participant is enough on its own, as this activity has no assignee.
    withParticipant.participants.append(
        testsupport::recordWith<User>([](User &user) { user.id = u"5"_s; }));
    EXPECT_TRUE(qualifiesForAutoPlan(withParticipant));
    // The exclusion outweighs the assignee that qualified this same activity above.
    assigned.excludedFromAutoRoute = true;
    EXPECT_FALSE(qualifiesForAutoPlan(assigned));
}

// The wider the span, the lower the zoom; a span of zero, as for a single point, still gets a
// usable 13. The samples lie between the steps, so they don't pin the exact limits.
TEST(PlannerMapView, OpeningZoomFollowsTheSpan)
{
    for (const auto &[span, zoom] :
        { std::pair { 0.0, 13.0 }, std::pair { 0.04, 12.0 }, std::pair { 0.09, 11.0 },
            std::pair { 0.2, 10.0 }, std::pair { 0.5, 9.0 }, std::pair { 2.0, 7.0 } })
        EXPECT_EQ(plannerMapZoom(span), zoom) << span;
}

TEST(PlannerMapView, StopsWithoutPlaceAreSkippedInTheNumbering)
{
    DailyRoute route;
    route.id = u"r"_s;
    for (int order = 1; order <= 3; ++order) {
        DailyRouteStop stop;
        stop.id = QString::number(order);
        stop.stopOrder = order;
        // Stop 2 gets no coordinates, so stop 3 becomes the second pin with order 2, although its
        // stopOrder is 3. The line likewise joins just two points.
        if (order != 2) {
            stop.latitude = -23.0 - order;
            stop.longitude = -46.0;
        }
        route.stops.append(stop);
    }
    // This activity has no coordinates of its own, so its pin has to come from the project's. The
    // other activity has neither and gets no pin.
    ScheduledActivity atProject;
    atProject.id = u"x"_s;
    atProject.project = Project {};
    atProject.project->latitude = -22.0;
    atProject.project->longitude = -45.0;
    ScheduledActivity nowhere;
    nowhere.id = u"y"_s;
    const PlannerMapFeatures features
        = plannerMapFeatures(plannerRouteVms({ route }, {}), { atProject, nowhere });
    ASSERT_EQ(features.stopPins.size(), 2);
    EXPECT_EQ(features.stopPins.at(1).stop.id, u"3"_s);
    EXPECT_EQ(features.stopPins.at(1).order, 2);
    ASSERT_EQ(features.lines.size(), 1);
    EXPECT_EQ(features.lines.first().points.size(), 2);
    ASSERT_EQ(features.unassignedPins.size(), 1);
    EXPECT_EQ(features.unassignedPins.first().id, u"x"_s);

    // One located stop and no start: a pin without a line.
    route.stops.removeLast();
    EXPECT_TRUE(plannerMapFeatures(plannerRouteVms({ route }, {}), {}).lines.isEmpty());
}

} // namespace
