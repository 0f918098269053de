/*
 * Runs the provider of connected assistants against a scripted HTTP server and checks which state
 * each reply leads to. The fixture puts in-memory secure storage and a client aimed at that server
 * into a scratch container; the test then scripts one reply, listens to the provider and waits for
 * it to leave loading. A well-formed list becomes a set of names, and the other replies end in the
 * error state.
 */
#include "presentation/common/ai/ai_connections_provider.h"

#include "core/errors/failure_log.h"
#include "core/providers/http_client_provider.h"
#include "core/providers/shared_state_providers.h"
#include "core/storage/secure_storage_service.h"

#include "../../../core/providers/scratch_container.h"

#include "support/scripted_server.h"
#include "support/wait.h"

#include "secure_storage/memory_backend.h"
#include "secure_storage/secure_storage.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace aiconnectionsprovidertest {

using Json = nlohmann::ordered_json;
using testsupport::ScriptedReply;

ScriptedReply withData(Json data)
{
    return ScriptedReply::json(200, Json { { "success", true }, { "data", std::move(data) } });
}

struct ConnectionsCase {
    const char *name;
    ScriptedReply reply;
    std::optional<QSet<QString>> connected; // none: the error state
};

class AiConnections : public testing::TestWithParam<ConnectionsCase>,
                      protected providertest::ScratchContainer {
protected:
    AiConnections()
    {
        container.read(secureStorageServiceProvider)
            ->attach(std::make_shared<securestorage::SecureStorage>(
                std::make_shared<securestorage::MemoryBackend>()));
        // Members are built before the constructor body runs, so `server` can already give its
        // address here. The override has to come before the test first listens, since the provider
        // is meant to pick up this client.
        container.overrideWithValue(httpClientProvider,
            makeSharedClient(
                server.url(u"/api/v1"_s).toString(), container.read(requestContextProvider)));
    }

    testsupport::ScriptedServer server;
};

TEST_P(AiConnections, AreTheListedAssistantsOrTheErrorState)
{
    const ConnectionsCase &c = GetParam();
    // Scripted before the provider is listened to, so that the reply is ready for its first
    // request.
    server.script("GET", u"/api/v1/ai-connections"_s, c.reply);
    // The callback does nothing: `kept` holds the subscription for the length of the test, and the
    // state is read through the lambda below.
    const auto kept = container.listen(aiConnectionsProvider, [](const auto &, const auto &) {});
    const auto connections = [&] { return container.read(aiConnectionsProvider); };
    ASSERT_TRUE(testsupport::waitUntil([&] { return !connections().isLoading(); }));

    // Fatal, so that the value is not read from a state that unexpectedly failed.
    ASSERT_EQ(connections().hasError(), !c.connected.has_value())
        << describeFailure(connections().error()).toStdString();
    if (c.connected)
        EXPECT_EQ(connections().value(), *c.connected);
}

// An empty list is data but a missing one is an error: "none" expects an empty set, "noList" the
// error state. One bad entry spoils the whole reply, so ["Claude", 7] fails rather than giving
// "Claude" alone.
INSTANTIATE_TEST_SUITE_P(Replies, AiConnections,
    testing::Values(ConnectionsCase { "both",
                        withData(Json { { "assistants", Json::array({ "Claude", "ChatGPT" }) } }),
                        QSet<QString> { u"Claude"_s, u"ChatGPT"_s } },
        ConnectionsCase {
            "none", withData(Json { { "assistants", Json::array() } }), QSet<QString> {} },
        ConnectionsCase { "noList", withData(Json::object()), std::nullopt },
        ConnectionsCase {
            "noData", ScriptedReply::json(200, Json { { "success", true } }), std::nullopt },
        ConnectionsCase {
            "listIsText", withData(Json { { "assistants", "Claude" } }), std::nullopt },
        ConnectionsCase { "nameIsNoText",
            withData(Json { { "assistants", Json::array({ "Claude", 7 }) } }), std::nullopt },
        ConnectionsCase { "serverError",
            ScriptedReply::json(500, Json { { "success", false }, { "message", "No" } }),
            std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace aiconnectionsprovidertest
