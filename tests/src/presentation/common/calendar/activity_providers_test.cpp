/*
 * Checks how activities reach the calendar, the week schedule, the search and the
 * running-activities list. The first tests call the parsing and painting functions directly on
 * JSON built by activityJson. The later ones put a scripted server behind the HTTP client
 * provider, listen to the real providers and compare both the values shown and the requests
 * recorded. In those, replies are scripted before the step that triggers a fetch, and the
 * subscription is held until the test ends.
 */
#include "data/models/calendar/calendar_settings.h"
#include "presentation/common/calendar/activity_providers.h"
#include "presentation/common/calendar/calendar_data_provider.h"
#include "presentation/common/calendar/calendar_settings_provider.h"
#include "presentation/common/timers/active_activities_provider.h"

#include "core/network/app_state_tracker.h"
#include "core/providers/http_client_provider.h"
#include "core/providers/shared_state_providers.h"
#include "core/utils/json/json_failures.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/session/signed_in_user_provider.h"

#include "../../../core/network/network_fixture.h"
#include "../../../core/utils/local_zone_guard.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using testsupport::ScriptedReply;
using Json = nlohmann::ordered_json;

namespace activityproviderstest {

// Builds the smallest activity these tests need. Without rolledFrom the key is left out altogether
// rather than sent as null, which is how an activity that was never carried over looks here.
Json activityJson(const char *id, const char *date, const char *rolledFrom = nullptr,
    const char *status = "scheduled")
{
    Json json { { "id", id }, { "company_id", "1" }, { "type", "install" }, { "status", status },
        { "scheduled_date", date } };
    if (rolledFrom)
        json["rolled_from_date"] = rolledFrom;
    return json;
}

// Each painted day with the ids it holds, carried-over copies marked "+".
QStringList daysOf(const CalendarDays &days)
{
    QStringList shown;
    for (auto day = days.cbegin(); day != days.cend(); ++day) {
        QStringList ids;
        for (const ScheduledActivity &entry : day.value())
            ids.append(entry.id + (entry.isCarriedOverDay ? u"+"_s : QString()));
        // A day without activities still gives an entry, its key and a trailing space, so
        // "2024-03-05 " differs from a day that is missing from the map.
        shown.append(day.key() + u' ' + ids.join(u','));
    }
    return shown;
}

struct PaintCase {
    const char *name;
    QList<Json> activities; // all under their scheduled day, read in the test's zone
    // The range bounds the copies only: an activity's own day stays in the result even when it
    // lies after the end.
    QDate start;
    QDate end;
    QStringList painted;
};

class CarriedOverPainting : public testing::TestWithParam<PaintCase> { };

// Run where daylight saving once began at midnight, so that a day read as a local time of its
// midnight is a day that starts at one o'clock.
TEST_P(CarriedOverPainting, CopiesOnEveryDayCarriedOverWithinTheRange)
{
    // The zone has to be in force before fromJson runs, because the scheduled dates are read in
    // local time.
    const testsupport::LocalZoneGuard zone("America/Sao_Paulo");
    const PaintCase &c = GetParam();
    CalendarDays days;
    for (const Json &json : c.activities) {
        const ScheduledActivity entry = ScheduledActivity::fromJson(json);
        days[entry.scheduledDate->toIsoDate()].append(entry);
    }
    // Kept to show that painting returns a new map and leaves the one it was given untouched.
    const CalendarDays before = days;
    EXPECT_EQ(daysOf(paintCarriedOverDays(days, c.start, c.end)), c.painted);
    EXPECT_EQ(days, before);
}

// An activity moved from the 4th to the 7th is copied onto the 4th, 5th and 6th, and its own day
// holds the original without the mark. With a range ending on the 5th, only the 4th and 5th get
// copies. A rolled-from date equal to or later than the scheduled day gives none. Where a day has
// activities of its own, the copies come after them, as in "2,1+".
INSTANTIATE_TEST_SUITE_P(Cases, CarriedOverPainting,
    testing::Values(
        PaintCase { "wholeMonth", { activityJson("1", "2024-03-07", "2024-03-04") },
            QDate(2024, 3, 1), QDate(2024, 3, 31),
            { u"2024-03-04 1+"_s, u"2024-03-05 1+"_s, u"2024-03-06 1+"_s, u"2024-03-07 1"_s } },
        PaintCase { "rangeStartsMidway", { activityJson("1", "2024-03-07", "2024-03-04") },
            QDate(2024, 3, 5), QDate(2024, 3, 31),
            { u"2024-03-05 1+"_s, u"2024-03-06 1+"_s, u"2024-03-07 1"_s } },
        PaintCase { "rangeEndsMidway", { activityJson("1", "2024-03-07", "2024-03-04") },
            QDate(2024, 3, 1), QDate(2024, 3, 5),
            { u"2024-03-04 1+"_s, u"2024-03-05 1+"_s, u"2024-03-07 1"_s } },
        PaintCase { "rolledFromTheSameDay", { activityJson("1", "2024-03-07", "2024-03-07") },
            QDate(2024, 3, 1), QDate(2024, 3, 31), { u"2024-03-07 1"_s } },
        PaintCase { "rolledFromLater", { activityJson("1", "2024-03-07", "2024-03-09") },
            QDate(2024, 3, 1), QDate(2024, 3, 31), { u"2024-03-07 1"_s } },
        PaintCase { "neverRolled", { activityJson("1", "2024-03-07") }, QDate(2024, 3, 1),
            QDate(2024, 3, 31), { u"2024-03-07 1"_s } },
        PaintCase { "acrossBothDaylightSavingChanges",
            { activityJson("1", "2018-02-19", "2018-02-17"),
                activityJson("2", "2018-11-05", "2018-11-03") },
            QDate(2018, 2, 1), QDate(2018, 11, 30),
            { u"2018-02-17 1+"_s, u"2018-02-18 1+"_s, u"2018-02-19 1"_s, u"2018-11-03 2+"_s,
                u"2018-11-04 2+"_s, u"2018-11-05 2"_s } },
        PaintCase { "copiesFollowTheDaysOwn",
            { activityJson("1", "2024-03-07", "2024-03-05"), activityJson("2", "2024-03-06") },
            QDate(2024, 3, 1), QDate(2024, 3, 31),
            { u"2024-03-05 1+"_s, u"2024-03-06 2,1+"_s, u"2024-03-07 1"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

// The day map may sit under data.calendar or be data itself, and both shapes must give the same
// days. A missing data member, or one that is not an object, reads as no days, while an empty day
// object keeps its key with no activities.
TEST(CalendarReply, ReadsTheDayMapInItsShapes)
{
    // One scheduled and one cancelled activity on the same day, so hiding the cancelled ones
    // leaves "1" out of "1,2".
    const Json day { { "activities",
        { activityJson("1", "2024-03-04"),
            activityJson("2", "2024-03-04", nullptr, "cancelled") } } };
    struct Case {
        const char *name;
        Json body;
        bool hideCancelled;
        QStringList days;
    };
    const Case cases[] = {
        { "calendarMember", { { "data", { { "calendar", { { "2024-03-04", day } } } } } }, false,
            { u"2024-03-04 1,2"_s } },
        { "dataIsTheMap",
            { { "data", { { "2024-03-04", day }, { "2024-03-05", Json::object() } } } }, false,
            { u"2024-03-04 1,2"_s, u"2024-03-05 "_s } },
        { "cancelledHidden", { { "data", { { "2024-03-04", day } } } }, true,
            { u"2024-03-04 1"_s } },
        { "noData", Json::object(), false, {} },
        { "dataNotAnObject", { { "data", Json::array() } }, false, {} },
    };
    for (const Case &c : cases)
        EXPECT_EQ(daysOf(readCalendarDays(c.body, c.hideCancelled)), c.days) << c.name;
    // A day whose activities come as something else cannot be read; it is not a day off.
    const Json garbled { { "data", { { "2024-03-04", { { "activities", "none" } } } } } };
    EXPECT_THROW(readCalendarDays(garbled, false), JsonTypeError);
}

TEST(ActivitySearch, AsksOnlyForTwoLettersOrMoreWithItsFilters)
{
    // The length is counted after trimming: "  k " is one letter and gives no filter, while " ki "
    // gives a search for "ki".
    EXPECT_FALSE(activitySearchFilter(activitySearchKey({}, u"  k "_s, {}, {})));
    const auto two = activitySearchFilter(activitySearchKey({}, u" ki "_s, {}, {}));
    ASSERT_TRUE(two);
    EXPECT_EQ(two->q, u"ki"_s);
    EXPECT_EQ(two->perPage, 30);
    EXPECT_TRUE(two->paginate);
    // Filters left empty in the key must stay unset in the request, not become empty values.
    EXPECT_FALSE(two->type || two->assignedTo || two->salespersonIds);
    // The key carries the salespeople as one comma-separated string, which the filter splits
    // again: "5,6" becomes "5" and "6".
    const auto all
        = activitySearchFilter(activitySearchKey(u"4"_s, u"oak"_s, u"5,6"_s, u"install"_s));
    ASSERT_TRUE(all);
    EXPECT_EQ(all->assignedTo, u"4"_s);
    EXPECT_EQ(all->type, u"install"_s);
    EXPECT_EQ(all->salespersonIds, (QStringList { u"5"_s, u"6"_s }));
}

TEST(ActiveActivities, ReadsThePlainAndThePagedList)
{
    const Json item = activityJson("1", "2024-03-04");
    struct Case {
        const char *name;
        Json body;
        qsizetype count;
    };
    // Entries that are not objects are skipped without failing the list, and repeated ones are
    // kept: an item, the number 5 and the same item again count as 2. A page without its inner
    // list reads as empty.
    const Case cases[] = {
        { "plain", { { "data", { item, 5, item } } }, 2 },
        { "paged", { { "data", { { "data", { item } }, { "total", 1 } } } }, 1 },
        { "pagedWithoutList", { { "data", { { "total", 0 } } } }, 0 },
        { "noData", Json::object(), 0 },
    };
    for (const Case &c : cases)
        EXPECT_EQ(readActiveActivities(c.body).size(), c.count) << c.name;
}

// The calendar and the week schedule against a scripted backend whose company settings say
// whether cancelled activities are hidden.
class CalendarReads : public nettest::SharedClientTest {
protected:
    CalendarReads()
    {
        // The overrides go in before a provider is read, so the first fetch already uses the
        // scripted client and has a company.
        container.overrideWithValue(httpClientProvider, client);
        container.overrideWith(
            currentCompanyIdProvider, [](state::Ref &) { return std::optional(u"c1"_s); });
        // Neither element is a key and value pair, so the braces make a JSON array of two objects,
        // not an object.
        const Json day { activityJson("1", "2024-03-04"),
            activityJson("2", "2024-03-04", nullptr, "cancelled") };
        server.script("GET", u"/api/v1/activities/calendar"_s,
            ScriptedReply::json(200,
                { { "data",
                    { { "calendar", { { "2024-03-04", { { "activities", day } } } } } } } }));
        // The same two activities are served for the schedule, under one member and one date, so
        // both views can be compared with the same expected ids.
        server.script("GET", u"/api/v1/activities/schedule"_s,
            ScriptedReply::json(200,
                { { "data",
                    { { "days", { "2024-03-04" } },
                        { "members",
                            { { { "user_id", 1 }, { "name", "Ann" },
                                { "by_date", { { "2024-03-04", day } } } } } } } } }));
    }

    // Counts the requests recorded so far for one path, given without the API prefix.
    qsizetype asked(const QString &path) const
    {
        return std::ranges::count(server.requests(), u"/api/v1"_s + path,
            [](const testsupport::RecordedRequest &request) { return request.path; });
    }
};

// Starts from the defaults and goes through toJson, so the reply has the shape the app itself
// writes and differs between cases in this one setting.
ScriptedReply calendarSettingsReply(bool hideCancelled)
{
    CalendarSettings settings = CalendarSettings::defaults();
    settings.hideCancelledActivities = hideCancelled;
    return ScriptedReply::json(200, { { "data", settings.toJson() } });
}

// One starting reply with the ids it should show, then a second setting with the ids that should
// replace them.
struct HideCase {
    const char *name;
    ScriptedReply settings;
    QStringList shown;
    bool thenHidden; // the setting saved next
    QStringList thenShown;
};

class CancelledActivities : public CalendarReads, public testing::WithParamInterface<HideCase> { };

// The company's choice hides the cancelled ones from the calendar and the week schedule alike;
// settings that cannot be read show them. Each is asked once: the settings' arrival is no change
// that asks again. A change of the settings, or their recovery, shows in both.
TEST_P(CancelledActivities, FollowTheCompanysSettingInTheCalendarAndTheWeekSchedule)
{
    // Scripted before the listeners below start the first fetches, since the outcome depends on
    // this reply.
    server.script("GET", u"/api/v1/companies/*"_s, GetParam().settings);
    const auto days
        = calendarDataProvider(calendarDataKey({}, QDate(2024, 3, 4), QDate(2024, 3, 10), {}));
    const auto week
        = weekScheduleProvider(weekScheduleRange(QDate(2024, 3, 4), QDate(2024, 3, 10)));
    // Both subscriptions are held to the end of the test, so the two providers stay listened to
    // while the settings change under them.
    const state::Subscription calendar = container.listen(days, [](const auto &, const auto &) {});
    const state::Subscription schedule = container.listen(week, [](const auto &, const auto &) {});
    const auto onTheDay = [&] {
        QStringList ids;
        const auto value = container.read(days);
        if (value.hasValue())
            for (const ScheduledActivity &activity : value.value().value(u"2024-03-04"_s))
                ids.append(activity.id);
        return ids;
    };
    // Reads only the first member's first day, which is all the scripted schedule holds. The
    // emptiness checks come first because first() on an empty list is not allowed.
    const auto scheduled = [&] {
        QStringList ids;
        const auto value = container.read(week);
        if (value.hasValue() && !value.value().members.isEmpty()
            && !value.value().members.first().byDate.isEmpty())
            for (const ScheduledActivity &activity :
                value.value().members.first().byDate.first().second)
                ids.append(activity.id);
        return ids;
    };
    // Having a value is not enough: a provider that is fetching again may still hold its previous
    // one, so loading must have ended as well.
    const auto settled = [&] {
        return container.read(days).hasValue() && container.read(week).hasValue()
            && !container.read(days).isLoading() && !container.read(week).isLoading();
    };
    ASSERT_TRUE(testsupport::waitUntil(settled));
    // Lets work set off by the settings' arrival run before the requests are counted; otherwise a
    // second fetch could start just after the check and go unnoticed.
    container.settle();
    testsupport::runQueuedWork();
    EXPECT_EQ(onTheDay(), GetParam().shown);
    EXPECT_EQ(scheduled(), GetParam().shown);
    EXPECT_EQ(asked(u"/activities/calendar"_s), 1);
    EXPECT_EQ(asked(u"/activities/schedule"_s), 1);

    // The new reply is in place before the invalidation, which makes the settings be read again;
    // the other way round, the old answer could be fetched.
    server.script("GET", u"/api/v1/companies/*"_s, calendarSettingsReply(GetParam().thenHidden));
    container.invalidate(calendarSettingsProvider(QString()));
    // Waits for the expected ids as well as for loading to end, since just after the invalidation
    // the earlier values may still look settled.
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return settled() && onTheDay() == GetParam().thenShown
            && scheduled() == GetParam().thenShown;
    })) << onTheDay().join(u',').toStdString()
        << " / " << scheduled().join(u',').toStdString();
}

// Each case flips the outcome: "hidden" starts with 1 and ends with 1 and 2, the others start with
// both and end with 1. The unreadable case goes from a 500 reply to settings that hide, so it also
// covers recovery.
INSTANTIATE_TEST_SUITE_P(Settings, CancelledActivities,
    testing::Values(
        HideCase { "hidden", calendarSettingsReply(true), { u"1"_s }, false, { u"1"_s, u"2"_s } },
        HideCase { "shown", calendarSettingsReply(false), { u"1"_s, u"2"_s }, true, { u"1"_s } },
        HideCase { "settingsUnreadable", ScriptedReply::json(500, { { "message", "down" } }),
            { u"1"_s, u"2"_s }, true, { u"1"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

// The user and company are held in settable providers so that a test can take either away with
// container.set. They are kept alive so a value set before anything listens is not lost.
inline const auto pollUserProvider = state::stateProvider(
    [](state::Ref &) { return std::optional<QString>(QStringLiteral("u1")); },
    state::Lifetime::KeepAlive);
inline const auto pollCompanyProvider = state::stateProvider(
    [](state::Ref &) { return std::optional<QString>(QStringLiteral("c1")); },
    state::Lifetime::KeepAlive);

// The running-activities poll of a signed-in user against a scripted backend.
class ActivePoll : public nettest::SharedClientTest {
protected:
    ActivePoll()
    {
        container.overrideWithValue(httpClientProvider, client);
        // Watching, not reading once, passes a later change of user or company on to whatever
        // depends on these ids.
        container.overrideWith(
            signedInUserIdProvider, [](state::Ref &ref) { return ref.watch(pollUserProvider); });
        container.overrideWith(currentCompanyIdProvider,
            [](state::Ref &ref) { return ref.watch(pollCompanyProvider); });
    }

    void answer(ScriptedReply reply) { server.script("GET", u"/api/v1/activities"_s, reply); }

    // Waits only for loading to end. A failed read also comes back as an empty list, so a test
    // that cares about the difference has to check hasError too.
    QList<ScheduledActivity> settled()
    {
        EXPECT_TRUE(testsupport::waitUntil(
            [&] { return !container.read(activeActivitiesProvider).isLoading(); }));
        return container.read(activeActivitiesProvider).valueOr({});
    }

    // The caller must keep the returned subscription; dropping it ends the listening.
    state::Subscription follow()
    {
        return container.listen(activeActivitiesProvider, [](const auto &, const auto &) {});
    }
};

// Signed in before the company exists: nothing runs, and the backend is not asked (it refuses).
TEST_F(ActivePoll, AsksNothingBeforeTheCompanyExists)
{
    // Cleared before following, so the very first read already finds no company.
    container.set(pollCompanyProvider, std::optional<QString>());
    const state::Subscription watching = follow();
    EXPECT_TRUE(settled().isEmpty());
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(ActivePoll, AsksForTheRunningOnesAndFetchesOnceMoreOnABumpEvenInTheBackground)
{
    answer(ScriptedReply::json(200, { { "data", { activityJson("1", "2024-03-04") } } }));
    const state::Subscription watching = follow();
    EXPECT_EQ(settled().size(), 1);
    // Must hold before going on, because the next lines take the first request from the list.
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().first().query.queryItemValue(u"status"_s), u"in_progress"_s);
    EXPECT_EQ(server.requests().first().query.queryItemValue(u"paginate"_s), u"false"_s);

    // The app is marked as in the background before the bump, so the second request shows that a
    // bump fetches there too.
    container.read(appStateTrackerProvider)->markBackground();
    container.notifier(activeActivityRefreshProvider)->bump();
    ASSERT_TRUE(server.waitForRequests(2));
    // Waiting for the list to finish loading before the exact count makes a surplus third request
    // more likely to show.
    settled();
    EXPECT_EQ(server.requests().size(), 2);
}

// A failed read is the list's failure until the next fetch; it was once read as no activity
// under way at all, which a timer showing none could not tell from a real answer.
TEST_F(ActivePoll, AFailureIsTheListsFailureUntilTheNextFetch)
{
    answer(ScriptedReply::json(500, { { "message", "down" } }));
    const state::Subscription watching = follow();
    EXPECT_TRUE(settled().isEmpty());
    EXPECT_TRUE(container.read(activeActivitiesProvider).hasError());
    // Replaces the failing reply before the bump asks again.
    answer(ScriptedReply::json(200, { { "data", { activityJson("1", "2024-03-04") } } }));
    container.notifier(activeActivityRefreshProvider)->bump();
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return container.read(activeActivitiesProvider).valueOr({}).size() == 1; }));
}

TEST_F(ActivePoll, SignedOutItIsEmptyWithoutARequest)
{
    // The company is still set here, so the missing user alone must be enough to stop the request.
    container.set(pollUserProvider, std::optional<QString>());
    const state::Subscription watching = follow();
    EXPECT_TRUE(settled().isEmpty());
    EXPECT_TRUE(server.requests().isEmpty());
}

} // namespace activityproviderstest
