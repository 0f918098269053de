/*
 * Checks that NaN and infinity in a JSON value become 0.0 and that their places are reported. The
 * first suite drives finiteJson alone and collects paths through its callback. The DrawingReport
 * tests drive finiteDrawingJson through a CrashReporting and a Reporter whose events go to a local
 * scripted server, where the tests read them back. A test that expects reports waits for their
 * number before reading, then waits briefly to see that no further one comes.
 */
#include "core/errors/finite_json.h"

#include "core/errors/crash_reporting.h"
#include "core/services/sentry_event_filter.h"
#include "core/utils/time/app_clock.h"

#include "reporter/reporter.h"

#include "support/case_call.h"
#include "support/scripted_server.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace Qt::StringLiterals;
using testsupport::ScriptedReply;
using testsupport::ScriptedServer;
using Json = nlohmann::ordered_json;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct FiniteCase {
    const char *name;
    testsupport::CaseCall<Json()> value;
    // Text is compared because dump writes a non-finite number as null, so a missed one would
    // show; it also tells 0.0 from 0 and shows the member order.
    const char *expected; // the cleaned value's JSON text
    QStringList paths;
};

class FiniteJson : public testing::TestWithParam<FiniteCase> { };

TEST_P(FiniteJson, ReplacesNonFiniteNumbersAndSaysWhere)
{
    const FiniteCase &c = GetParam();
    QStringList paths;
    const Json cleaned
        = finiteJson(c.value(), [&paths](const QString &path) { paths.append(path); });
    EXPECT_EQ(cleaned.dump(), c.expected);
    EXPECT_EQ(paths, c.paths);
}

// In a path, $ is the root, .name a member and [i] an element counted from 0, and paths come in
// document order: both walls before angle. 9007199254740993 has no exact double, so its row would
// fail if integers went through one. The string "NaN" is text and stays.
INSTANTIATE_TEST_SUITE_P(Values, FiniteJson,
    testing::Values(FiniteCase { "memberNaN",
                        [] {
                            return Json { { "height", 720 }, { "width", kNaN } };
                        },
                        R"({"height":720,"width":0.0})", { u"$.width"_s } },
        FiniteCase { "listElement",
            [] {
                return Json::array({ 1.5, kInfinity, 3 });
            },
            "[1.5,0.0,3]", { u"$[1]"_s } },
        FiniteCase { "nestedInOrder",
            [] {
                return Json { { "walls",
                                  Json::array({ Json { { "length", -kInfinity } },
                                      Json { { "length", 2.0 }, { "x", kNaN } } }) },
                    { "angle", kNaN } };
            },
            R"({"walls":[{"length":0.0},{"length":2.0,"x":0.0}],"angle":0.0})",
            { u"$.walls[0].length"_s, u"$.walls[1].x"_s, u"$.angle"_s } },
        FiniteCase { "othersUnchanged",
            [] {
                return Json { { "count", 9007199254740993LL }, { "label", "NaN" }, { "on", true },
                    { "none", nullptr }, { "ratio", 0.25 } };
            },
            R"({"count":9007199254740993,"label":"NaN","on":true,"none":null,"ratio":0.25})", {} }),
    [](const auto &info) { return std::string(info.param.name); });

// A drawing problem reaches the crash reporter once per first bad path, through its filter.
class DrawingReport : public testing::Test {
protected:
    // The server comes first because the reporter's DSN needs its port. The reporter is then
    // handed to reporting as a plain pointer, while ownership stays in crashReporter.
    DrawingReport()
    {
        server.script("POST", u"/api/3/store/"_s, ScriptedReply::json(200, { { "id", "e" } }));
        reporter::Settings settings;
        settings.dsn = u"http://k@127.0.0.1:%1/3"_s.arg(server.port());
        // The shared_ptr keeps the lambda copyable, and its copies use one clock.
        settings.beforeSend = [clock = std::make_shared<AppClock>()](reporter::Event event) {
            return dropEnvironmentNoise(std::move(event), *clock);
        };
        crashReporter = std::make_unique<reporter::Reporter>(std::move(settings));
        reporting.install(crashReporter.get());
    }

    QStringList reportedMessages()
    {
        QStringList messages;
        for (const auto &request : server.requests())
            messages.append(QString::fromStdString(request.json()["message"]["formatted"]));
        // Sorted so that the comparison doesn't depend on the order of arrival.
        messages.sort();
        return messages;
    }

    // Members are destroyed in reverse order: reporting goes before the reporter it was given, and
    // the reporter before the server it sends to.
    ScriptedServer server;
    std::unique_ptr<reporter::Reporter> crashReporter;
    CrashReporting reporting;
};

TEST_F(DrawingReport, ReportsEachFirstBadPathOnceAndSendsTheCleanedDrawing)
{
    const Json drawing { { "cabinetDepth", kNaN }, { "cabinetWidth", 600 } };
    EXPECT_EQ(
        finiteDrawingJson(drawing, reporting).dump(), R"({"cabinetDepth":0.0,"cabinetWidth":600})");
    // The bad path is the same as before, so the drawing is cleaned again but adds no second
    // report.
    EXPECT_EQ(
        finiteDrawingJson(drawing, reporting).dump(), R"({"cabinetDepth":0.0,"cabinetWidth":600})");
    // A new first bad path, $.islandOffset, accounts for the second request.
    finiteDrawingJson(Json { { "cabinetWidth", 600 }, { "islandOffset", kInfinity } }, reporting);

    ASSERT_TRUE(server.waitForRequests(2));
    EXPECT_FALSE(server.waitForRequests(3, std::chrono::milliseconds(200)));
    EXPECT_EQ(reportedMessages(),
        (QStringList { u"Non-finite number in drawing JSON: $.cabinetDepth"_s,
            u"Non-finite number in drawing JSON: $.islandOffset"_s }));
}

TEST_F(DrawingReport, NamesTheFirstTenPathsOnly)
{
    Json fillers = Json::array();
    // Twelve bad numbers in one drawing make one report that lists indices 0 to 9; 10 and 11 are
    // left out.
    for (int i = 0; i < 12; ++i)
        fillers.push_back(kNaN);
    finiteDrawingJson(Json { { "fillerWidths", fillers } }, reporting);

    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_FALSE(server.waitForRequests(2, std::chrono::milliseconds(200)));
    EXPECT_EQ(reportedMessages(),
        QStringList { u"Non-finite number in drawing JSON: $.fillerWidths[0], "
                      "$.fillerWidths[1], $.fillerWidths[2], $.fillerWidths[3], "
                      "$.fillerWidths[4], $.fillerWidths[5], $.fillerWidths[6], "
                      "$.fillerWidths[7], $.fillerWidths[8], $.fillerWidths[9]"_s });
}

TEST_F(DrawingReport, AFiniteDrawingReportsNothing)
{
    EXPECT_EQ(finiteDrawingJson(Json { { "walls", Json::array({ 1, 2 }) } }, reporting).dump(),
        R"({"walls":[1,2]})");
    EXPECT_FALSE(server.waitForRequests(1, std::chrono::milliseconds(200)));
}

} // namespace
