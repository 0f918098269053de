/*
 * Checks computeActivityRouteInfo, which works out the destination, the start, the drive and the
 * day's other activities, along with the texts and key rules of its types. Each test sets up a
 * RouteFakes, whose sources() turns its fields into the callbacks the computation asks, and
 * compute() waits for the answer. The fakes also record geocoded addresses and direction starts,
 * so tests can check that a request was not made. Failures are thrown from the callbacks, and the
 * results show which fallback takes over.
 */
#include "presentation/features/calendar/route_info/activity_route_info.h"

#include "core/services/route_optimizer_service.h"
#include "data/models/calendar/scheduled_activity.h"
#include "data/models/geocoding/geocoding_results.h"
#include "data/models/identity/user.h"

#include "support/wait.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// The activity sits in São Paulo; the company 20 km north of it.
const GeoPoint kActivity { -23.55, -46.63 };
const GeoPoint kCompany { -23.37, -46.63 };

// The fields are JSON members without braces. They follow a trailing comma, so an empty string
// would make the parse throw.
ScheduledActivity sameDay(const std::string &fields)
{
    return ScheduledActivity::fromJson(nlohmann::ordered_json::parse(
        R"({"company_id":"c","type":"install","scheduled_date":"2026-05-04",)" + fields + "}"));
}

// Answers as set up and records what was asked.
struct RouteFakes {
    QHash<QString, GeoPoint> places;
    std::optional<GeoPoint> backendPlace;
    bool backendFails = false;
    std::optional<Company> company;
    bool companyFails = false;
    std::optional<RouteDirections> directions;
    bool directionsFail = false;
    QList<ScheduledActivity> day;
    bool dayFails = false;
    QStringList geocoded;
    QList<GeoPoint> directionsFrom;

    // The callbacks capture this and read the fields when called, so the fakes must outlive the
    // sources and may still be changed after this returns.
    ActivityRouteInfoSources sources(std::optional<GeoPoint> user = std::nullopt)
    {
        ActivityRouteInfoSources sources;
        sources.geocode = [this](QString address) -> QCoro::Task<std::optional<GeoPoint>> {
            // Recorded before the lookup, so an address that is not found is listed too.
            geocoded.append(address);
            co_return places.contains(address) ? std::optional(places.value(address))
                                               : std::nullopt;
        };
        // The address is ignored and not recorded: geocoded holds only what the first geocoder was
        // asked.
        sources.backendGeocode = [this](QString) -> QCoro::Task<std::optional<GeoPoint>> {
            // These lambdas are coroutines, so the exception is kept in the task and reaches the
            // code that awaits it, not the plain call.
            if (backendFails)
                throw std::runtime_error("backend geocoder down");
            co_return std::optional<GeoPoint>(backendPlace);
        };
        sources.company = [this]() -> QCoro::Task<std::optional<Company>> {
            if (companyFails)
                throw std::runtime_error("company unreadable");
            co_return std::optional<Company>(company);
        };
        sources.directions
            = [this](GeoPoint from, GeoPoint) -> QCoro::Task<std::optional<RouteDirections>> {
            // Noted before a failure is thrown, so a failed request still counts as asked.
            directionsFrom.append(from);
            if (directionsFail)
                throw std::runtime_error("no directions service");
            co_return std::optional<RouteDirections>(directions);
        };
        sources.dayActivities = [this](QDate) -> QCoro::Task<QList<ScheduledActivity>> {
            if (dayFails)
                throw std::runtime_error("calendar down");
            co_return QList<ScheduledActivity>(day); // a copy: the fake answers again
        };
        sources.userPosition = user;
        return sources;
    }
};

// The street and city are filled in either way; without a point they are all there is to locate
// the company by.
Company companyAt(std::optional<GeoPoint> point, const QString &unit = u"mi"_s)
{
    Company company;
    company.address = u"1 Office Rd"_s;
    company.city = u"São Paulo"_s;
    if (point) {
        company.latitude = point->latitude;
        company.longitude = point->longitude;
    }
    DeliveryOptions options;
    options.deliveryDistanceUnit = unit;
    company.deliveryOptions = options;
    return company;
}

// The point is given and the address left empty, so the destination needs no geocoding. The id a1
// is the one the same-day test expects to be left out.
ActivityRouteInfoParams located(std::optional<QDate> date = std::nullopt)
{
    return { .activityId = u"a1"_s,
        .address = {},
        .date = date,
        .latitude = kActivity.latitude,
        .longitude = kActivity.longitude };
}

std::optional<ActivityRouteInfo> compute(
    ActivityRouteInfoParams params, RouteFakes &fakes, std::optional<GeoPoint> user = std::nullopt)
{
    return testsupport::awaitTask(computeActivityRouteInfo(params, fakes.sources(user)));
}

// The user's position is the start only if it is near the activity and, where a company is known,
// not right beside that company. Otherwise the drive starts at the company, and with neither there
// is no start.
TEST(ActivityRouteInfoStart, OwnPositionOnlyNearTheActivityAndAwayFromTheCompany)
{
    struct Case {
        const char *name;
        std::optional<GeoPoint> user;
        bool hasCompany;
        bool fromUser;
        std::optional<GeoPoint> expectedStart;
    };
    const GeoPoint nearActivity { -23.60, -46.63 }; // about 5.6 km from the activity
    const GeoPoint farAway { -22.90, -43.20 }; // Rio, well past 55 km
    // It is about 20 km from the activity and so passes the nearness test; only the company rule
    // turns it down.
    const GeoPoint atCompany { -23.3705, -46.63 }; // some 55 m from the company
    const QList<Case> cases {
        { "near the activity", nearActivity, true, true, GeoPoint { -23.6, -46.63 } },
        { "too far from the activity", farAway, true, false, kCompany },
        { "within 1 km of the company", atCompany, true, false, kCompany },
        { "no position", std::nullopt, true, false, kCompany },
        { "no company, near", nearActivity, false, true, GeoPoint { -23.6, -46.63 } },
        { "no company, far", farAway, false, false, std::nullopt },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RouteFakes fakes;
        if (c.hasCompany)
            fakes.company = companyAt(kCompany);
        const std::optional<ActivityRouteInfo> info = compute(located(), fakes, c.user);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->fromCurrentLocation, c.fromUser);
        // Without a start no directions are asked for, and distance and duration stay unset rather
        // than 0, so the distance text is empty.
        if (!c.expectedStart) {
            EXPECT_TRUE(fakes.directionsFrom.isEmpty());
            EXPECT_FALSE(info->distanceKm);
            EXPECT_FALSE(info->durationMinutes);
            EXPECT_EQ(info->formattedDistance(QLocale(QLocale::English)), QString());
            continue;
        }
        // Exactly one request goes out, so a rejected position is not tried first.
        ASSERT_EQ(fakes.directionsFrom.size(), 1);
        EXPECT_EQ(fakes.directionsFrom.first(), *c.expectedStart);
        EXPECT_TRUE(info->distanceKm);
    }
}

TEST(ActivityRouteInfoStart, OwnPositionGoesOutRoundedToThreeDecimals)
{
    RouteFakes fakes;
    fakes.company = companyAt(kCompany);
    // The position is used twice in different precision: -46.634567 goes to the directions source
    // as -46.635, while the exact value serves the distance. No directions are set up here, so
    // that distance is the fallback one.
    const std::optional<ActivityRouteInfo> info
        = compute(located(), fakes, GeoPoint { -23.601234, -46.634567 });
    ASSERT_EQ(fakes.directionsFrom.size(), 1);
    EXPECT_DOUBLE_EQ(fakes.directionsFrom.first().latitude, -23.601);
    EXPECT_DOUBLE_EQ(fakes.directionsFrom.first().longitude, -46.635);
    // The straight-line fallback measures from where the user really is.
    EXPECT_DOUBLE_EQ(*info->distanceKm,
        RouteOptimizerService::haversineDistance({ -23.601234, -46.634567 }, kActivity));
}

TEST(ActivityRouteInfoDrive, DirectionsOrTheStraightLineAtFortyKmh)
{
    const double straight = RouteOptimizerService::haversineDistance(kCompany, kActivity);
    // About 20 km at 40 km/h rounds to 30 minutes, the same as the road row below, so it is the
    // kilometres and the path that tell the rows apart.
    const qint64 straightMinutes = std::llround(straight / 40 * 60);
    struct Case {
        const char *name;
        std::optional<RouteDirections> directions;
        bool fails;
        double km;
        qint64 minutes;
        qsizetype pathPoints;
    };
    // 24,500 m become 24.5 km, and 1,770 s are 29.5 minutes, rounded up to 30.
    const RouteDirections road { .distanceMeters = 24'500,
        .durationSeconds = 1'770,
        .points = { { -23.37, -46.63 }, { -23.45, -46.62 }, { -23.55, -46.63 } } };
    // One point makes no line, and the whole answer is then dropped: the 24.5 km give way to the
    // straight line too.
    RouteDirections single = road;
    single.points = { { -23.37, -46.63 } };
    const QList<Case> cases {
        { "road directions", road, false, 24.5, 30, 3 },
        { "one point only", single, false, straight, straightMinutes, 0 },
        { "no directions", std::nullopt, false, straight, straightMinutes, 0 },
        { "failed request", road, true, straight, straightMinutes, 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RouteFakes fakes;
        fakes.company = companyAt(kCompany);
        fakes.directions = c.directions;
        // In the failing row the directions are set as well, but the throw comes first. The error
        // must not leave the computation; it leads to the straight line.
        fakes.directionsFail = c.fails;
        const std::optional<ActivityRouteInfo> info = compute(located(), fakes);
        ASSERT_TRUE(info);
        EXPECT_DOUBLE_EQ(*info->distanceKm, c.km);
        EXPECT_EQ(*info->durationMinutes, c.minutes);
        EXPECT_EQ(info->routePath.size(), c.pathPoints);
        EXPECT_EQ(info->hasRoutePath(), c.pathPoints >= 2);
    }
}

TEST(ActivityRouteInfoDestination, OwnPointThenGeocoderThenBackend)
{
    // It has an address and no coordinates, so the geocoders are needed.
    ActivityRouteInfoParams byAddress { .activityId = u"a1"_s, .address = u"9 Rua Augusta"_s };
    {
        // There is no company here and so no route, yet an info still comes back, as a known
        // destination is enough.
        RouteFakes fakes;
        const std::optional<ActivityRouteInfo> info = compute(located(), fakes);
        ASSERT_TRUE(info);
        EXPECT_TRUE(fakes.geocoded.isEmpty());
        EXPECT_EQ(info->destination, kActivity);
    }
    {
        // The two geocoders know different points, so the result tells which one answered: the
        // first wins even when the backend has a place.
        RouteFakes fakes;
        fakes.places.insert(u"9 Rua Augusta"_s, kActivity);
        fakes.backendPlace = kCompany;
        EXPECT_EQ(compute(byAddress, fakes)->destination, kActivity);
    }
    {
        RouteFakes fakes;
        fakes.backendPlace = kCompany;
        EXPECT_EQ(compute(byAddress, fakes)->destination, kCompany);
    }
    {
        // The first geocoder finds nothing and the backend throws. The result is then empty and no
        // exception comes through.
        RouteFakes fakes;
        fakes.backendFails = true;
        EXPECT_FALSE(compute(byAddress, fakes));
    }
    {
        // A blank address counts as none, and neither a request nor a result follows.
        RouteFakes fakes;
        ActivityRouteInfoParams blank { .activityId = u"a1"_s, .address = u"   "_s };
        EXPECT_FALSE(compute(blank, fakes));
        EXPECT_TRUE(fakes.geocoded.isEmpty());
    }
}

TEST(ActivityRouteInfoCompany, AddressUnitAndFailures)
{
    {
        // No point on the record: the joined address is geocoded.
        RouteFakes fakes;
        fakes.company = companyAt(std::nullopt, u"km"_s);
        // The key must match the joined text exactly, since the fake looks it up as it stands.
        fakes.places.insert(u"1 Office Rd, São Paulo"_s, kCompany);
        const std::optional<ActivityRouteInfo> info = compute(located(), fakes);
        EXPECT_EQ(info->companyAddress, u"1 Office Rd, São Paulo"_s);
        EXPECT_EQ(info->company, kCompany);
        EXPECT_FALSE(info->useMiles);
        EXPECT_TRUE(info->formattedDistance(QLocale(QLocale::English)).endsWith(u" km"_s));
    }
    {
        // A company that cannot be read costs only its own parts: the info is still there, without
        // address or point, and the unit is miles.
        RouteFakes fakes;
        fakes.companyFails = true;
        const std::optional<ActivityRouteInfo> info = compute(located(), fakes);
        ASSERT_TRUE(info);
        EXPECT_FALSE(info->companyAddress);
        EXPECT_FALSE(info->company);
        EXPECT_TRUE(info->useMiles);
    }
    {
        // Miles also apply when the company is known but carries no delivery options.
        RouteFakes fakes;
        Company company = companyAt(kCompany);
        company.deliveryOptions.reset();
        fakes.company = company;
        EXPECT_TRUE(compute(located(), fakes)->useMiles);
    }
}

TEST(ActivityRouteInfoSameDay, NearestTheCompanyFirstWithoutItselfCancelledOrUnaddressed)
{
    RouteFakes fakes;
    fakes.company = companyAt(kCompany);
    // Near St is about 3 km from the company and Far St about 37 km. Lost St is not listed, so its
    // activity gets no distance and goes last.
    fakes.places.insert(u"Far St"_s, GeoPoint { -23.70, -46.63 });
    fakes.places.insert(u"Near St"_s, GeoPoint { -23.40, -46.63 });
    // The order differs from the expected one on purpose of the sort: a1 is the activity itself,
    // off is cancelled and bare has no address, which leaves near, far and unknown.
    fakes.day = {
        sameDay(R"("id":"a1","address":"Own St")"),
        sameDay(R"("id":"unknown","address":"Lost St")"),
        sameDay(R"("id":"far","address":"Far St")"),
        sameDay(R"("id":"off","address":"Near St","status":"cancelled")"),
        sameDay(R"("id":"bare")"),
        sameDay(
            R"("id":"near","address":"Near St","project":{"id":"p","company_id":"c","title":"Kitchen"})"),
    };
    const std::optional<ActivityRouteInfo> info = compute(located(QDate(2026, 5, 4)), fakes);
    QStringList ids;
    for (const SameDayActivity &entry : info->sameDayActivities)
        ids.append(entry.id);
    EXPECT_EQ(ids, (QStringList { u"near"_s, u"far"_s, u"unknown"_s }));
    EXPECT_EQ(info->sameDayActivities.first().projectTitle, u"Kitchen"_s);
    EXPECT_FALSE(info->sameDayActivities.last().distanceKm);

    // Without a company nothing is geocoded and the calendar's order stays.
    RouteFakes alone;
    // The same day is given to fresh fakes, so the empty geocoded list speaks for this run alone.
    // The filter still applies; only the sorting falls away.
    alone.day = fakes.day;
    const std::optional<ActivityRouteInfo> unsorted = compute(located(QDate(2026, 5, 4)), alone);
    ids.clear();
    for (const SameDayActivity &entry : unsorted->sameDayActivities)
        ids.append(entry.id);
    EXPECT_EQ(ids, (QStringList { u"unknown"_s, u"far"_s, u"near"_s }));
    EXPECT_TRUE(alone.geocoded.isEmpty());

    // Without a date the day is not read; a failing day leaves the list empty.
    EXPECT_TRUE(compute(located(), fakes)->sameDayActivities.isEmpty());
    RouteFakes failing;
    failing.dayFails = true;
    EXPECT_TRUE(compute(located(QDate(2026, 5, 4)), failing)->sameDayActivities.isEmpty());
}

TEST(ActivityRouteInfoTexts, DurationWording)
{
    // Minutes are split at 60 and a zero remainder is left out: 95 is 1h 35min, 120 is just 2h. No
    // duration gives an empty text.
    struct Case {
        std::optional<qint64> minutes;
        QString text;
    };
    for (const Case &c : QList<Case> { { std::nullopt, QString() }, { 59, u"~59 min"_s },
             { 60, u"~1h"_s }, { 61, u"~1h 1min"_s }, { 95, u"~1h 35min"_s }, { 120, u"~2h"_s } }) {
        ActivityRouteInfo info;
        info.durationMinutes = c.minutes;
        EXPECT_EQ(info.formattedDuration(), c.text);
    }
}

// Parameters that differ only in date or coordinates are equal, so their hashes must be equal too,
// or a hash lookup could miss an entry that is there.
TEST(ActivityRouteInfoKey, OnlyTheIdAndAddressTellKeysApart)
{
    const ActivityRouteInfoParams a { .activityId = u"a"_s, .address = u"x"_s };
    ActivityRouteInfoParams dated = a;
    dated.date = QDate(2026, 5, 4);
    dated.latitude = 1;
    EXPECT_EQ(a, dated);
    EXPECT_EQ(qHash(a), qHash(dated));
    ActivityRouteInfoParams moved = a;
    moved.address = u"y"_s;
    EXPECT_FALSE(a == moved);

    // A point needs both coordinates, so a latitude alone, without an address, gives no
    // parameters.
    EXPECT_FALSE(ActivityRouteInfoParams::of(sameDay(R"("id":"n","latitude":1.0)")));
    EXPECT_TRUE(ActivityRouteInfoParams::of(sameDay(R"("id":"n","latitude":1.0,"longitude":2.0)")));
    // An address is enough without a point, and the date is taken over from the activity's
    // scheduled day.
    const auto dayOf = ActivityRouteInfoParams::of(sameDay(R"("id":"n","address":"Here")"));
    ASSERT_TRUE(dayOf);
    EXPECT_EQ(dayOf->date, QDate(2026, 5, 4));
}

} // namespace
