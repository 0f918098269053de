#pragma once

#include "plugins/plugin.h"

#include <memory>

namespace securestorage {
class Backend;
class SecureStorage;
} // namespace securestorage

namespace plugins {

/// The credential store: the system's where a credential service answers, memory otherwise
/// (decided at the first use).
class SecureStoragePlugin final : public Plugin {
    Q_OBJECT

public:
    /// `backend` replaces the system's choice (tests); null: this machine's.
    explicit SecureStoragePlugin(const QString &service,
        std::shared_ptr<securestorage::Backend> backend = nullptr, QObject *parent = nullptr);
    ~SecureStoragePlugin() override;

    [[nodiscard]] securestorage::SecureStorage &storage() { return *_storage; }

private:
    std::unique_ptr<securestorage::SecureStorage> _storage;
};

} // namespace plugins
