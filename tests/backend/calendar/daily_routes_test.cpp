/*
 * Drives the /daily-routes requests as a client would and checks the statuses and JSON that come
 * back. RouteShop extends the shared shop with shortcuts for booking activities on one fixed day,
 * adding installers and posting as Ann; two helpers reduce a route to the ids of its stops, so
 * that one comparison covers both which stops there are and their order. Order matters in the
 * tests too: auto_populate takes up what is booked when the request is made, so activities come
 * first and the route after. Bob acts for another company and must neither see nor change Ann's
 * routes.
 */
#include "sales_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using salestest::idOf;
using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

namespace {

// activity() stamps this day on whatever it books and the route requests name the same one, which
// is how the two meet.
constexpr const char *kDay = "2026-05-04";

// The shop's Ann with her id as a number, the form in which requests give assigned_to. The base is
// constructed before annId is initialised, so her token and the backend are ready by then.
struct RouteShop : SalesShop {
    std::int64_t annId = userId(ann).toLongLong();

    // An activity of Ann's company on the day, at a point (or none).
    std::string activity(Json fields)
    {
        // The day replaces any date the caller gave, while the type is filled in only when
        // missing. The fields are taken by value, so the caller's object stays as it was.
        fields["scheduled_date"] = kDay;
        if (!fields.contains("type"))
            fields["type"] = "install";
        return idOf(backend.json("POST", u"/activities"_s, fields, ann)).toStdString();
    }

    // The address is the same for every activity booked this way; tests tell them apart by id and
    // place them by coordinates.
    Json at(double latitude, double longitude, std::int64_t assignee)
    {
        return Json { { "address", "1 Main St" }, { "latitude", latitude },
            { "longitude", longitude }, { "assigned_to", assignee } };
    }

    // Keys in more win over the four basic ones and new keys are added: at(-23.5, -46.6, annId)
    // with a status of cancelled gives five fields.
    Json at(double latitude, double longitude, std::int64_t assignee, const Json &more)
    {
        Json fields = at(latitude, longitude, assignee);
        fields.update(more);
        return fields;
    }

    QString userId(const QString &token) { return backend.userId(token); }

    // A new installer of Ann's company; gives the member's id.
    std::int64_t installer(const QString &email)
    {
        // The new member's token is used only to learn the id. In these tests installers are named
        // in requests but make none themselves.
        return userId(backend.memberOf(ann, email, u"fabricator"_s)).toLongLong();
    }

    // Posts as Ann. The default body is an empty object, which suits actions such as start and
    // optimize; a request by someone else goes to the backend with that user's token.
    Reply post(const QString &path, const Json &body = Json::object())
    {
        return backend.json("POST", path, body, ann);
    }

    // Reads the route afresh, so a check made through it sees what was stored and not just the
    // reply to the change.
    Json route(const QString &id) { return backend.get(u"/daily-routes/"_s + id, ann).data(); }
};

// Activity ids in the order of the stops. A stop has an id of its own besides that of its
// activity, and tests know only the latter beforehand.
std::vector<std::string> stopActivities(const Json &route)
{
    std::vector<std::string> ids;
    for (const Json &stop : route["stops"])
        ids.push_back(stop["scheduled_activity_id"]);
    return ids;
}

// The stops' own ids, which are what a reorder request takes.
std::vector<std::string> stopIds(const Json &route)
{
    std::vector<std::string> ids;
    for (const Json &stop : route["stops"])
        ids.push_back(stop["id"]);
    return ids;
}

} // namespace

TEST(DailyRoutes, CreatingWithAutoPopulateTakesTheCrewsAddressedUnroutedActivities)
{
    RouteShop s;
    const std::int64_t other = s.installer(u"ole@example.com"_s);
    const std::string mine = s.activity(s.at(-23.56, -46.65, s.annId));
    // No assignee and no coordinates: being a participant who is in the route's crew is enough,
    // and so is an address alone.
    const std::string crews = s.activity(
        Json { { "address", "Rua Augusta 1500" }, { "participant_ids", Json::array({ other }) } });
    s.activity(Json { { "assigned_to", s.annId } }); // no address
    s.activity(s.at(-23.5, -46.6, s.annId, Json { { "excluded_from_auto_route", true } }));
    s.activity(s.at(-23.5, -46.6, s.installer(u"sol@example.com"_s))); // someone else's
    s.activity(s.at(-23.5, -46.6, s.annId, Json { { "status", "cancelled" } }));

    // Of the six activities booked so far, two qualify. Each of the other four fails for one
    // reason, so a filter that stops working shows up as an extra stop.
    const Reply created = s.post(u"/daily-routes"_s,
        Json { { "route_date", kDay }, { "assigned_to", s.annId },
            { "crew_user_ids", Json::array({ s.annId, other }) }, { "auto_populate", true } });
    ASSERT_EQ(created.status, 201);
    EXPECT_EQ(stopActivities(created.data()), (std::vector<std::string> { mine, crews }));
    EXPECT_EQ(created.data()["status"], "draft");
    EXPECT_EQ(created.data()["total_stops"], 2);
    EXPECT_EQ(created.data()["crew"].size(), 2u);

    // Ann has one route that day: asked for another, she gets hers with the activity booked
    // since as a further stop.
    const std::string later = s.activity(s.at(-23.57, -46.64, s.annId));
    const Reply second = s.post(u"/daily-routes"_s,
        Json { { "route_date", kDay }, { "assigned_to", s.annId }, { "auto_populate", true } });
    // 200 and not 201 tells the caller that an existing route came back.
    ASSERT_EQ(second.status, 200) << second.bytes.toStdString();
    EXPECT_EQ(second.data()["id"], created.data()["id"]);
    EXPECT_EQ(stopActivities(second.data()), (std::vector<std::string> { mine, crews, later }));
    // The second request named no crew, and the two members from the first are still there.
    EXPECT_EQ(second.data()["crew"].size(), 2u);

    const Json listed = s.backend
                            .get(u"/daily-routes?start_date=%1&assigned_to=%2"_s.arg(
                                     QString::fromLatin1(kDay), QString::number(s.annId)),
                                s.ann)
                            .data();
    // One entry confirms that asking twice left a single route behind.
    EXPECT_EQ(listed.size(), 1u);
    EXPECT_TRUE(s.backend.get(u"/daily-routes?start_date=2026-05-05"_s, s.ann).data().empty());
    // The same day asked by Bob gives an empty list, not an error.
    EXPECT_TRUE(
        s.backend.get(u"/daily-routes?start_date=%1"_s.arg(QString::fromLatin1(kDay)), s.bob)
            .data()
            .empty());
    const Json open
        = s.backend
              .get(u"/daily-routes/available-activities?date=%1"_s.arg(QString::fromLatin1(kDay)),
                  s.ann)
              .data();
    // Seven activities are booked by now. Three are stops and the cancelled one isn't offered,
    // which leaves three.
    EXPECT_EQ(open.size(), 3u); // the unaddressed, the excluded and someone else's

    // An open activity is listed with its project and the project's client, as the calendar
    // shows it: the Add Stops sheet names the project by it.
    const QString client
        = idOf(s.backend.json("POST", u"/clients"_s, Json { { "name", "Jordan Ellis" } }, s.ann));
    const QString kitchen = idOf(s.backend.json("POST", u"/projects"_s,
        Json { { "title", "Ellis kitchen" }, { "client_id", client.toStdString() } }, s.ann));
    const std::string visit
        = s.activity(s.at(-23.5, -46.6, s.annId, Json { { "project_id", kitchen.toStdString() } }));
    // Counted because the checks inside the loop would pass unnoticed if the visit were not
    // listed; the count also catches it being listed twice.
    int shown = 0;
    for (const Json &listed :
        s.backend
            .get(u"/daily-routes/available-activities?date=%1"_s.arg(QString::fromLatin1(kDay)),
                s.ann)
            .data()) {
        const Json &id = listed["id"];
        // The id may come as a string or as a number. A number's dump is its bare digits, but a
        // string's would carry quotes and never match, so a string is read directly.
        if ((id.is_string() ? id.get<std::string>() : id.dump()) == visit) {
            ++shown;
            EXPECT_EQ(listed["project"]["title"], "Ellis kitchen") << listed.dump();
            EXPECT_EQ(listed["project"]["client"]["name"], "Jordan Ellis") << listed.dump();
        }
    }
    EXPECT_EQ(shown, 1);
}

// Ben's job names him only as its participant; Cleo has one of her own; Dee has none yet.
// An activity a stage books has no address of its own: it is driven to at its project's site.
TEST(DailyRoutes, AnActivityWithoutAnAddressIsTakenAtItsProjectsSite)
{
    RouteShop s;
    const std::int64_t crew = s.installer(u"ivo@example.com"_s);
    const QString site = idOf(s.post(u"/projects"_s,
        Json { { "title", "Madrid kitchen" }, { "address", "Calle de Alcalá 42" },
            { "city", "Madrid" }, { "zip_code", "28014" }, { "latitude", 40.4189 },
            { "longitude", -3.6985 } }));
    const QString bare = s.project();
    const std::string installation
        = s.activity(Json { { "project_id", site.toStdString() }, { "assigned_to", crew } });
    // An activity of the same installer at a project for which the test gives no address. It must
    // stay off the route, so the expected list holds one id.
    s.activity(Json { { "project_id", bare.toStdString() }, { "assigned_to", crew } });

    const Reply created = s.post(u"/daily-routes"_s,
        Json { { "route_date", kDay }, { "assigned_to", crew }, { "auto_populate", true } });
    ASSERT_EQ(created.status, 201) << created.bytes.toStdString();
    const Json route = created.data();
    EXPECT_EQ(stopActivities(route), (std::vector<std::string> { installation }));
    ASSERT_EQ(route["stops"].size(), 1u);
    const Json &stop = route["stops"][0];
    // The project's street, city and zip code joined by commas. No state was given, and it leaves
    // no gap between them.
    EXPECT_EQ(stop["full_address"], "Calle de Alcalá 42, Madrid, 28014");
    // The activity was booked without coordinates, so these can only be the project's.
    EXPECT_EQ(stop["has_coordinates"], true);
    // The place is read for the route: the activity keeps what it was booked with.
    EXPECT_TRUE(s.backend.get(u"/activities/"_s + QString::fromStdString(installation), s.ann)
                    .data()
                    .value("address", Json())
                    .is_null());
}

TEST(DailyRoutes, ARouteIsAMembersAndItsEditHandsItToAnotherWithTheCrew)
{
    RouteShop s;
    const std::int64_t ben = s.installer(u"ben@example.com"_s);
    const std::int64_t cleo = s.installer(u"cleo@example.com"_s);
    const std::int64_t dee = s.installer(u"dee@example.com"_s);
    const std::int64_t outsider = s.userId(s.bob).toLongLong();
    // Ben is a participant here and not the assignee, yet a route of his own, made without naming
    // a crew, must take the job.
    const std::string bens = s.activity(
        Json { { "address", "Rua Augusta 1500" }, { "participant_ids", Json::array({ ben }) } });
    s.activity(s.at(-23.5, -46.6, cleo));

    // The refusal has to name the field at fault, so the errors are checked as well as the status.
    const Reply refused
        = s.post(u"/daily-routes"_s, Json { { "route_date", kDay }, { "assigned_to", outsider } });
    EXPECT_EQ(refused.status, 422);
    EXPECT_TRUE(refused.json["errors"].contains("assigned_to")) << refused.bytes.toStdString();
    const Reply forBen = s.post(u"/daily-routes"_s,
        Json { { "route_date", kDay }, { "assigned_to", ben }, { "auto_populate", true } });
    ASSERT_EQ(forBen.status, 201) << forBen.bytes.toStdString();
    EXPECT_EQ(stopActivities(forBen.data()), (std::vector<std::string> { bens }));
    EXPECT_EQ(forBen.data()["assigned_user"]["id"], ben);
    (void)s.post(u"/daily-routes"_s, Json { { "route_date", kDay }, { "assigned_to", cleo } });

    // Ann's route starts with her as the only crew member, so the crew after the handover shows
    // whether she was replaced or merely joined.
    const QString anns = idOf(s.post(u"/daily-routes"_s,
        Json { { "route_date", kDay }, { "assigned_to", s.annId },
            { "crew_user_ids", Json::array({ s.annId }) } }));
    // Takes the token as well, so that the same edit can be tried by Bob.
    const auto edit = [&](const Json &body, const QString &token) {
        return s.backend.json("PUT", u"/daily-routes/"_s + anns, body, token);
    };
    // Cleo's case depends on the route made for her above: a member has one route a day, so she
    // can't take a second. The nullptr becomes a JSON null, an assignee sent but empty.
    const struct {
        const char *edit;
        Json assignee;
        int status;
    } refusals[] = {
        { "to another company's user", outsider, 422 },
        { "to Cleo, whose route that day is another", cleo, 422 },
        { "to no one", nullptr, 422 },
    };
    for (const auto &refusal : refusals) {
        SCOPED_TRACE(refusal.edit);
        EXPECT_EQ(edit(Json { { "assigned_to", refusal.assignee } }, s.ann).status, refusal.status);
        // Read back after each refusal: a refused edit must leave the route with Ann, or the next
        // case would start from a changed one.
        EXPECT_EQ(s.route(anns)["assigned_to"], s.annId);
    }
    // To Bob the route doesn't exist. Dee would be a valid assignee for Ann, so the 404 comes from
    // who is asking and not from the body.
    EXPECT_EQ(edit(Json { { "assigned_to", dee } }, s.bob).status, 404);

    const Reply handed = edit(Json { { "assigned_to", dee }, { "name", "Morning" } }, s.ann);
    ASSERT_EQ(handed.status, 200) << handed.bytes.toStdString();
    const Json route = s.route(anns);
    EXPECT_EQ(route["assigned_to"], dee);
    EXPECT_EQ(route["name"], "Morning");
    // Ann is out and Dee is in: the crew went from Ann alone to Dee alone, though the edit said
    // nothing about it.
    ASSERT_EQ(route["crew"].size(), 1u);
    EXPECT_EQ(route["crew"][0]["id"], dee);
    const Json deesRoutes = s.backend
                                .get(u"/daily-routes?start_date=%1&assigned_to=%2"_s.arg(
                                         QString::fromLatin1(kDay), QString::number(dee)),
                                    s.ann)
                                .data();
    // Dee had no route before, so the one listed under her must be the one handed over.
    ASSERT_EQ(deesRoutes.size(), 1u);
    EXPECT_EQ(deesRoutes[0]["id"], anns.toStdString());
}

TEST(DailyRoutes, ARouteAndItsStopsMoveOnOnlyInOrder)
{
    RouteShop s;
    // Measurements: a stop completed completes its job, and an install's asks its sign-off.
    const Json measurement { { "type", "measurement" } };
    s.activity(s.at(-23.56, -46.65, s.annId, measurement));
    s.activity(s.at(-23.55, -46.66, s.annId, measurement));
    // Created without auto_populate, so it has no stops, and a route without stops can't start.
    const QString empty = idOf(s.post(u"/daily-routes"_s, Json { { "route_date", kDay } }));
    EXPECT_EQ(s.post(u"/daily-routes/"_s + empty + u"/start"_s).status, 422);

    const QString id = idOf(s.post(u"/daily-routes"_s,
        Json { { "route_date", kDay }, { "assigned_to", s.annId }, { "auto_populate", true } }));
    // Looks the stop up by its position on every call, so the index always refers to the route as
    // stored now.
    const auto stop = [&](int index) {
        return QString::fromStdString(s.route(id)["stops"][index]["id"].get<std::string>());
    };
    // Gives only the status; where the reply's content matters, the request is written out in
    // full.
    const auto act = [&](int index, const char *action) {
        return s
            .post(
                u"/daily-routes/%1/stops/%2/%3"_s.arg(id, stop(index), QString::fromLatin1(action)))
            .status;
    };
    EXPECT_EQ(act(0, "navigate"), 422); // the route has not started
    // The same refused request again, this time for the reason a client can tell refusals apart
    // by.
    EXPECT_EQ(s.post(u"/daily-routes/%1/stops/%2/navigate"_s.arg(id, stop(0))).json["reason"],
        "stop_not_pending");
    EXPECT_EQ(
        s.post(u"/daily-routes/"_s + id + u"/complete"_s).json["reason"], "route_not_running");
    ASSERT_EQ(s.post(u"/daily-routes/"_s + id + u"/start"_s).status, 200);
    // A route starts once; asking again is refused and not quietly accepted.
    EXPECT_EQ(s.post(u"/daily-routes/"_s + id + u"/start"_s).status, 422);

    // From here the first stop goes through its whole order: navigate makes it en_route, then
    // start, then complete. A step tried too early gets 422 and leaves the stop where it was, so
    // the right step still works afterwards.
    EXPECT_EQ(act(0, "start"), 422); // not reached yet
    const Reply navigated = s.post(u"/daily-routes/%1/stops/%2/navigate"_s.arg(id, stop(0)));
    EXPECT_EQ(navigated.data()["status"], "en_route");
    EXPECT_TRUE(QString::fromStdString(navigated.data()["navigation_url"].get<std::string>())
                    .startsWith(u"https://"_s));
    // On the way but work not started, so it can't be completed yet.
    EXPECT_EQ(act(0, "complete"), 422);
    EXPECT_EQ(act(0, "start"), 200);
    EXPECT_EQ(act(0, "complete"), 200);
    // A completed stop is settled and can't be turned into a skipped one.
    EXPECT_EQ(act(0, "skip"), 422);
    // The second stop is skipped straight away, without navigate or start, and the reason given is
    // kept in its notes.
    EXPECT_EQ(s.post(u"/daily-routes/%1/stops/%2/skip"_s.arg(id, stop(1)),
                   Json { { "reason", "Closed" } })
                  .data()["notes"],
        "Closed");
    const Json progressed = s.route(id);
    // Skipped counts as dealt with: one completed and one skipped out of two stops make 100.
    EXPECT_DOUBLE_EQ(progressed["progress"].get<double>(), 100.0);
    EXPECT_EQ(s.post(u"/daily-routes/"_s + id + u"/complete"_s).data()["status"], "completed");
}

// A job completed on its own page is done at its stop too; a stop skipped stays skipped.
TEST(DailyRoutes, AJobCompletedCompletesItsStop)
{
    RouteShop s;
    const std::string done = s.activity(s.at(-23.56, -46.65, s.annId));
    const std::string skipped = s.activity(s.at(-23.55, -46.66, s.annId));
    const QString id = idOf(s.post(u"/daily-routes"_s,
        Json { { "route_date", kDay }, { "assigned_to", s.annId }, { "auto_populate", true } }));
    ASSERT_EQ(s.post(u"/daily-routes/"_s + id + u"/start"_s).status, 200);
    // Finds the stop by its activity in a freshly read route. It returns a copy, as the route is
    // local to the lambda, and a null Json when no stop matches, which makes the checks below
    // fail.
    const auto stopOf = [&](const std::string &activity) {
        const Json route = s.route(id);
        for (const Json &stop : route["stops"])
            if (stop["scheduled_activity_id"] == activity)
                return stop;
        return Json();
    };
    // Only one stop is touched. The other is never navigated to or started, so whatever completes
    // it must come from its job.
    ASSERT_EQ(s.post(u"/daily-routes/%1/stops/%2/skip"_s.arg(
                         id, QString::fromStdString(stopOf(skipped)["id"].get<std::string>())))
                  .status,
        200);
    // These are installs, the default type, so the sign-off is waived in the request. Both jobs
    // are completed, the skipped stop's too: that is what puts its status to the test.
    for (const std::string &job : { done, skipped })
        ASSERT_EQ(s.post(u"/activities/"_s + QString::fromStdString(job) + u"/complete"_s,
                       Json { { "force", true }, { "skip_sign_off", true } })
                      .status,
            200);
    const Json completed = stopOf(done);
    EXPECT_EQ(completed["status"], "completed");
    // The departure time is filled in although nobody completed the stop itself.
    EXPECT_TRUE(completed["actual_departure"].is_string());
    EXPECT_EQ(stopOf(skipped)["status"], "skipped");
}

TEST(DailyRoutes, OptimisingVisitsTheNearestStopNextAndReorderingTakesEveryStopOnce)
{
    RouteShop s;
    // From the start point: far, near, middle along one line of longitude.
    const std::string far = s.activity(s.at(-23.0, -46.0, s.annId));
    const std::string near = s.activity(s.at(-23.9, -46.0, s.annId));
    const std::string middle = s.activity(s.at(-23.5, -46.0, s.annId));
    const std::string unplaced
        = s.activity(Json { { "address", "Somewhere" }, { "assigned_to", s.annId } });
    // The start lies south of all three placed stops: near is 0.1 degrees of latitude away, middle
    // 0.5 and far 1.0.
    const QString id = idOf(s.post(u"/daily-routes"_s,
        Json { { "route_date", kDay }, { "assigned_to", s.annId }, { "auto_populate", true },
            { "start_latitude", -24.0 }, { "start_longitude", -46.0 } }));
    // Before optimising, the stops stand in the order they were booked.
    EXPECT_EQ(
        stopActivities(s.route(id)), (std::vector<std::string> { far, near, middle, unplaced }));

    // From -24.0 the nearest is near at -23.9. From there middle is 0.4 degrees away and far 0.9,
    // so middle comes next and far after it. The stop without coordinates can't be compared and
    // goes last.
    const Json optimised = s.post(u"/daily-routes/"_s + id + u"/optimize"_s).data();
    EXPECT_EQ(
        stopActivities(optimised), (std::vector<std::string> { near, middle, far, unplaced }));
    EXPECT_TRUE(optimised["is_optimized"].get<bool>());
    // 11.1 km to the first stop at 40 km/h is about 17 minutes.
    EXPECT_EQ(optimised["stops"][0]["travel_time_from_previous_minutes"], 17);
    // A tenth of a degree of latitude, from -24.0 to -23.9, is about 11.1 km.
    EXPECT_EQ(optimised["stops"][0]["distance_human"], "11.1 km");
    EXPECT_TRUE(optimised["stops"][3]["distance_human"].is_null());

    std::vector<std::string> ids = stopIds(optimised);
    std::reverse(ids.begin(), ids.end());
    EXPECT_EQ(
        stopActivities(
            s.post(u"/daily-routes/"_s + id + u"/reorder"_s, Json { { "stop_ids", ids } }).data()),
        (std::vector<std::string> { unplaced, far, middle, near }));
    // Drops near, the last after the reversal. Three ids for four stops are refused, since the
    // place of the missing one would be undefined.
    ids.pop_back();
    EXPECT_EQ(
        s.post(u"/daily-routes/"_s + id + u"/reorder"_s, Json { { "stop_ids", ids } }).status, 422);
}

TEST(DailyRoutes, AutoPlanPlacesUnroutedActivitiesByAssigneeAndLeavesRoutedStops)
{
    RouteShop s;
    const std::int64_t ben = s.installer(u"ben@example.com"_s);
    const std::string routed = s.activity(s.at(-23.5, -46.6, s.annId));
    // Ben's route is made empty on purpose and then given an activity assigned to Ann, so that
    // planning by assignee would have a reason to move it.
    const QString held = idOf(s.post(u"/daily-routes"_s,
        Json { { "route_date", kDay }, { "assigned_to", ben }, { "auto_populate", false } }));
    ASSERT_EQ(
        s.post(u"/daily-routes/"_s + held + u"/stops"_s, Json { { "activity_id", routed } }).status,
        200);
    // An activity that is already a stop can't be added again.
    EXPECT_EQ(
        s.post(u"/daily-routes/"_s + held + u"/stops"_s, Json { { "activity_id", routed } }).status,
        422);
    const std::string anns = s.activity(s.at(-23.4, -46.6, s.annId));
    const std::string bens = s.activity(s.at(-23.3, -46.6, ben));
    // Has an address but no assignee, so there is no route to plan it into.
    s.activity(Json { { "address", "No one's" } });

    ASSERT_EQ(s.post(u"/daily-routes/auto-plan"_s, Json { { "date", kDay } }).status, 200);
    // Ben's new job is added to the route he already had, after the stop placed by hand, which
    // stays although its assignee is Ann.
    EXPECT_EQ(stopActivities(s.route(held)), (std::vector<std::string> { routed, bens }));
    const Json annsRoutes = s.backend
                                .get(u"/daily-routes?start_date=%1&assigned_to=%2"_s.arg(
                                         QString::fromLatin1(kDay), QString::number(s.annId)),
                                    s.ann)
                                .data();
    // Ann had no route that day, so planning made one, holding only her unrouted job.
    ASSERT_EQ(annsRoutes.size(), 1u);
    EXPECT_EQ(stopActivities(annsRoutes[0]), (std::vector<std::string> { anns }));
    const Json summary
        = s.backend.get(u"/daily-routes/summary?date=%1"_s.arg(QString::fromLatin1(kDay)), s.ann)
              .data();
    // Two routes, Ben's and Ann's. Assigned are routed, bens and anns; the one left over is the
    // job without an assignee.
    EXPECT_EQ(summary["total_routes"], 2);
    EXPECT_EQ(summary["activities_assigned"], 3);
    EXPECT_EQ(summary["activities_unassigned"], 1);

    // Removing a stop answers with the route as it is afterwards, so the remaining stops are read
    // from the reply.
    const Json removed
        = s.backend
              .send("DELETE",
                  u"/daily-routes/%1/stops/%2"_s.arg(held,
                      QString::fromStdString(s.route(held)["stops"][0]["id"].get<std::string>())),
                  {}, s.ann)
              .data();
    EXPECT_EQ(stopActivities(removed), (std::vector<std::string> { bens }));
    // Ben's route still holds a stop here, and that doesn't prevent deleting it.
    EXPECT_EQ(s.backend.send("DELETE", u"/daily-routes/"_s + held, {}, s.ann).status, 200);
    EXPECT_EQ(s.backend.get(u"/daily-routes/"_s + held, s.ann).status, 404);
}

TEST(DailyRoutes, StopsTypedByAddressAreMeasuredAsTheGeocoderPlacesThem)
{
    RouteShop s;
    // Gives street, city and state but no coordinates, so any distance has to come from looking up
    // the address.
    const auto typed = [&](const char *street) {
        return s.activity(Json { { "address", street }, { "city", "Austin" }, { "state", "TX" },
            { "assigned_to", s.annId } });
    };
    typed("12 Oak Avenue");
    typed("1100 Congress Avenue");
    typed("2100 South Lamar Boulevard");
    const Json route = s.post(u"/daily-routes"_s,
                            Json { { "route_date", kDay }, { "assigned_to", s.annId },
                                { "auto_populate", true } })
                           .data();
    ASSERT_EQ(route["stops"].size(), 3u) << route.dump();
    // No start point was given, so there is nothing to measure the first stop from.
    EXPECT_TRUE(route["stops"][0]["distance_from_previous_meters"].is_null());
    for (int leg : { 1, 2 }) {
        SCOPED_TRACE(leg);
        EXPECT_TRUE(route["stops"][leg]["has_coordinates"].get<bool>());
        // A lower bound and not an exact figure, as the distance depends on where the geocoder
        // puts each address. It still rules out two stops landing on the same point.
        EXPECT_GT(route["stops"][leg]["distance_from_previous_meters"].get<std::int64_t>(), 500);
    }
    EXPECT_GT(route["total_distance_meters"].get<std::int64_t>(), 4000);

    // Stops nobody can place measure nothing: the distance is unknown, not nought.
    const std::int64_t ole = s.installer(u"ole@example.com"_s);
    for (const char *street : { "Somewhere", "Elsewhere" })
        s.activity(Json { { "address", street }, { "assigned_to", ole } });
    const Json unplaced
        = s.post(u"/daily-routes"_s,
               Json { { "route_date", kDay }, { "assigned_to", ole }, { "auto_populate", true } })
              .data();
    ASSERT_EQ(unplaced["stops"].size(), 2u);
    // Both the number and its text are null. A zero here would read as stops standing next to each
    // other.
    EXPECT_TRUE(unplaced["total_distance_meters"].is_null());
    EXPECT_TRUE(unplaced["total_distance_human"].is_null());
}

TEST(DailyRoutes, AStopNamesTheCompanysOwnTypeAndLeavesBuiltInOnesToTheClient)
{
    RouteShop s;
    // Any 2xx will do; only the existence of the type matters to this test.
    ASSERT_EQ(
        s.post(u"/company-activity-types"_s, Json { { "name", "Cabinet check" } }).status / 100, 2);
    // The activity refers to the type by a key in lower case with an underscore, while the label
    // expected below is the name as it was entered.
    s.activity(s.at(-23.56, -46.65, s.annId, Json { { "type", "cabinet_check" } }));
    s.activity(s.at(-23.55, -46.66, s.annId, Json { { "type", "delivery" } }));
    const Json route = s.post(u"/daily-routes"_s,
                            Json { { "route_date", kDay }, { "assigned_to", s.annId },
                                { "auto_populate", true } })
                           .data();
    ASSERT_EQ(route["stops"].size(), 2u);
    EXPECT_EQ(route["stops"][0]["activity"]["type_label"], "Cabinet check");
    // A null label leaves the wording of delivery to the client.
    EXPECT_TRUE(route["stops"][1]["activity"]["type_label"].is_null());
}
