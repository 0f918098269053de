#pragma once

#include "core/network/api_client.h"
#include "core/network/api_mutation_events.h"
#include "core/network/app_state_tracker.h"
#include "core/network/dio_provider.h"
#include "core/network/locale_header_cache.h"
#include "core/network/maintenance_mode_manager.h"
#include "core/network/position_header_cache.h"
#include "core/network/timezone_header_cache.h"
#include "core/network/token_invalidation_manager.h"
#include "core/network/unexpected_error_manager.h"
#include "core/services/facility_scope_cache.h"
#include "core/services/preferences_source.h"
#include "core/services/screen_tracker.h"
#include "core/services/secure_storage_service.h"

#include "support/scripted_server.h"
#include "support/temporary_data_folder.h"
#include "support/wait.h"

#include "http/client.h"
#include "http/failure.h"
#include "prefs/preferences.h"
#include "secure_storage/memory_backend.h"
#include "secure_storage/secure_storage.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace nettest {

/// Every process-wide holder the shared client reads, back at its start state.
inline void resetNetworkState()
{
    TokenInvalidationManager::reset();
    LocaleHeaderCache::reset();
    TimezoneHeaderCache::reset();
    ScreenTracker::instance().reset();
    FacilityScopeCache::reset();
    PositionHeaderCache::setPosition(std::nullopt);
    AppStateTracker::instance().markForeground();
    UnexpectedErrorManager::reset();
    MaintenanceModeManager::reset();
    // Change notices still on their way from an earlier test would reach this one's listeners.
    QCoreApplication::removePostedEvents(&ApiMutationEvents::instance(), QEvent::MetaCall);
}

/// A preferences store of its own for one test, in place of the user's.
class ScratchPreferences {
public:
    ScratchPreferences()
    {
        PreferencesSource::setOpener([this]() -> prefs::Preferences & { return _store; });
    }
    ~ScratchPreferences() { PreferencesSource::setOpener({}); }

private:
    testsupport::TemporaryDataFolder _folder;
    prefs::Preferences _store { _folder.filePath(QStringLiteral("prefs.ini")) };
};

/// The shared client against a scripted server, over a fresh in-memory credential store.
class SharedClientTest : public testing::Test {
protected:
    SharedClientTest()
    {
        resetNetworkState();
        SecureStorageService::instance().attach(
            std::make_shared<securestorage::SecureStorage>(backend));
        client = makeSharedClient(
            server.url(QStringLiteral("/api/v1")).toString(), SecureStorageService::instance());
    }

    ~SharedClientTest() override { resetNetworkState(); }

    /// Sends `request` and gives its status, or the failure's status when it failed.
    int send(http::RequestOptions request)
    {
        try {
            return testsupport::awaitTask(client->request(std::move(request))).statusCode;
        } catch (const http::Failure &failure) {
            return failure.response() ? failure.response()->statusCode : -1;
        }
    }

    ScratchPreferences preferences;
    testsupport::ScriptedServer server;
    std::shared_ptr<securestorage::MemoryBackend> backend
        = std::make_shared<securestorage::MemoryBackend>();
    std::shared_ptr<http::Client> client;
};

} // namespace nettest
