/*
 * Checks how calendar accounts, account calendar lists and events are read from JSON, and how an
 * event becomes a stop on a route. Table rows pair a JSON text with the value or the kind of
 * failure it must give; runReadCase and outcomeOf turn reading errors into an Outcome that can be
 * compared. Event rows go through fromJson first and then through the accessors that derive date,
 * times and duration from the start and end. The last test carries one event on into RouteStop and
 * its navigation link.
 */
#include "data/models/calendar/google_calendar.h"
#include "data/models/calendar/google_calendar_account.h"
#include "data/models/calendar/google_calendar_event.h"
#include "data/models/calendar/route_stop.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace googlecalendartest {

// The fixture holds no state; it only ties the parameter type to the suite, and the checks sit in
// the rows' lambdas.
class GoogleAccountRead : public testing::TestWithParam<ReadCase<GoogleCalendarAccount>> { };

TEST_P(GoogleAccountRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// Null and a missing key both give the default. Wrong types are not converted: "3" and 3.5 are
// refused as user ids, "false" is refused as a flag, and a list in place of the object fails too.
INSTANTIATE_TEST_SUITE_P(Json, GoogleAccountRead,
    testing::Values(ReadCase<GoogleCalendarAccount> { "empty", "{}", Outcome::Value,
                        [](const GoogleCalendarAccount &a) {
                            // A default-built account must equal one read from an empty object, so
                            // a default changed in just one of the two places shows up here.
                            EXPECT_EQ(a, GoogleCalendarAccount {});
                            EXPECT_EQ(a.syncScope, u"company"_s);
                            EXPECT_EQ(a.eventVisibility, u"default"_s);
                            EXPECT_TRUE(a.visibleToTeam);
                            // The viewer list is optional, and a missing key leaves it unset
                            // instead of making an empty list.
                            EXPECT_FALSE(a.visibleToUserIds);
                        } },
        ReadCase<GoogleCalendarAccount> { "nullsGiveDefaults",
            R"({"id":null,"sync_scope":null,"visible_to_team":null,"visible_to_user_ids":null})",
            Outcome::Value,
            [](const GoogleCalendarAccount &a) { EXPECT_EQ(a, GoogleCalendarAccount {}); } },
        ReadCase<GoogleCalendarAccount> { "viewers", R"({"visible_to_user_ids":[3,9]})",
            Outcome::Value,
            [](const GoogleCalendarAccount &a) {
                EXPECT_EQ(a.visibleToUserIds, (QList<qint64> { 3, 9 }));
            } },
        ReadCase<GoogleCalendarAccount> {
            "viewerAsText", R"({"visible_to_user_ids":["3"]})", Outcome::Type },
        ReadCase<GoogleCalendarAccount> {
            "viewerAsReal", R"({"visible_to_user_ids":[3.5]})", Outcome::Type },
        ReadCase<GoogleCalendarAccount> {
            "flagAsText", R"({"visible_to_team":"false"})", Outcome::Type },
        ReadCase<GoogleCalendarAccount> {
            "calendarNotText", R"({"selected_calendars":[1]})", Outcome::Type },
        ReadCase<GoogleCalendarAccount> { "notAnObject", "[]", Outcome::Type }),
    [](const auto &info) { return std::string(info.param.name); });

// sync_scope, event_visibility and visible_to_team hold values other than their defaults, so a key
// that is skipped while reading or writing makes the comparison fail.
TEST(GoogleCalendarAccount, WritesWhatItRead)
{
    const Json json = Json::parse(R"({"id":"g1","email":"a@b.c","selected_calendars":["primary"],
        "sync_to_google":true,"sync_calendar_id":"primary","sync_scope":"assigned",
        "event_visibility":"private","visible_to_team":false,"visible_to_user_ids":[4]})");
    EXPECT_EQ(GoogleCalendarAccount::fromJson(json).toJson(), json);
}

TEST(GoogleCalendarAccountCalendars, CalendarsMustBeObjects)
{
    EXPECT_EQ(outcomeOf([] {
        GoogleCalendarAccountCalendars::fromJson(Json::parse(R"({"calendars":["primary"]})"));
    }),
        Outcome::Type);
    // backgroundColor is spelled in camel case, unlike the snake case keys of the account itself.
    // Calendars and an error can arrive together, and both are kept.
    const auto read = GoogleCalendarAccountCalendars::fromJson(
        Json::parse(R"({"calendars":[{"id":"c","backgroundColor":"#0b8043"}],"error":"x"})"));
    EXPECT_EQ(read.calendars.first().backgroundColor, u"#0b8043"_s);
    EXPECT_EQ(read.error, u"x"_s);
}

// An empty optional means that the accessor must return nothing, which is different from an empty
// text or 0 minutes.
struct EventCase {
    const char *name;
    const char *json;
    std::optional<QString> startDate;
    std::optional<QString> startTime;
    std::optional<QString> endTime;
    std::optional<qint64> minutes;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// EventCase. Failures then show the row's name.
void PrintTo(const EventCase &value, std::ostream *out)
{
    *out << value.name;
}

class GoogleEventTimes : public testing::TestWithParam<EventCase> { };

TEST_P(GoogleEventTimes, AreDerivedFromStartAndEnd)
{
    const EventCase &c = GetParam();
    const auto event = GoogleCalendarEvent::fromJson(Json::parse(c.json));
    EXPECT_EQ(event.startDate(), c.startDate);
    EXPECT_EQ(event.startTime(), c.startTime);
    EXPECT_EQ(event.endTime(), c.endTime);
    EXPECT_EQ(event.durationMinutes(), c.minutes);
}

// Times with an offset are read in UTC: 09:00-03:00 becomes 12:00 and 22:15-03:00 becomes 01:15 on
// the next day, 795 minutes later. An end 90 seconds before the start gives -1, because part
// minutes are cut toward zero. All-day events have a date but no times or duration. An unreadable
// start removes the duration yet leaves the end time usable, and the year 0900 is written without
// its leading zero.
INSTANTIATE_TEST_SUITE_P(Events, GoogleEventTimes,
    testing::Values(
        EventCase { "allDay", R"({"start":"2024-05-01","end":"2024-05-02","all_day":true})",
            u"2024-05-01"_s, std::nullopt, std::nullopt, std::nullopt },
        EventCase { "local", R"({"start":"2024-05-01T09:00:00","end":"2024-05-01T10:30:00"})",
            u"2024-05-01"_s, u"09:00"_s, u"10:30"_s, 90 },
        EventCase { "offsetReadInUtc",
            R"({"start":"2024-05-01T09:00:00-03:00","end":"2024-05-01T22:15:00-03:00"})",
            u"2024-05-01"_s, u"12:00"_s, u"01:15"_s, 795 },
        EventCase { "endBeforeStart",
            R"({"start":"2024-05-01T10:00:30Z","end":"2024-05-01T09:59:00Z"})", u"2024-05-01"_s,
            u"10:00"_s, u"09:59"_s, -1 },
        EventCase { "yearNotPadded", R"({"start":"0900-01-02T03:04:00Z"})", u"900-01-02"_s,
            u"03:04"_s, std::nullopt, std::nullopt },
        EventCase { "unparsable", R"({"start":"soon","end":"2024-05-01T10:00:00"})", std::nullopt,
            std::nullopt, u"10:00"_s, std::nullopt },
        EventCase { "noTimes", "{}", std::nullopt, std::nullopt, std::nullopt, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(GoogleCalendarEvent, DefaultsAndStrictTypes)
{
    // A null title gets the placeholder text, and the missing status falls back to confirmed.
    const auto event = GoogleCalendarEvent::fromJson(Json::parse(R"({"title":null})"));
    EXPECT_EQ(event.title, u"(No title)"_s);
    EXPECT_EQ(event.status, u"confirmed"_s);
    // The number 1 is not accepted for a flag.
    EXPECT_EQ(outcomeOf([] { GoogleCalendarEvent::fromJson(Json::parse(R"({"all_day":1})")); }),
        Outcome::Type);
}

TEST(GoogleCalendarEvent, BecomesARouteStopWithoutCoordinates)
{
    const auto event = GoogleCalendarEvent::fromJson(Json::parse(
        R"({"id":"ev9","title":"Supplier visit","description":"Bring samples",
            "location":"Rua A, 10","start":"2024-05-01T09:00:00","end":"2024-05-01T09:45:00",
            "html_link":"https://calendar.google.com/event?eid=1"})"));

    const RouteStop stop = RouteStop::fromGoogleEvent(event);

    // The prefix marks the stop's id as coming from a calendar event, while googleEventId below
    // keeps the bare id.
    EXPECT_EQ(stop.id, u"gcal_ev9"_s);
    EXPECT_EQ(stop.source, RouteStopSource::GoogleCalendar);
    EXPECT_EQ(stop.title, u"Supplier visit"_s);
    EXPECT_EQ(stop.subtitle, u"Bring samples"_s);
    EXPECT_EQ(stop.address, u"Rua A, 10"_s);
    EXPECT_EQ(stop.scheduledTime, u"09:00"_s);
    EXPECT_EQ(stop.endTime, u"09:45"_s);
    EXPECT_EQ(stop.durationMinutes, 45);
    EXPECT_EQ(stop.color, 0xFF4285F4);
    EXPECT_EQ(stop.icon, u"event"_s);
    EXPECT_EQ(stop.googleEventId, u"ev9"_s);
    EXPECT_EQ(stop.htmlLink, u"https://calendar.google.com/event?eid=1"_s);
    // The event brings its location as text only, so there is no point to map and no activity to
    // link back to.
    EXPECT_FALSE(stop.geoPoint());
    EXPECT_FALSE(stop.activityId);
    // With no coordinates the link uses the address, percent-encoded: a space becomes %20 and the
    // comma %2C.
    EXPECT_EQ(stop.navigationUrl(),
        u"https://www.google.com/maps/dir/?api=1&destination=Rua%20A%2C%2010"_s);
}

} // namespace googlecalendartest
