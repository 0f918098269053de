#include "secure_storage/memory_backend.h"

using namespace Qt::StringLiterals;

namespace securestorage {

void MemoryBackend::throwIfFailing() const
{
    if (!_failure.isEmpty())
        throw StorageError(_failure);
}

QCoro::Task<std::optional<QByteArray>> MemoryBackend::read(QString key)
{
    throwIfFailing();
    const auto entry = _entries.constFind(key);
    if (entry == _entries.cend())
        co_return std::nullopt;
    const QByteArray value = *entry; // a copy: the entry must stay
    co_return value;
}

QCoro::Task<> MemoryBackend::write(QString key, QByteArray value)
{
    throwIfFailing();
    // Refuses what the strictest real store refuses, so a fault shows here first.
    if (value.size() > kMaxEntryBytes)
        throw StorageError(u"entry larger than the credential store accepts"_s);
    _entries.insert(key, value);
    co_return;
}

QCoro::Task<> MemoryBackend::remove(QString key)
{
    throwIfFailing();
    _entries.remove(key);
    co_return;
}

} // namespace securestorage
