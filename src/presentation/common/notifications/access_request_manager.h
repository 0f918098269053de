#pragma once

#include "state/state.h"

#include <QString>

#include <optional>

/// Access requests hold no data of their own.
struct AccessRequestsIdle {
    bool operator==(const AccessRequestsIdle &) const = default;
};

/// Asks the administrators for a permission and decides on what members asked for. Each answers
/// the backend's message when it sends one and throws `AppException` when refused; a decision's
/// change notice loads the notifications again.
class AccessRequestManager final : public state::Notifier<AccessRequestsIdle> {
public:
    AccessRequestsIdle build() override { return {}; }

    QCoro::Task<std::optional<QString>> request(std::optional<QString> permissionKey);
    QCoro::Task<std::optional<QString>> decide(QString accessRequestId, bool approve);
};

/// Kept from its first use: a decision still on its way when its notification goes finishes.
inline const auto accessRequestManagerProvider
    = state::notifierProvider<AccessRequestManager>(state::Lifetime::KeepAlive);
