#pragma once

#include "state/state.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

/// The access requests' state: they keep none, a failure reaches the caller.
struct AccessRequestIdle {
    bool operator==(const AccessRequestIdle &) const = default;
};

/// Asks the company's administrators for a right the user lacks.
class AccessRequestHolder final : public state::Notifier<AccessRequestIdle> {
public:
    AccessRequestIdle build() override { return {}; }

    /// The backend's own words for the request sent, when it has any; throws its failure.
    QCoro::Task<std::optional<QString>> requestAccess(std::optional<QString> permission);
};

/// Kept from its first use: a request still on its way when its wall closes is still sent.
inline const auto accessRequestProvider
    = state::notifierProvider<AccessRequestHolder>(state::Lifetime::KeepAlive);
