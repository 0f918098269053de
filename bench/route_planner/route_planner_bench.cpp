// The route planner signed in as a shop's owner at the backend stand-in: the time from asking
// for a day of 12 routes holding 160 of its 200 activities to the columns and the map painted
// (20 openings), and the time to order the best route of 50 stops when the geocoder already
// holds the addresses of the half that come without coordinates.

#include "signed_in_window.h"
#include "stand_in_shop.h"

#include "bench_timing.h"

#include "core/utils/geo_point.h"
#include "presentation/common/calendar/best_route/best_day_route.h"
#include "presentation/features/scheduling/planner/planner_column.h"
#include "presentation/features/scheduling/screens/route_planner_screen.h"

#include "router/router.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QHash>

#include <qcoro/qcorotask.h>

#include <cstdio>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

constexpr int kRoutes = 12;
constexpr int kActivities = 200;
constexpr int kRouted = 160;
constexpr int kOpenings = 20;
constexpr int kBestStops = 50;
const QString kAway = u"/orders"_s;
const char *const kTypes[] = { "install", "delivery", "measurement", "repair" };

// Keeps the event loop turning while it waits, so replies, timers and paints can make the
// condition true. The last call to done() counts a condition met during the final pass, even if
// the limit has passed by then.
template <typename F> bool runUntil(F done, qint64 limitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < limitMs)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

std::string today()
{
    return QDate::currentDate().toString(Qt::ISODate).toStdString();
}

// 200 activities of today around one town, and 12 routes sharing 160 of them.
bool seedDay(StandInShop &shop)
{
    std::vector<std::string> activities;
    for (int i = 0; i < kActivities; ++i) {
        // Room for "HH:MM" and the terminating null. Hours run from 7 to 17 and minutes step by
        // quarters: i = 5 gives "12:15".
        char time[6];
        std::snprintf(time, sizeof time, "%02d:%02d", 7 + i % 11, (i * 15) % 60);
        // Places the activities on a grid of 20 latitudes by 10 longitudes, so no two share a
        // point: i = 45 lies at -23.52, -46.608.
        const Json made = shop.call("POST", "/api/v1/activities",
            Json { { "type", kTypes[i % 4] }, { "scheduled_date", today() },
                { "scheduled_time", time }, { "duration_minutes", 60 },
                { "address", std::to_string(100 + i) + " Main Street" },
                { "latitude", -23.50 - (i % 20) * 0.004 },
                { "longitude", -46.60 - (i / 20) * 0.004 } })["data"];
        // Must come before the reads below: made is const, and operator[] on a const JSON object
        // requires the key to exist.
        if (!made.contains("id"))
            return false;
        // An id may be a string or a number. dump() would leave the quotes on a string, so it is
        // used for the other case only.
        activities.push_back(
            made["id"].is_string() ? made["id"].get<std::string>() : made["id"].dump());
    }
    for (int route = 0; route < kRoutes; ++route) {
        const Json made = shop.call("POST", "/api/v1/daily-routes",
            Json { { "route_date", today() },
                { "name", "Crew " + std::to_string(route + 1) } })["data"];
        if (!made.contains("id"))
            return false;
        const std::string id
            = made["id"].is_string() ? made["id"].get<std::string>() : made["id"].dump();
        // Deals the activities out in turn, like cards: route 0 takes 0, 12, 24 and so on. The
        // first four routes get 14 stops and the other eight 13, which makes 160; activities 160
        // to 199 stay off every route.
        for (int i = route; i < kRouted; i += kRoutes)
            shop.call("POST", QByteArray("/api/v1/daily-routes/") + id.c_str() + "/stops",
                Json { { "activity_id", activities[i] } });
    }
    return true;
}

// True once a planner is visible, no longer busy and holds exactly kRoutes columns. Columns are
// found by object name as well as type, so other PlannerColumn widgets are not counted.
bool plannerPainted(SignedInWindow &app)
{
    auto *planner = app.window().findChild<RoutePlannerScreen *>();
    return planner && planner->isVisible() && !planner->busy()
        && planner->findChildren<PlannerColumn *>(u"plannerRouteColumn"_s).size() == kRoutes;
}

void benchPlanner(SignedInWindow &app)
{
    // Waits out the opening that began with the window, so the timed runs start from a planner
    // that has loaded once.
    if (!runUntil([&] { return plannerPainted(app); }, 20000)) {
        auto *planner = app.window().findChild<RoutePlannerScreen *>();
        std::printf("the planner did not show the %d routes (%lld columns)\n", kRoutes,
            planner ? static_cast<long long>(
                planner->findChildren<PlannerColumn *>(u"plannerRouteColumn"_s).size())
                    : -1LL);
        return;
    }
    const bench::Figures figures = bench::timed(kOpenings, [&](int) {
        // Leaves the planner first; otherwise plannerPainted could hold at once and the wait would
        // measure nothing.
        app.router().go(kAway);
        app.drain();
        app.router().go(u"/route-planner"_s);
        runUntil([&] { return plannerPainted(app); }, 20000);
        // repaint() paints before it returns, whereas update() would only queue a paint for after
        // the run.
        app.window().repaint();
    });
    bench::report("12 routes and 200 activities painted from the reply", figures, 150);
}

QList<RouteStop> bestRouteStops()
{
    QList<RouteStop> stops;
    for (int i = 0; i < kBestStops; ++i) {
        RouteStop stop;
        stop.id = QString::number(i + 1);
        stop.title = u"Stop %1"_s.arg(i + 1);
        stop.address = u"%1 Main Street"_s.arg(100 + i);
        // Stops with an odd i keep only their address, so they depend on the geocoder. For i = 12
        // the point is -23.512, -46.606.
        if (i % 2 == 0) {
            stop.latitude = -23.50 - (i % 10) * 0.006;
            stop.longitude = -46.60 - (i / 10) * 0.006;
        }
        stops.append(stop);
    }
    return stops;
}

void benchBestRoute()
{
    QHash<QString, GeoPoint> cache;
    // Covers the same odd i, with addresses spelled exactly as in bestRouteStops, since the text
    // is the key.
    for (int i = 1; i < kBestStops; i += 2)
        cache.insert(u"%1 Main Street"_s.arg(100 + i),
            GeoPoint { -23.52 - (i % 10) * 0.005, -46.62 - (i / 10) * 0.005 });
    // The coroutine reaches the cache through the closure stored here, so both must live until the
    // task is done; waitFor below sees to that. The address is taken by value, which gives the
    // coroutine its own copy.
    const BestRouteGeocode geocode
        = [&cache](QString address) -> QCoro::Task<std::optional<GeoPoint>> {
        const auto found = cache.constFind(address);
        co_return found == cache.constEnd() ? std::nullopt : std::optional(*found);
    };
    const BestRouteLocate locate = []() -> QCoro::Task<std::optional<GeoPoint>> {
        co_return GeoPoint { -23.55, -46.63 };
    };
    const QList<RouteStop> stops = bestRouteStops();
    std::size_t placed = 0;
    const bench::Figures figures = bench::timed(kOpenings, [&](int) {
        auto ordering = computeBestDayRoute(stops, geocode, locate);
        // Blocks until the task has finished while an event loop runs.
        const BestDayRoute route = QCoro::waitFor(std::move(ordering));
        placed = static_cast<std::size_t>(route.stops.size());
    });
    bench::report("best route of 50 stops, geocoder cache warm", figures, 50);
    if (placed != kBestStops)
        std::printf("the best route placed %zu of %d stops\n", placed, kBestStops);
}

} // namespace

int main(int argc, char **argv)
{
    // Has to be set before QApplication is constructed, which is when Qt picks its platform
    // plugin. A platform chosen by the user or a present DISPLAY is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchBestRoute();
    // Declared before the window that uses it, so it is destroyed after it.
    StandInShop shop;
    if (!shop.started()) {
        std::fprintf(stderr, "the backend stand-in did not start\n");
        return 1;
    }
    if (!seedDay(shop)) {
        std::fprintf(stderr, "the stand-in refused the day's activities or routes\n");
        return 1;
    }
    // Opened only after seeding, so the planner's first load already finds the day's routes.
    SignedInWindow app(shop, u"/route-planner"_s, QSize(1600, 900));
    if (!app.signedIn()) {
        std::fprintf(stderr, "signing in at the backend stand-in failed\n");
        return 1;
    }
    benchPlanner(app);
    return 0;
}
