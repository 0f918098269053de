#pragma once

#include <QHash>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace securestorage {
class SecureStorage;
}

/// The session's secrets in the system's credential store, mirrored in memory. After the store
/// reports a keychain failure it serves from memory alone for the rest of the run.
class SecureStorageService {
public:
    /// Keeps its values in memory until a store is attached.
    SecureStorageService();

    /// Start-up attaches the platform's store; attaching again starts afresh.
    void attach(std::shared_ptr<securestorage::SecureStorage> storage);

    QCoro::Task<std::optional<QString>> read(QString key);
    /// The only operation that fails: a store failure other than a keychain failure.
    QCoro::Task<> write(QString key, QString value);
    QCoro::Task<> deleteKey(QString key);

    [[nodiscard]] bool usesMemoryFallback() const { return _memoryOnly; }

private:
    std::shared_ptr<securestorage::SecureStorage> _storage;
    QHash<QString, QString> _memoryStorage;
    bool _memoryOnly = false;
};

/// Whether a credential-store failure's text names one of the keychain codes that switch the
/// service to memory.
[[nodiscard]] bool isKeychainError(const QString &text);
