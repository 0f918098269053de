#include "core/storage/secure_storage_service.h"

#include "core/utils/debug_log.h"

#include "secure_storage/backend.h"
#include "secure_storage/memory_backend.h"
#include "secure_storage/secure_storage.h"

using namespace Qt::StringLiterals;

namespace {

QString writeLine(const QString &key, const QString &what)
{
    return u"SecureStorage.write("_s + key + u"): "_s + what;
}

} // namespace

bool isKeychainError(const QString &text)
{
    return text.contains(u"-34018"_s) || text.contains(u"-25308"_s) || text.contains(u"-25300"_s);
}

SecureStorageService::SecureStorageService()
    : _storage(std::make_shared<securestorage::SecureStorage>(
        std::make_shared<securestorage::MemoryBackend>()))
{ }

void SecureStorageService::attach(std::shared_ptr<securestorage::SecureStorage> storage)
{
    _storage = std::move(storage);
    _memoryStorage.clear();
    _memoryOnly = false;
}

QCoro::Task<std::optional<QString>> SecureStorageService::read(QString key)
{
    if (!_memoryOnly) {
        const std::shared_ptr<securestorage::SecureStorage> storage = _storage;
        std::optional<QString> value;
        bool fellBack = false;
        try {
            value = co_await storage->read(key);
        } catch (const securestorage::StorageError &error) {
            if (!isKeychainError(QString::fromStdString(error.what())))
                co_return std::nullopt;
            _memoryOnly = true;
            fellBack = true;
        }
        if (!fellBack) {
            if (value)
                _memoryStorage.insert(key, *value);
            co_return value;
        }
    }
    std::optional<QString> remembered;
    if (const auto found = _memoryStorage.constFind(key); found != _memoryStorage.cend())
        remembered = *found;
    co_return remembered;
}

QCoro::Task<> SecureStorageService::write(QString key, QString value)
{
    debugLog(writeLine(key, u"saving token..."_s));
    _memoryStorage.insert(key, value);
    if (_memoryOnly) {
        debugLog(writeLine(key, u"using memory fallback only"_s));
        co_return;
    }
    const std::shared_ptr<securestorage::SecureStorage> storage = _storage;
    try {
        co_await storage->write(key, value);
    } catch (const securestorage::StorageError &error) {
        if (!isKeychainError(QString::fromStdString(error.what())))
            throw;
        _memoryOnly = true;
        co_return;
    }
    debugLog(writeLine(key, u"saved to Keychain"_s));
}

QCoro::Task<> SecureStorageService::deleteKey(QString key)
{
    _memoryStorage.remove(key);
    if (_memoryOnly)
        co_return;
    const std::shared_ptr<securestorage::SecureStorage> storage = _storage;
    try {
        co_await storage->remove(key);
    } catch (const securestorage::StorageError &error) {
        if (isKeychainError(QString::fromStdString(error.what())))
            _memoryOnly = true;
    }
}
