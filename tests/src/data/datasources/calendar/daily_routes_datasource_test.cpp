/*
 * Checks the one HTTP request that each listed daily-route call sends, and nothing about the
 * values the calls return. A table of `DailyRoutesShape` rows drives a single parameterised test:
 * it scripts a reply, runs the row's call to its end through `awaitTask`, then reads the recorded
 * request back from the fixture's `server`. The reply must be scripted before the call, since the
 * request is answered while the call runs.
 */
#include "data/datasources/calendar/daily_routes_datasource.h"

#include "core/network/api_client.h"

#include "../../../core/network/network_fixture.h"

#include "support/case_call.h"

#include <functional>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;

using Json = nlohmann::ordered_json;

namespace {

const Json kRoute = Json::parse(R"({"id":"4","company_id":"1","route_date":"2026-05-04",
    "crew":[],"stops":[]})");
const Json kStop = Json::parse(R"({"id":"7","daily_route_id":"4","scheduled_activity_id":"9",
    "stop_order":1})");

class DailyRoutesSourceTest : public nettest::SharedClientTest {
protected:
    // Uses the fixture's own client and context, so that its requests arrive at the `server` which
    // the test scripts and inspects.
    DailyRoutesDatasource source { std::make_shared<ApiClient>(client, context) };
};

struct DailyRoutesShape {
    const char *name;
    testsupport::CaseCall<void(DailyRoutesDatasource &)> call;
    QByteArray method;
    QString path;
    // Compared as fully decoded text, so the order of the parameters counts; an empty string means
    // no query.
    const char *query;
    const char *body; // nullptr: no body at all
    Json reply;
};

class DailyRoutesRequest : public DailyRoutesSourceTest,
                           public testing::WithParamInterface<DailyRoutesShape> { };

TEST_P(DailyRoutesRequest, HasItsMethodPathQueryAndBody)
{
    const DailyRoutesShape &c = GetParam();
    server.script(
        c.method, u"/api/v1"_s + c.path, ScriptedReply::json(200, { { "data", c.reply } }));
    c.call(source);
    // Fatal on purpose: `first()` on an empty list is invalid, and a second request would make the
    // checks below incomplete.
    ASSERT_EQ(server.requests().size(), 1);
    const auto &request = server.requests().first();
    EXPECT_EQ(request.method, c.method);
    EXPECT_EQ(request.query.toString(QUrl::FullyDecoded), QString::fromUtf8(c.query));
    // Comparing dumps makes the key order count and tells 5 from "5" and from 5.0; parsing the
    // expected text first drops its line breaks and indentation.
    if (c.body)
        EXPECT_EQ(request.json().dump(), Json::parse(c.body).dump());
    else
        EXPECT_TRUE(request.body.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Operations, DailyRoutesRequest,
    testing::Values(
        DailyRoutesShape { "dayWithoutUserSendsNoAssignee",
            [](auto &s) { awaitTask(s.getRoutes(u"2026-05-04"_s, std::nullopt, std::nullopt)); },
            "GET", u"/daily-routes"_s, "start_date=2026-05-04", nullptr, Json::array() },
        DailyRoutesShape { "rangeOfOneUser",
            [](auto &s) { awaitTask(s.getRoutes(u"2026-05-04"_s, u"2026-05-04"_s, 7)); }, "GET",
            u"/daily-routes"_s, "start_date=2026-05-04&end_date=2026-05-04&assigned_to=7", nullptr,
            Json::array() },
        DailyRoutesShape { "createAloneSendsOnlyTheDateAndTheFlags",
            [](auto &s) {
                // No assignee and an empty crew leave their keys out, while both flags go out as
                // true without being named here.
                awaitTask(s.createRoute({ u"2026-05-04"_s, std::nullopt, {} }));
            },
            "POST", u"/daily-routes"_s, "",
            R"({"route_date":"2026-05-04","auto_populate":true,"return_to_start":true})", kRoute },
        DailyRoutesShape { "createWithACrew",
            [](auto &s) {
                awaitTask(s.createRoute({ u"2026-05-04"_s, 5, { 5, 9 } }));
            },
            "POST", u"/daily-routes"_s, "",
            R"({"route_date":"2026-05-04","assigned_to":5,"crew_user_ids":[5,9],
                "auto_populate":true,"return_to_start":true})",
            kRoute },
        DailyRoutesShape { "renameOnly",
            [](auto &s) {
                // Fields left as `{}` are absent from the body, so a rename touches nothing but
                // the name.
                awaitTask(s.updateRoute(u"4"_s, { u"Morning"_s, {}, {} }));
            },
            "PUT", u"/daily-routes/4"_s, "", R"({"name":"Morning"})", kRoute },
        DailyRoutesShape { "anEmptiedNameIsSent",
            [](auto &s) {
                // Given but empty differs from not given: both empty texts and the false flag are
                // sent. The body has `return_to_start` before `notes`, unlike the arguments.
                awaitTask(s.updateRoute(u"4"_s, { u""_s, u""_s, false }));
            },
            "PUT", u"/daily-routes/4"_s, "", R"({"name":"","return_to_start":false,"notes":""})",
            kRoute },
        DailyRoutesShape { "startHasNoBody",
            [](auto &s) { awaitTask(s.routeAction(u"4"_s, u"start"_s)); }, "POST",
            u"/daily-routes/4/start"_s, "", nullptr, kRoute },
        DailyRoutesShape { "reorderSendsEveryStop",
            [](auto &s) {
                // The ids are deliberately unsorted: 2, 3, 1 must arrive in that order, because
                // the order is the content of the request.
                awaitTask(s.reorderStops(u"4"_s, { u"2"_s, u"3"_s, u"1"_s }));
            },
            "POST", u"/daily-routes/4/reorder"_s, "", R"({"stop_ids":["2","3","1"]})", kRoute },
        DailyRoutesShape { "skipWithoutReasonSendsAnEmptyObject",
            [](auto &s) { awaitTask(s.stopAction(u"4"_s, u"7"_s, u"skip"_s, Json::object())); },
            "POST", u"/daily-routes/4/stops/7/skip"_s, "", "{}", kStop },
        DailyRoutesShape { "autoPlanByDay",
            [](auto &s) { awaitTask(s.autoPlanDay(u"2026-05-04"_s)); }, "POST",
            u"/daily-routes/auto-plan"_s, "", R"({"date":"2026-05-04"})", Json::object() }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
