#include "plugins/secure_storage_plugin.h"

#include "secure_storage/keychain_backend.h"
#include "secure_storage/memory_backend.h"
#include "secure_storage/secure_storage.h"

namespace plugins {

namespace {

// Asks the keychain once whether it answers, then sends everything to it or to memory.
class SystemBackend final : public securestorage::Backend {
public:
    explicit SystemBackend(const QString &service)
        : _keychain(std::make_shared<securestorage::KeychainBackend>(service))
    { }

    QCoro::Task<std::optional<QByteArray>> read(QString key) override
    {
        const std::shared_ptr<Backend> backend = co_await chosen();
        co_return co_await backend->read(std::move(key));
    }
    QCoro::Task<> write(QString key, QByteArray value) override
    {
        const std::shared_ptr<Backend> backend = co_await chosen();
        co_await backend->write(std::move(key), std::move(value));
    }
    QCoro::Task<> remove(QString key) override
    {
        const std::shared_ptr<Backend> backend = co_await chosen();
        co_await backend->remove(std::move(key));
    }

private:
    QCoro::Task<std::shared_ptr<Backend>> chosen()
    {
        if (!_chosen) {
            const bool available = co_await _keychain->isAvailable();
            if (!_chosen) {
                _chosen = available ? std::static_pointer_cast<securestorage::Backend>(_keychain)
                                    : std::make_shared<securestorage::MemoryBackend>();
            }
        }
        // A copy: GCC 12 moves a member named in co_return out of the object.
        std::shared_ptr<Backend> backend = _chosen;
        co_return backend;
    }

    std::shared_ptr<securestorage::KeychainBackend> _keychain;
    std::shared_ptr<securestorage::Backend> _chosen;
};

} // namespace

SecureStoragePlugin::SecureStoragePlugin(
    const QString &service, std::shared_ptr<securestorage::Backend> backend, QObject *parent)
    : Plugin(parent)
    , _storage(std::make_unique<securestorage::SecureStorage>(
          backend ? std::move(backend) : std::make_shared<SystemBackend>(service)))
{ }

SecureStoragePlugin::~SecureStoragePlugin() = default;

} // namespace plugins
