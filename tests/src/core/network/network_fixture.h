#pragma once

#include "core/network/api_client.h"
#include "core/network/api_mutation_events.h"
#include "core/network/app_state_tracker.h"
#include "core/network/facility_scope_cache.h"
#include "core/network/locale_header_cache.h"
#include "core/network/maintenance_mode_manager.h"
#include "core/network/position_header_cache.h"
#include "core/network/screen_tracker.h"
#include "core/network/timezone_header_cache.h"
#include "core/network/token_invalidation_manager.h"
#include "core/network/unexpected_error_manager.h"
#include "core/providers/http_client_provider.h"
#include "core/providers/shared_state_providers.h"
#include "core/storage/preferences_source.h"
#include "core/storage/secure_storage_service.h"
#include "core/utils/time/app_clock.h"

#include "../providers/scratch_container.h"

#include "support/scripted_server.h"
#include "support/wait.h"

#include "http/client.h"
#include "http/failure.h"
#include "secure_storage/memory_backend.h"
#include "secure_storage/secure_storage.h"
#include "state/container.h"

#include <gtest/gtest.h>

#include <memory>

namespace nettest {

/// A clock that stands still until the test moves it. Listed as a base before
/// `SharedClientTest`, it exists by the time the fixture's container is given it.
struct StillClock {
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
};

/// The shared client against a scripted server, over a container of the test's own: its
/// credentials in memory, its preferences in a scratch folder, its time from `clock`.
class SharedClientTest : public testing::Test {
protected:
    explicit SharedClientTest(
        std::shared_ptr<const AppClock> clock = std::make_shared<const AppClock>())
    {
        container.overrideWithValue(appClockProvider, std::move(clock));
        container.overrideWithValue(preferencesSourceProvider, preferences.source());
        container.read(secureStorageServiceProvider)
            ->attach(std::make_shared<securestorage::SecureStorage>(backend));
        context = container.read(requestContextProvider);
        client = makeSharedClient(server.url(QStringLiteral("/api/v1")).toString(), context);
    }

    /// Sends `request` and gives its status, or the failure's status when it failed.
    int send(http::RequestOptions request)
    {
        try {
            return testsupport::awaitTask(client->request(std::move(request))).statusCode;
        } catch (const http::Failure &failure) {
            return failure.response() ? failure.response()->statusCode : -1;
        }
    }

    providertest::ScratchPreferences preferences;
    testsupport::ScriptedServer server;
    std::shared_ptr<securestorage::MemoryBackend> backend
        = std::make_shared<securestorage::MemoryBackend>();
    state::Container container;
    RequestContext context;
    std::shared_ptr<http::Client> client;
};

} // namespace nettest
