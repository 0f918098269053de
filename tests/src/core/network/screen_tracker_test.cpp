/*
 * Checks how reported locations become a cleaned route and a readable screen name. The two are
 * kept apart: the route follows each new location, while the name stays as it was when a location
 * has none of its own. An override takes the place of the name until it is cleared, and locations
 * reported meanwhile are still followed.
 */
#include "core/network/screen_tracker.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct RouteCase {
    const char *name;
    QStringList locations; // reported in order
    std::optional<QString> route;
    std::optional<QString> screen;
};

class ScreenTrackerRoutes : public testing::TestWithParam<RouteCase> { };

// Each case starts with a fresh tracker, so a name can only come from the locations listed in that
// case.
TEST_P(ScreenTrackerRoutes, NamesTheScreenOfTheLastLocation)
{
    ScreenTracker tracker;
    for (const QString &location : GetParam().locations)
        tracker.updateFromRoute(location);
    EXPECT_EQ(tracker.currentRoute(), GetParam().route);
    EXPECT_EQ(tracker.currentScreen(), GetParam().screen);
}

// "/clients/archive" has no name, so "Clients List" stays from the location before it, whereas
// "/Dashboard" comes first and leaves the name empty. Some names cover whatever lies below a path,
// as with "/settings/calendar/holidays"; others need the whole path, so "/tasks/7" does not become
// "Tasks". The root is the one case with a name but no route.
INSTANTIATE_TEST_SUITE_P(Locations, ScreenTrackerRoutes,
    testing::Values(RouteCase { "queryDropped", { u"/clients/detail/42?tab=notes"_s },
                        u"/clients/detail/42"_s, u"Client Details"_s },
        RouteCase { "trailingSlash", { u"/clients/"_s }, u"/clients"_s, u"Clients List"_s },
        RouteCase { "unnamedKeepsPreviousName", { u"/clients"_s, u"/clients/archive"_s },
            u"/clients/archive"_s, u"Clients List"_s },
        RouteCase { "prefixRow", { u"/settings/calendar/holidays"_s },
            u"/settings/calendar/holidays"_s, u"Calendar Settings"_s },
        RouteCase { "settingsExactly", { u"/settings"_s }, u"/settings"_s, u"Settings"_s },
        RouteCase { "activityEdit", { u"/calendar/activity/edit/5"_s },
            u"/calendar/activity/edit/5"_s, u"Edit Activity"_s },
        RouteCase { "activityOther", { u"/calendar/activity/5"_s }, u"/calendar/activity/5"_s,
            u"Activity Details"_s },
        RouteCase { "pieceAnalytics", { u"/piece-analytics"_s }, u"/piece-analytics"_s,
            u"Piece Analytics"_s },
        RouteCase { "pieceLabel", { u"/piece/label/3"_s }, u"/piece/label/3"_s, u"Labels"_s },
        RouteCase { "pieceOther", { u"/piece/3"_s }, u"/piece/3"_s, u"Piece Details"_s },
        RouteCase { "financialMetricsBeforeFinancial", { u"/financial-metrics"_s },
            u"/financial-metrics"_s, u"Financial Metrics"_s },
        RouteCase { "root", { u"/"_s }, std::nullopt, u"Marketplace"_s },
        RouteCase { "signInKeepsName", { u"/dashboard"_s, u"/auth/login"_s }, u"/auth/login"_s,
            u"Dashboard"_s },
        RouteCase { "splashKeepsName", { u"/tasks"_s, u"/splash"_s }, u"/splash"_s, u"Tasks"_s },
        RouteCase { "caseSensitive", { u"/Dashboard"_s }, u"/Dashboard"_s, std::nullopt },
        RouteCase { "equalsRowNeedsWholePath", { u"/tasks/7"_s }, u"/tasks/7"_s, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ScreenTrackerOverride, WinsUntilClearedAndBlankClearsIt)
{
    ScreenTracker tracker;
    tracker.updateFromRoute(u"/dashboard"_s);
    // The override is trimmed before it is kept, so the outer spaces are missing from the name
    // expected below.
    tracker.setContextOverride(u"  Import Contacts from Phone "_s);
    tracker.updateFromRoute(u"/clients"_s);
    EXPECT_EQ(tracker.currentScreen(), u"Import Contacts from Phone"_s);

    // Blank text works like no value. The name that returns is "Clients List", not "Dashboard",
    // because the location reported under the override was still taken in.
    tracker.setContextOverride(u"   "_s);
    EXPECT_EQ(tracker.currentScreen(), u"Clients List"_s);
    tracker.setContextOverride(u"Import"_s);
    tracker.setContextOverride(std::nullopt);
    EXPECT_EQ(tracker.currentScreen(), u"Clients List"_s);
}

} // namespace
