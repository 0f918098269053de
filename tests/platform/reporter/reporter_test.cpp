/*
 * Drives a reporter against a scripted HTTP server on this machine and checks the JSON that
 * arrives, or that none does. The fixture scripts a 200 reply for project 42 and builds settings
 * whose DSN points at that server's port; a test adjusts those settings first and then constructs
 * its reporter from them. A capture returns a task, and the server's requests are read after
 * awaitTask has run it to its end. The task gives the event's id when the send succeeds and an
 * empty optional when the filter drops the event, the server answers 500 or the DSN is unusable.
 */
#include "reporter/reporter.h"

#include "support/scripted_server.h"
#include "support/wait.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;
using testsupport::ScriptedServer;

namespace {

// A Qt message handler is a plain function that can capture nothing, so it reaches its list
// through this global. It must point at a live list for as long as captureMessage is installed.
QStringList *capturedLog = nullptr;

void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    capturedLog->append(message);
}

class ReporterTest : public testing::Test {
protected:
    // The project number at the end of the DSN becomes part of the request path, so /42 here has
    // to agree with the scripted /api/42/store/.
    ReporterTest()
    {
        server.script("POST", u"/api/42/store/"_s, ScriptedReply::json(200, { { "id", "x" } }));
        settings.dsn = u"http://publickey123@127.0.0.1:%1/42"_s.arg(server.port());
        settings.environment = u"staging"_s;
    }

    ScriptedServer server;
    reporter::Settings settings;
};

TEST_F(ReporterTest, PostsTheEventWithWhatTheFilterReads)
{
    reporter::Reporter reporter(settings);
    reporter.addBreadcrumb(
        { .timestamp = {}, .category = u"ui"_s, .message = u"opened"_s, .level = {} });
    const auto id = awaitTask(reporter.captureException({ .type = u"StateError"_s,
        .value = u"Bad state"_s,
        .frames = { { .fileName = u"a.cpp"_s,
            .absolutePath = u"/src/a.cpp"_s,
            .function = u"run"_s,
            .inApp = true } } }));

    ASSERT_TRUE(id.has_value());
    ASSERT_EQ(server.requests().size(), 1);
    const auto &request = server.requests().first();
    EXPECT_TRUE(request.header("x-sentry-auth").contains("sentry_key=publickey123"));
    const nlohmann::ordered_json event = request.json();
    EXPECT_EQ(event["event_id"], id->toStdString());
    EXPECT_EQ(event["platform"], "native");
    EXPECT_EQ(event["environment"], "staging");
    EXPECT_EQ(event["exception"]["values"][0]["type"], "StateError");
    EXPECT_EQ(event["exception"]["values"][0]["stacktrace"]["frames"][0]["in_app"], true);
    EXPECT_EQ(event["breadcrumbs"]["values"][0]["message"], "opened");
    EXPECT_FALSE(event.contains("modules"));
}

TEST_F(ReporterTest, TheFilterDropsOrChangesEvents)
{
    // An empty optional drops the event, and a returned event is sent as changed: "some noise"
    // ends here, while "real" goes out with the tag seen=yes.
    settings.beforeSend = [](reporter::Event event) -> std::optional<reporter::Event> {
        if (event.message.contains(u"noise"_s))
            return std::nullopt;
        event.tags.insert(u"seen"_s, u"yes"_s);
        return event;
    };
    reporter::Reporter reporter(settings);

    EXPECT_EQ(awaitTask(reporter.captureMessage(u"some noise"_s, u"info"_s)), std::nullopt);
    EXPECT_TRUE(awaitTask(reporter.captureMessage(u"real"_s, u"warning"_s)).has_value());

    // Two captures and one request: the dropped event never reached the server.
    ASSERT_EQ(server.requests().size(), 1);
    const nlohmann::ordered_json event = server.requests().first().json();
    EXPECT_EQ(event["message"]["formatted"], "real");
    EXPECT_EQ(event["level"], "warning");
    EXPECT_EQ(event["tags"]["seen"], "yes");
}

TEST_F(ReporterTest, KeepsOnlyTheNewestBreadcrumbs)
{
    // With room for two, adding 1, 2 and 3 pushes out 1, and the event lists the rest oldest
    // first.
    settings.maxBreadcrumbs = 2;
    reporter::Reporter reporter(settings);
    for (const QString &message : { u"1"_s, u"2"_s, u"3"_s })
        reporter.addBreadcrumb(
            { .timestamp = {}, .category = {}, .message = message, .level = {} });

    awaitTask(reporter.captureMessage(u"m"_s, {}));

    const auto crumbs = server.requests().first().json()["breadcrumbs"]["values"];
    ASSERT_EQ(crumbs.size(), 2u);
    EXPECT_EQ(crumbs[0]["message"], "2");
    EXPECT_EQ(crumbs[1]["message"], "3");
}

struct DsnCase {
    // Becomes part of the test's name, so it must be unique in the table and hold just letters,
    // digits or underscores.
    const char *name;
    const char *dsn;
};

class ReporterOff : public testing::TestWithParam<DsnCase> { };

TEST_P(ReporterOff, SendsNothingWithoutAUsableDsn)
{
    ScriptedServer server;
    reporter::Settings settings;
    settings.dsn = QString::fromUtf8(GetParam().dsn);
    reporter::Reporter reporter(settings);

    EXPECT_FALSE(reporter.isEnabled());
    EXPECT_FALSE(reporter.sampleTrace());
    EXPECT_EQ(awaitTask(reporter.captureMessage(u"m"_s, {})), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Dsns, ReporterOff,
    testing::Values(DsnCase { "empty", "" }, DsnCase { "noKey", "https://host.test/42" },
        DsnCase { "noProject", "https://key@host.test/" },
        DsnCase { "otherScheme", "ftp://key@host.test/42" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ReporterTest, AFailedSendIsSwallowedAndNeverLogsTheDsn)
{
    server.script("POST", u"/api/43/store/"_s, ScriptedReply::json(500, {}));
    settings.dsn = u"http://publickey123@127.0.0.1:%1/43"_s.arg(server.port());
    QStringList log;
    capturedLog = &log;
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
    {
        // The inner scope destroys the reporter while the capturing handler is still installed, so
        // whatever it logs on its way out is checked too.
        reporter::Reporter reporter(settings);
        EXPECT_EQ(awaitTask(reporter.captureMessage(u"m"_s, {})), std::nullopt);
    }
    // The handler is taken off before the pointer is cleared; in the other order a message in
    // between would be appended through null.
    qInstallMessageHandler(previous);
    capturedLog = nullptr;

    for (const QString &line : log)
        EXPECT_FALSE(line.contains(u"publickey123"_s)) << line.toStdString();
}

TEST(ReporterBuild, IsOffUnlessTheBuildSetsADsn)
{
    reporter::Settings settings;
    settings.dsn = reporter::buildTimeDsn();
    // Holds for a build with a DSN and for one without, but a DSN that is set must also be usable.
    EXPECT_EQ(reporter::Reporter(settings).isEnabled(), !settings.dsn.isEmpty());
}

} // namespace
