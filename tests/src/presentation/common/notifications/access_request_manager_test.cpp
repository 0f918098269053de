/*
 * Sends access requests and decisions through the manager to a scripted backend, and checks the
 * returned message or the AppException, the posted JSON and how often the notification list is
 * fetched again. The fixture signs a user in and completes a first load of the list. Each case
 * then notes the number of GET requests, runs its one call and compares the count once things have
 * settled.
 */
#include "presentation/common/notifications/access_request_manager.h"

#include "core/errors/app_exception.h"
#include "core/providers/http_client_provider.h"
#include "presentation/common/notifications/notifications_provider.h"
#include "presentation/common/session/signed_in_user_provider.h"

#include "../../../core/network/network_fixture.h"

#include "support/case_call.h"

using namespace Qt::StringLiterals;
using testsupport::ScriptedReply;
using Json = nlohmann::ordered_json;

namespace accessrequestmanagertest {

using Answer = std::optional<QString>;

// A signed-in user whose notification list is shown, against a scripted backend.
class AccessRequests : public nettest::StillClock, public nettest::SharedClientTest {
protected:
    // The order matters: overrides and the scripted list come before listen, which sets off the
    // first load. Waiting for that load to end keeps its GET out of the counts the tests compare.
    AccessRequests()
        : nettest::SharedClientTest(clock)
    {
        container.overrideWithValue(httpClientProvider, client);
        container.overrideWith(
            signedInUserIdProvider, [](state::Ref &) { return std::optional<QString>(u"u1"_s); });
        server.script("GET", u"/api/v1/notifications"_s,
            ScriptedReply::json(200, { { "data", Json::array() } }));
        keep = container.listen(notificationsProvider, [](const auto &, const auto &) {});
        EXPECT_TRUE(testsupport::waitUntil(
            [&] { return !container.read(notificationsProvider).isLoading(); }));
    }

    // Counts GET requests of any path, so a further read added to the fixture or the manager would
    // change the result.
    int listFetches() const
    {
        return int(std::count_if(server.requests().cbegin(), server.requests().cend(),
            [](const auto &request) { return request.method == "GET"; }));
    }

    // Finds the first POST to the path, or gives null if none was sent, so the caller has to check
    // before reading the body.
    const testsupport::RecordedRequest *sent(const QString &path) const
    {
        for (const auto &request : server.requests()) {
            if (request.method == "POST" && request.path == path)
                return &request;
        }
        return nullptr;
    }

    // Holds the listener on the list for the whole test, as an open page would.
    state::Subscription keep;
};

// Every request and decision gives the backend's message, or throws when refused. A write's
// change notice loads the notifications again, once; a refused decision, which announces
// nothing, loads them too, since the request may have been decided elsewhere.
struct SendCase {
    const char *name;
    QString path;
    int status;
    testsupport::CaseCall<QCoro::Task<Answer>(AccessRequestManager &)> run;
    Json body;
    bool refused;
    // Number of GET requests expected on top of those made before the call.
    int listLoads;
};

class Send : public AccessRequests, public testing::WithParamInterface<SendCase> { };

TEST_P(Send, GivesTheMessageOrThrowsAndLoadsTheListAtMostOnce)
{
    const SendCase &c = GetParam();
    server.script("POST", c.path, ScriptedReply::json(c.status, { { "message", "Noted" } }));
    const int fetchesBefore = listFetches();
    // Past the client's short memory of the first read.
    clock->advance(1000);
    const auto manager = container.notifier(accessRequestManagerProvider);

    Answer answer;
    bool threw = false;
    // A refusal arrives as an AppException out of awaitTask. Any other exception type is not
    // caught here and fails the test.
    try {
        answer = testsupport::awaitTask(c.run(*manager));
    } catch (const AppException &) {
        threw = true;
    }

    EXPECT_EQ(threw, c.refused);
    if (!c.refused) {
        EXPECT_EQ(answer, Answer(u"Noted"_s));
    }
    const auto *request = sent(c.path);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->json(), c.body);
    // The wait ends as soon as the expected number is reached, so it cannot notice one load too
    // many; the count after settling does. With no load expected there is nothing to wait for, and
    // that last count is the whole check.
    if (c.listLoads > 0) {
        EXPECT_TRUE(
            testsupport::waitUntil([&] { return listFetches() == fetchesBefore + c.listLoads; }));
    }
    container.settle();
    EXPECT_EQ(listFetches(), fetchesBefore + c.listLoads);
}

// The two refusals differ on purpose: a request refused with 500 leaves the list alone, while a
// decision refused with 409 fetches it once more.
INSTANTIATE_TEST_SUITE_P(Writes, Send,
    testing::Values(SendCase { "request", u"/api/v1/access-requests"_s, 200,
                        [](AccessRequestManager &m) { return m.request(u"invoices.view"_s); },
                        { { "permission", "invoices.view" } }, false, 1 },
        SendCase { "requestRefused", u"/api/v1/access-requests"_s, 500,
            [](AccessRequestManager &m) { return m.request(u"invoices.view"_s); },
            { { "permission", "invoices.view" } }, true, 0 },
        SendCase { "approve", u"/api/v1/access-requests/12/decide"_s, 200,
            [](AccessRequestManager &m) { return m.decide(u"12"_s, true); },
            { { "approve", true } }, false, 1 },
        SendCase { "rejectRefused", u"/api/v1/access-requests/12/decide"_s, 409,
            [](AccessRequestManager &m) { return m.decide(u"12"_s, false); },
            { { "approve", false } }, true, 1 }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace accessrequestmanagertest
