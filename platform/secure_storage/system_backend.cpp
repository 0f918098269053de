/*
 * Passes each storage operation to one backend, picked when an operation first needs it: the
 * keychain if the probe says it answers, else a file or memory. Read, write and remove await
 * chosen() before they touch a backend, and the pick is then kept for the object's life, so later
 * reads look where earlier writes went.
 */
#include "secure_storage/system_backend.h"

#include "secure_storage/file_backend.h"
#include "secure_storage/memory_backend.h"

#include <QLoggingCategory>

namespace securestorage {

namespace {
Q_LOGGING_CATEGORY(lcSecureStorage, "torvanel.securestorage")
} // namespace

SystemBackend::SystemBackend(
    std::shared_ptr<Backend> keychain, Probe keychainAnswers, QString fallbackFile)
    : _keychain(std::move(keychain))
    , _keychainAnswers(std::move(keychainAnswers))
    , _fallbackFile(std::move(fallbackFile))
{ }

QCoro::Task<std::optional<QByteArray>> SystemBackend::read(QString key)
{
    // The local shared_ptr keeps the backend alive while its operation is suspended.
    const std::shared_ptr<Backend> backend = co_await chosen();
    co_return co_await backend->read(std::move(key));
}

QCoro::Task<> SystemBackend::write(QString key, QByteArray value)
{
    const std::shared_ptr<Backend> backend = co_await chosen();
    co_await backend->write(std::move(key), std::move(value));
}

QCoro::Task<> SystemBackend::remove(QString key)
{
    const std::shared_ptr<Backend> backend = co_await chosen();
    co_await backend->remove(std::move(key));
}

QCoro::Task<std::shared_ptr<Backend>> SystemBackend::chosen()
{
    if (!_chosen) {
        // If the probe throws, nothing is chosen and the next operation probes again.
        const bool available = co_await _keychainAnswers();
        // Another operation may have chosen while this one waited for the probe.
        if (!_chosen)
            _chosen = available ? _keychain : fallback();
    }
    // A copy: GCC 12 moves a member named in co_return out of the object.
    std::shared_ptr<Backend> backend = _chosen;
    co_return backend;
}

// Called only while nothing is chosen: each MemoryBackend made here starts empty, so a second one
// would hide the entries of the first.
std::shared_ptr<Backend> SystemBackend::fallback() const
{
    if (_fallbackFile.isEmpty()) {
        qCInfo(lcSecureStorage) << "the system keyring is unavailable; credentials are kept in "
                                   "memory for this run only";
        return std::make_shared<MemoryBackend>();
    }
    qCInfo(lcSecureStorage).noquote()
        << "the system keyring is unavailable; credentials are kept in" << _fallbackFile
        << "readable by this user only";
    return std::make_shared<FileBackend>(_fallbackFile);
}

} // namespace securestorage
