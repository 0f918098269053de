#pragma once

#include "secure_storage/backend.h"

#include <functional>
#include <memory>

namespace securestorage {

/// The system's credential store where one answers; otherwise a file that only this user can
/// read (memory when no file is named). Chosen at the first use, and the fallback is told once
/// in the log.
class SystemBackend final : public Backend {
public:
    /// Whether the system's store answers on this machine.
    using Probe = std::function<QCoro::Task<bool>()>;

    SystemBackend(std::shared_ptr<Backend> keychain, Probe keychainAnswers, QString fallbackFile);

    QCoro::Task<std::optional<QByteArray>> read(QString key) override;
    QCoro::Task<> write(QString key, QByteArray value) override;
    QCoro::Task<> remove(QString key) override;

private:
    QCoro::Task<std::shared_ptr<Backend>> chosen();
    [[nodiscard]] std::shared_ptr<Backend> fallback() const;

    std::shared_ptr<Backend> _keychain;
    Probe _keychainAnswers;
    QString _fallbackFile;
    std::shared_ptr<Backend> _chosen;
};

} // namespace securestorage
