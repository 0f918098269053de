/*
 * Builds the credential store from either a ready backend or a service name and fallback file, the
 * second form delegating to the first.
 */
#include "plugins/secure_storage_plugin.h"

#include "secure_storage/keychain_backend.h"
#include "secure_storage/secure_storage.h"
#include "secure_storage/system_backend.h"

namespace plugins {

namespace {

std::shared_ptr<securestorage::Backend> systemBackend(
    const QString &service, const QString &fallbackFile)
{
    auto keychain = std::make_shared<securestorage::KeychainBackend>(service);
    // The lambda shares ownership of the keychain, so the check stays valid for as long as a copy
    // of it is kept.
    auto answers = [keychain]() { return keychain->isAvailable(); };
    return std::make_shared<securestorage::SystemBackend>(keychain, answers, fallbackFile);
}

} // namespace

SecureStoragePlugin::SecureStoragePlugin(
    const QString &service, const QString &fallbackFile, QObject *parent)
    : SecureStoragePlugin(systemBackend(service, fallbackFile), parent)
{ }

SecureStoragePlugin::SecureStoragePlugin(
    std::shared_ptr<securestorage::Backend> backend, QObject *parent)
    : Plugin(parent)
    , _storage(std::make_unique<securestorage::SecureStorage>(std::move(backend)))
{ }

// Defined here because unique_ptr needs the complete SecureStorage type, which the header only
// declares.
SecureStoragePlugin::~SecureStoragePlugin() = default;

} // namespace plugins
