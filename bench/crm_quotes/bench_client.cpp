/*
 * Wires an API client over a private state container, so a benchmark touches no stored preferences
 * or credentials of the user. The preferences and credential backends go in first, then the
 * optional token, and the request context and client are taken last.
 */
#include "bench_client.h"

#include "core/network/api_client.h"
#include "core/network/token_invalidation_manager.h"
#include "core/providers/http_client_provider.h"
#include "core/providers/shared_state_providers.h"
#include "core/storage/preferences_source.h"
#include "core/storage/secure_storage_service.h"

#include "secure_storage/memory_backend.h"
#include "secure_storage/secure_storage.h"

BenchClient::BenchClient(const QString &baseUrl, const QString &token)
    : _preferences(_folder.filePath(QStringLiteral("prefs.ini")))
{
    // The callback captures this object and returns its member by reference, so the object must
    // stay at the same address while the container can call it.
    _container.overrideWithValue(preferencesSourceProvider,
        std::make_shared<PreferencesSource>(
            [this]() -> prefs::Preferences & { return _preferences; }));
    const auto credentials = _container.read(secureStorageServiceProvider);
    credentials->attach(std::make_shared<securestorage::SecureStorage>(
        std::make_shared<securestorage::MemoryBackend>()));
    if (!token.isEmpty())
        _container.read(tokenInvalidationManagerProvider)->setToken(token, std::nullopt);
    _context = _container.read(requestContextProvider);
    _api = std::make_shared<ApiClient>(makeSharedClient(baseUrl, _context), _context);
}
