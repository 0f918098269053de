#include "presentation/common/quickbooks/state/quickbooks_actions.h"
#include "presentation/common/quickbooks/state/quickbooks_connection_provider.h"
#include "presentation/common/quickbooks/state/quickbooks_log.h"
#include "presentation/common/quickbooks/state/sync_summary_provider.h"
#include "presentation/common/quickbooks/state/tax_category_mappings_notifier.h"
#include "presentation/common/quickbooks/state/tax_codes_notifier.h"

#include "core/network/backend_resources.h"

#include "../../features/auth/screens/auth_screen_fixture.h"

#include "support/log_capture.h"

#include "http/failure.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quickbooksstatetest {

using Json = nlohmann::ordered_json;
using Phase = QuickBooksActionProgress::Phase;
using testsupport::awaitTask;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

const Json kConnection { { "id", "qb1" }, { "companyId", "3" }, { "realmId", "9130" },
    { "isActive", true }, { "connected", true }, { "tokenExpiresAt", "2027-03-01T09:00:00Z" },
    { "refreshTokenExpiresAt", "2027-06-01T09:00:00Z" }, { "createdAt", "2026-11-05T09:00:00Z" },
    { "updatedAt", "2026-11-05T09:00:00Z" } };

// Counts the loads of a reader of one resource, as the screens that show it declare it.
inline QHash<QString, int> loads;
// A family keyed by resource name, so each resource gets a reader and a count of its own.
inline const auto countingReader = state::futureProviderFamily<QString>(
    [](state::Ref &ref, QString resource) -> QCoro::Task<int> {
        // This declaration ties the reader to the resource. The tests never invalidate a reader
        // themselves, so without it no command could bring a count to 2.
        ref.reads({ resource });
        // A resource not yet in the hash starts at 0, so its first load answers 1 and a reload 2.
        co_return ++loads[resource];
    });

class QuickBooksState : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        // The counts are global and outlive a test. Left over from an earlier one, they would
        // already be past the 1 that readerOf() waits for.
        loads.clear();
        connectTo(server.url(u"/api/v1"_s).toString());
    }

    // Takes the path without the /api/v1 prefix, as the base address given to the client already
    // carries it.
    void answer(const QByteArray &method, const QString &path, ScriptedReply reply)
    {
        server.script(method, u"/api/v1"_s + path, std::move(reply));
    }

    // Gives a snapshot taken once loading has ended, with a value or an error. The subscription
    // goes into the fixture, so the connection stays watched after this returns.
    state::AsyncValue<std::optional<QuickBooksConnection>> loadedConnection()
    {
        connectionWatch = container.listen(quickBooksConnectionProvider, [](auto, auto) {});
        EXPECT_TRUE(waitUntil(
            [this] { return !container.read(quickBooksConnectionProvider).isLoading(); }));
        return container.read(quickBooksConnectionProvider);
    }

    // Every progress the holder publishes, in order.
    void followProgress()
    {
        // Reports changes only, not the phase current at the time of the call. It therefore has to
        // come before the command, and a command that publishes nothing leaves the list empty.
        progressWatch = container.listen(quickBooksActionsProvider,
            [this](auto, const QuickBooksActionProgress &now) { phases.append(now.phase); });
    }

    // Starts reading `resource` and waits for its first load.
    state::Subscription readerOf(const QString &resource)
    {
        auto watch = container.listen(countingReader(resource), [](auto, auto) {});
        // Waits for exactly 1, so a test can ask for one reader per resource. Later counts are
        // compared with this first load.
        EXPECT_TRUE(waitUntil([&] { return loads.value(resource) == 1; }));
        return watch;
    }

    state::Subscription connectionWatch;
    state::Subscription progressWatch;
    QList<Phase> phases;
};

// --- The connection ---------------------------------------------------------------------------

struct LoadCase {
    const char *name;
    int status;
    QByteArray body;
    // What quickBooksActive() has to answer. With `failed` false as well, the status was read and
    // says there is no connection; with `failed` true, nothing is known of it.
    bool connected;
    bool failed;
};

class ConnectionLoad : public QuickBooksState, public testing::WithParamInterface<LoadCase> { };

TEST_P(ConnectionLoad, TellsNoConnectionFromAFailedStatus)
{
    const LoadCase &each = GetParam();
    // Sent as raw bytes, since one of the bodies is an HTML page that no JSON value could hold.
    answer("GET", u"/quickbooks/status"_s,
        ScriptedReply::bytes(each.status, each.body, "application/json"));
    const auto connection = loadedConnection();
    EXPECT_EQ(connection.hasError(), each.failed);
    // Asked for failed reads too: an unknown connection must not count as an active one.
    EXPECT_EQ(quickBooksActive(connection), each.connected);
    if (!each.failed)
        EXPECT_EQ(connection.value().has_value(), each.connected);
}

// The status code and the shape of the body decide, not the wording. A 404 means no connection,
// while a 500 whose message says "not connected" remains an error. A 200 is an error too when its
// body is not JSON or its data is not an object.
INSTANTIATE_TEST_SUITE_P(Replies, ConnectionLoad,
    testing::Values(
        LoadCase { "connected", 200,
            QByteArray::fromStdString(Json { { "data", kConnection } }.dump()), true, false },
        LoadCase { "none", 200, R"({"data":{"connected":false}})", false, false },
        LoadCase { "not_found", 404, R"({"error_code":"not_found"})", false, false },
        LoadCase {
            "server_error", 500, R"({"message":"QuickBooks is not connected"})", false, true },
        LoadCase { "unauthorized_elsewhere", 403, R"({"message":"Forbidden"})", false, true },
        // A reply that cannot be read says nothing of the connection.
        LoadCase { "page_instead_of_json", 200, "<html>Bad gateway</html>", false, true },
        LoadCase { "data_of_another_kind", 200, R"({"data":"connected"})", false, true }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(QuickBooksState, TheStandInsStatusIsNoConnection)
{
    ASSERT_TRUE(useBackend());
    ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
    const auto connection = loadedConnection();
    EXPECT_FALSE(connection.hasError());
    EXPECT_FALSE(connection.value().has_value());
}

// The stand-in reaches no QuickBooks company: each read fails, and shows so.
TEST_F(QuickBooksState, ReadsTheBackendRefusesAreErrorsNeverEmpty)
{
    ASSERT_TRUE(useBackend());
    ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
    const auto summary = container.listen(syncSummaryProvider, [](auto, auto) {});
    const auto codes = container.listen(taxCodesProvider, [](auto, auto) {});
    const auto categories = container.listen(taxCategoryMappingsProvider, [](auto, auto) {});
    EXPECT_TRUE(waitUntil([this] {
        return container.read(syncSummaryProvider).hasError()
            && container.read(taxCodesProvider).hasError()
            && container.read(taxCategoryMappingsProvider).hasError();
    }));
    // The error comes without a value, so a screen cannot take the refused read for an empty list
    // of codes.
    EXPECT_FALSE(container.read(taxCodesProvider).hasValue());
}

// --- The actions ------------------------------------------------------------------------------

TEST_F(QuickBooksState, ARunShowsItsProgressAndItsNoticeReloadsTheHistory)
{
    answer(
        "POST", u"/quickbooks/sync-all"_s, ScriptedReply::json(200, Json { { "success", true } }));
    // Both readers have loaded once before the run starts, so a count of 2 afterwards can only
    // come from a reload.
    const auto history = readerOf(backendresource::quickBooksSyncHistory);
    const auto summary = readerOf(backendresource::quickBooksSyncSummary);
    followProgress();
    const Json result = awaitTask(container.notifier(quickBooksActionsProvider)->syncAll());
    // A run whose reply holds no account still ran: an empty one, and the readers reload.
    EXPECT_EQ(result, Json::object());
    container.settle();
    EXPECT_EQ(phases, (QList<Phase> { Phase::Loading, Phase::Idle }));
    // The command's answer does not promise that the readers have finished loading again, hence
    // the wait.
    EXPECT_TRUE(waitUntil([] {
        return loads.value(backendresource::quickBooksSyncHistory) == 2
            && loads.value(backendresource::quickBooksSyncSummary) == 2;
    }));
}

TEST_F(QuickBooksState, AFailedCommandKeepsItsFailureAndReloadsNothing)
{
    ASSERT_TRUE(useBackend());
    ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
    const auto history = readerOf(backendresource::quickBooksSyncHistory);
    const auto connection = readerOf(backendresource::quickBooksConnection);
    followProgress();
    const auto actions = container.notifier(quickBooksActionsProvider);
    // The stand-in reaches no QuickBooks company: every run is refused.
    EXPECT_THROW(awaitTask(actions->syncAll()), http::Failure);
    container.settle();
    EXPECT_EQ(phases, (QList<Phase> { Phase::Loading, Phase::Failed }));
    const QuickBooksActionProgress failed = container.read(quickBooksActionsProvider);
    // Fatal on purpose: rethrowing an empty exception pointer in the next statement is undefined
    // behaviour.
    ASSERT_TRUE(failed.failure);
    EXPECT_THROW(std::rethrow_exception(failed.failure), http::Failure);
    // The second command is there for the connection reader, which must not reload after a refused
    // disconnect either.
    EXPECT_THROW(awaitTask(actions->disconnect()), http::Failure);
    // A count of 1 would also be found if a reload were merely waiting its turn, so queued work
    // runs before the counts are compared.
    testsupport::runQueuedWork();
    container.settle();
    EXPECT_EQ(loads.value(backendresource::quickBooksSyncHistory), 1);
    EXPECT_EQ(loads.value(backendresource::quickBooksConnection), 1);
}

TEST_F(QuickBooksState, APreviewShowsNoProgressEvenWhenItFails)
{
    answer("GET", u"/quickbooks/sync-preview"_s, ScriptedReply::json(500, Json::object()));
    followProgress();
    EXPECT_THROW(
        awaitTask(container.notifier(quickBooksActionsProvider)->syncPreview()), http::Failure);
    container.settle();
    EXPECT_TRUE(phases.isEmpty());
}

// A client pushed without an account of what was done: the reply is broken, not empty.
TEST_F(QuickBooksState, AClientSyncWithoutItsAccountFails)
{
    // The same reply that syncAll() accepts as an empty account is an error here. The exception
    // type is left open; only the failure matters.
    answer("POST", u"/clients/7/quickbooks/sync"_s,
        ScriptedReply::json(200, Json { { "success", true } }));
    EXPECT_ANY_THROW(awaitTask(container.notifier(quickBooksActionsProvider)->syncClient(u"7"_s)));
}

TEST_F(QuickBooksState, ACommandEndingAfterItsHolderWentStillAnswersItsCaller)
{
    // Holds the reply back until it is opened, which lets the test decide what happens between
    // request and answer.
    const auto gate = std::make_shared<testsupport::ReplyGate>();
    answer("POST", u"/quickbooks/sync-customers"_s,
        ScriptedReply::json(200, Json { { "data", { { "created", 3 }, { "failed", 1 } } } })
            .heldBy(gate));
    // A container of its own, which goes while the run is on its way.
    auto session = std::make_unique<state::Container>();
    // The request context is read from the fixture's container, which outlives this one.
    session->overrideWithValue(httpClientProvider,
        makeSharedClient(
            server.url(u"/api/v1"_s).toString(), container.read(requestContextProvider)));
    const auto actions = session->notifier(quickBooksActionsProvider);
    auto running = actions->syncCustomers();
    // The request has to reach the server before the container goes; otherwise the test would not
    // cover a command already on its way.
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_EQ(session->read(quickBooksActionsProvider).phase, Phase::Loading);
    // The order counts: the container goes first, the reply is released after. `actions` still
    // holds the notifier, which now reports that it is no longer mounted, and the task must
    // deliver the account all the same.
    session.reset();
    EXPECT_FALSE(actions->mounted());
    gate->open();
    EXPECT_EQ(awaitTask(std::move(running)), (Json { { "created", 3 }, { "failed", 1 } }));
}

// --- The log ----------------------------------------------------------------------------------

TEST(QuickBooksLog, MasksTheTokenAndKeepsBodiesAndCookiesOutOfReleaseBuilds)
{
    http::RequestOptions request;
    request.method = "GET";
    request.baseUrl = u"https://api.torvanel.test/api/v1"_s;
    request.path = u"/quickbooks/auth-url"_s;
    request.query = { { u"platform"_s, u"web"_s } };
    // Four values share the word SECRET and differ in their number: 1 in the authorization header,
    // 2 in the request cookie, 3 in the response body and 4 in the response cookie. A failed check
    // thus tells which of them got through.
    request.headers.set("Authorization", "Bearer tok-SECRET-1");
    request.headers.set("Cookie", "session=ck-SECRET-2");
    http::Response response;
    response.statusCode = 502;
    response.data = Json { { "message", "Upstream gateway SECRET-3 timed out" } };
    response.headers.set("Set-Cookie", "session=ck-SECRET-4");
    const http::Failure failure(
        http::FailureKind::BadResponse, u"Bad gateway"_s, request, response);

    const QString full = quickBooksFailureDetails(failure, QuickBooksLogDetail::Full).join(u'\n');
    EXPECT_FALSE(full.contains(u"tok-SECRET-1"_s)) << full.toStdString();
    EXPECT_TRUE(full.contains(u"Authorization: Bearer ***"_s)) << full.toStdString();
    EXPECT_TRUE(full.contains(u"Response status: 502"_s));
    EXPECT_TRUE(full.contains(u"Upstream gateway SECRET-3"_s)) << "a debug build keeps the body";

    const QString release
        = quickBooksFailureDetails(failure, QuickBooksLogDetail::Release).join(u'\n');
    // Looking for the shared word covers both headers, the body and the response cookie in one
    // check.
    EXPECT_FALSE(release.contains(u"SECRET"_s)) << release.toStdString();
    EXPECT_TRUE(
        release.contains(u"Request URL: https://api.torvanel.test/api/v1/quickbooks/auth-url"_s))
        << release.toStdString();
    EXPECT_TRUE(release.contains(u"Response status: 502"_s));
}

TEST(QuickBooksLog, ARequestThatGotNoAnswerSaysSo)
{
    http::RequestOptions request;
    request.method = "POST";
    request.path = u"/quickbooks/sync-all"_s;
    // Built without a response, as when a connection times out. Status and body are then written
    // as null rather than left out, and the request's own lines remain.
    const http::Failure failure(http::FailureKind::ConnectionTimeout, u"timed out"_s, request);
    const QStringList lines = quickBooksFailureDetails(failure, QuickBooksLogDetail::Release);
    EXPECT_TRUE(lines.contains(u"Response status: null"_s)) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.contains(u"Response body: null"_s));
    EXPECT_TRUE(lines.contains(u"Request method: POST"_s));
}

} // namespace quickbooksstatetest
