/*
 * Checks the best route for a day from the choice of its stops to the wording of its length, and
 * then the sheet where a person is picked. Activities and calendar events are narrowed to the
 * stops of one day and one person, the computation finds coordinates for stops that lack them and
 * measures the legs, and the route formats its distance and duration. Hand-written fakes answer
 * for the geocoder and the position, so the tests control both and can see what was asked.
 */
#include "presentation/common/calendar/best_route/best_day_route.h"
#include "presentation/common/calendar/best_route/best_route_person_sheet.h"

#include "data/models/calendar/google_calendar_event.h"
#include "data/models/calendar/scheduled_activity.h"

#include "l10n/app_localizations.h"
#include "support/wait.h"

#include <QLineEdit>
#include <QTest>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The date inside dayActivity repeats this one, so the two must change together.
const QString kDay = u"2026-05-04"_s;

// `extra` is spliced in before the closing brace, so it must start with a comma unless it is
// empty. A key given twice takes its last value, which is how `,"id":"mine"` replaces the default
// id "a".
ScheduledActivity dayActivity(const std::string &extra)
{
    return ScheduledActivity::fromJson(nlohmann::ordered_json::parse(
        R"({"id":"a","company_id":"c","type":"install","scheduled_date":"2026-05-04")" + extra
        + "}"));
}

GoogleCalendarEvent event(const QString &id, const QString &start, bool allDay = false)
{
    GoogleCalendarEvent found;
    found.id = id;
    found.start = start;
    found.allDay = allDay;
    // Each event has a location, so a missing address cannot be the reason an event is left out.
    found.location = u"5 Pine St"_s;
    return found;
}

QStringList idsOf(const QList<RouteStop> &stops)
{
    QStringList ids;
    for (const RouteStop &stop : stops)
        ids.append(stop.id);
    return ids;
}

// The geocoder knows the addresses given and records each lookup; the position is fixed.
struct Fakes {
    QHash<QString, GeoPoint> known;
    std::optional<GeoPoint> position;
    QStringList looked;
    // Tells "never asked" apart from "asked, but no position", which an empty `position` alone
    // cannot do.
    bool positionAsked = false;

    // The callable keeps a pointer to this object, so the Fakes must outlive the computation that
    // uses it.
    BestRouteGeocode geocode()
    {
        return [this](QString address) -> QCoro::Task<std::optional<GeoPoint>> {
            // Recorded before the answer is looked up, so addresses the geocoder does not know are
            // listed too.
            looked.append(address);
            co_return known.contains(address) ? std::optional(known.value(address)) : std::nullopt;
        };
    }
    BestRouteLocate locate()
    {
        return [this]() -> QCoro::Task<std::optional<GeoPoint>> {
            positionAsked = true;
            co_return position;
        };
    }
};

TEST(BestRouteStops, ByPersonWithMirroredEventsLeftOut)
{
    // Person 5 gets "mine" as its assignee and "crew" as a participant, although "crew" is
    // assigned to 9. The cancelled "off" gives no stop, yet its event e2 still counts as mirrored
    // and does not come back as a calendar stop.
    const QList<ScheduledActivity> day {
        dayActivity(R"(,"id":"mine","assigned_to":5,"google_event_map":{"u":{"event_id":"e1"}})"),
        dayActivity(R"(,"id":"crew","assigned_to":9,"participants":[{"id":"5","name":"Ana"}])"),
        dayActivity(R"(,"id":"other","assigned_to":9)"),
        dayActivity(
            R"(,"id":"off","assigned_to":5,"status":"cancelled","google_event_map":{"u":{"event_id":"e2"}})"),
    };
    // Of these only e3 survives: e1 and e2 mirror activities, one event lasts all day and one
    // falls on the next day.
    const QList<GoogleCalendarEvent> events { event(u"e1"_s, u"2026-05-04T09:00:00Z"_s),
        event(u"e2"_s, u"2026-05-04T10:00:00Z"_s), event(u"e3"_s, u"2026-05-04T11:00:00Z"_s),
        event(u"allDay"_s, u"2026-05-04"_s, true), event(u"later"_s, u"2026-05-05T09:00:00Z"_s) };
    EXPECT_EQ(idsOf(bestRouteStops(day, events, kDay, 5)),
        (QStringList { u"activity_mine"_s, u"activity_crew"_s, u"gcal_e3"_s }));
    // With no person given, "other" joins the list; activities still come before events.
    EXPECT_EQ(idsOf(bestRouteStops(day, events, kDay, std::nullopt)),
        (QStringList {
            u"activity_mine"_s, u"activity_crew"_s, u"activity_other"_s, u"gcal_e3"_s }));
}

TEST(BestDayRouteComputation, GeocodesAlongsideThePositionAndKeepsTheUnplaced)
{
    RouteStop placed { .id = u"placed"_s, .latitude = -23.50, .longitude = -46.60 };
    RouteStop byAddress { .id = u"byAddress"_s, .address = u"1 Main St"_s };
    // A latitude without a longitude does not place a stop, so this one goes to the geocoder by
    // its address, which the fake does not know.
    RouteStop halfPlaced { .id = u"half"_s, .address = u"Nowhere"_s, .latitude = -23.0 };
    // An address of blanks counts as none and is never looked up.
    RouteStop bare { .id = u"bare"_s, .address = u"  "_s };
    Fakes fakes;
    fakes.known.insert(u"1 Main St"_s, GeoPoint { -23.52, -46.60 });
    // Start and stops lie on one meridian: -23.40, then -23.50, then -23.52. Going south, "placed"
    // is therefore the nearer stop and comes first.
    fakes.position = GeoPoint { -23.40, -46.60 };
    const BestDayRoute route = testsupport::awaitTask(computeBestDayRoute(
        { placed, byAddress, halfPlaced, bare }, fakes.geocode(), fakes.locate()));
    EXPECT_EQ(fakes.looked, (QStringList { u"1 Main St"_s, u"Nowhere"_s }));
    EXPECT_EQ(idsOf(route.stops), (QStringList { u"placed"_s, u"byAddress"_s }));
    // The stop without an address is listed ahead of the one whose lookup failed, although it was
    // passed in after it.
    EXPECT_EQ(idsOf(route.noAddressStops), (QStringList { u"bare"_s, u"half"_s }));
    // Two stops and a known start make two legs: start to "placed", then "placed" to "byAddress".
    ASSERT_EQ(route.legDistancesKm.size(), 2);
    EXPECT_EQ(route.startLatitude, -23.40);
    EXPECT_NEAR(route.totalDistanceKm, route.legDistancesKm[0] + route.legDistancesKm[1], 1e-9);
    // The estimate assumes 40 km per hour, so 20 km would take 30 minutes.
    EXPECT_DOUBLE_EQ(route.estimatedMinutes, route.totalDistanceKm / 40 * 60);
}

TEST(BestDayRouteComputation, EmptyDaysAndDaysWithoutPosition)
{
    Fakes fakes;
    const BestDayRoute empty
        = testsupport::awaitTask(computeBestDayRoute({}, fakes.geocode(), fakes.locate()));
    EXPECT_TRUE(empty.stops.isEmpty());
    EXPECT_TRUE(empty.noAddressStops.isEmpty());
    // Checked before the second computation, which shares these fakes and could set the flag.
    EXPECT_FALSE(fakes.positionAsked);

    // The fake position is still unset, so a single stop has nothing to be measured from: no leg,
    // no start and a distance of zero.
    RouteStop only { .id = u"only"_s, .latitude = -23.5, .longitude = -46.6 };
    const BestDayRoute alone
        = testsupport::awaitTask(computeBestDayRoute({ only }, fakes.geocode(), fakes.locate()));
    EXPECT_EQ(alone.totalDistanceKm, 0);
    EXPECT_FALSE(alone.startLatitude);
    EXPECT_EQ(alone.formattedDistance(true, QLocale(QLocale::English)), u"0 ft"_s);
    EXPECT_EQ(alone.formattedDuration(), u"0 min"_s);
}

struct WordingCase {
    double km;
    bool imperial;
    const char *language;
    double minutes;
    const char *distance;
    const char *duration;
};

// The day's distance in the user's own units, its decimal as their language writes it.
TEST(BestDayRouteWording, TheUsersUnitsHoursAndMinutes)
{
    // Below ten a distance has one decimal, and the choice is made before rounding: 16.0934 km is
    // just under 10 miles and reads "10.0 mi", while 16.2 km is about 10.07 and reads "10 mi".
    // Short distances change to feet or metres, as 0.1 km gives "328 ft". Minutes are rounded,
    // 22.5 to 23, and whole hours drop the minutes part. The units follow the flag and the decimal
    // mark follows the language, hence "9,3 mi".
    for (const WordingCase &c : { WordingCase { 15, true, "en", 22.5, "9.3 mi", "23 min" },
             WordingCase { 0.1, true, "en", 45, "328 ft", "45 min" },
             WordingCase { 20, true, "en", 65, "12 mi", "1h 5min" },
             WordingCase { 16.0934, true, "en", 120, "10.0 mi", "2h" },
             WordingCase { 16.2, true, "en", 60, "10 mi", "1h" },
             WordingCase { 15, false, "en", 22.5, "15 km", "23 min" },
             WordingCase { 3.46, false, "pt-BR", 9, "3,5 km", "9 min" },
             WordingCase { 0.4, false, "es", 2, "400 m", "2 min" },
             WordingCase { 15, true, "pt-BR", 22.5, "9,3 mi", "23 min" } }) {
        BestDayRoute route;
        route.totalDistanceKm = c.km;
        route.estimatedMinutes = c.minutes;
        EXPECT_EQ(route.formattedDistance(c.imperial, QLocale(QString::fromLatin1(c.language))),
            QString::fromLatin1(c.distance))
            << c.km << c.language;
        EXPECT_EQ(route.formattedDuration(), QString::fromLatin1(c.duration)) << c.minutes;
    }
}

TEST(BestRoutePersonPicker, SearchNarrowsTheMembersAndEachRowAnswers)
{
    const auto user = [](const char *id, const char *name) {
        TeamMemberUser person;
        person.id = QString::fromLatin1(id);
        person.name = QString::fromUtf8(name);
        return person;
    };
    BestRoutePersonSheet sheet(
        { user("7", "Ann Lee"), user("x9", "Bo Smith"), user("12", "Cy Lee") },
        AppLocalizations(u"en"_s));
    sheet.show();
    QList<qint64> answers;
    QObject::connect(
        &sheet, &BestRoutePersonSheet::answered, [&answers](qint64 id) { answers.append(id); });
    EXPECT_EQ(sheet.listedNames(), (QStringList { u"Ann Lee"_s, u"Bo Smith"_s, u"Cy Lee"_s }));
    // The blanks around the word and its capitals must not matter: this still finds both people
    // named Lee.
    sheet.searchBox()->setText(u"  LEE "_s);
    EXPECT_EQ(sheet.listedNames(), (QStringList { u"Ann Lee"_s, u"Cy Lee"_s }));
    sheet.searchBox()->setText(u"zed"_s);
    EXPECT_TRUE(sheet.listedNames().isEmpty());
    // Brings all three rows back, which the search for rows and the clicks below depend on.
    sheet.searchBox()->clear();

    // The entry for all users answers -1, the first value expected in `answers`.
    QTest::mouseClick(sheet.findChild<QWidget *>(u"bestRouteAllUsers"_s), Qt::LeftButton);
    const QList<QWidget *> rows = sheet.findChildren<QWidget *>(u"bestRoutePersonRow"_s);
    ASSERT_EQ(rows.size(), 3);
    for (QWidget *row : rows)
        QTest::mouseClick(row, Qt::LeftButton);
    // A member whose account id is not a number stands for everyone.
    EXPECT_EQ(answers, (QList<qint64> { -1, 7, -1, 12 }));
}

} // namespace
