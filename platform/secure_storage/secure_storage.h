#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace securestorage {

class Backend;

/// Texts kept in a credential store. Each value is split into entries of at most 2,048 bytes
/// on every platform, so tests with the memory backend take the product's path. Failures
/// throw `StorageError` with the store's text; what to do with them is the caller's choice.
class SecureStorage {
public:
    explicit SecureStorage(std::shared_ptr<Backend> backend);

    QCoro::Task<std::optional<QString>> read(QString key);
    QCoro::Task<> write(QString key, QString value);
    /// Deleting an absent key succeeds.
    QCoro::Task<> remove(QString key);

private:
    std::shared_ptr<Backend> _backend;
};

} // namespace securestorage
