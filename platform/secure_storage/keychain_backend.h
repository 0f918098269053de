#pragma once

#include "secure_storage/backend.h"

namespace securestorage {

/// The operating system's credential store through QtKeychain, under one service name.
class KeychainBackend final : public Backend {
public:
    explicit KeychainBackend(QString service);

    QCoro::Task<std::optional<QByteArray>> read(QString key) override;
    QCoro::Task<> write(QString key, QByteArray value) override;
    QCoro::Task<> remove(QString key) override;

    /// True when a credential service answers on this machine (a read of an absent entry
    /// succeeds); the host falls back to memory otherwise.
    QCoro::Task<bool> isAvailable();

private:
    QString _service;
};

} // namespace securestorage
