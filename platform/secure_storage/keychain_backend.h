#pragma once

#include "secure_storage/backend.h"

class QProcessEnvironment;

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

/// Whether a session message bus can be reached from a process with `environment`: its address
/// is given, the user's bus socket is in the runtime folder, or an X display can start one. On
/// Linux every credential service (Secret Service, GNOME Keyring, KWallet) answers over that bus,
/// so where none can be reached the keychain is known not to answer without asking it.
[[nodiscard]] bool sessionBusReachable(const QProcessEnvironment &environment);

} // namespace securestorage
