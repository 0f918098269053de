#pragma once

#include "plugins/plugin.h"

#include <memory>

namespace securestorage {
class Backend;
class SecureStorage;
} // namespace securestorage

namespace plugins {

/// The credential store: the system's where a credential service answers, otherwise a file only
/// this user can read (decided at the first use).
class SecureStoragePlugin final : public Plugin {
    Q_OBJECT

public:
    /// This machine's store under `service`; without one, `fallbackFile` (empty: memory).
    SecureStoragePlugin(
        const QString &service, const QString &fallbackFile, QObject *parent = nullptr);
    /// A store of the caller's (tests).
    explicit SecureStoragePlugin(
        std::shared_ptr<securestorage::Backend> backend, QObject *parent = nullptr);
    ~SecureStoragePlugin() override;

    [[nodiscard]] securestorage::SecureStorage &storage() { return *_storage; }

private:
    std::unique_ptr<securestorage::SecureStorage> _storage;
};

} // namespace plugins
