#pragma once

#include "state/state.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

/// The facility that scopes what the whole application shows, or none for all of them; mirrors
/// the facility scope cache, which every request reads.
class ActiveFacilityIdNotifier final
    : public state::Notifier<std::optional<QString>>,
      public std::enable_shared_from_this<ActiveFacilityIdNotifier> {
public:
    std::optional<QString> build() override;
    /// Stores the facility (an empty id counts as none) and makes every facility-scoped list
    /// fetch again, even when it was already the active one.
    QCoro::Task<> setActiveFacility(std::optional<QString> facilityId);
};

/// Makes every facility-scoped state holder fetch again when next watched.
void invalidateFacilityScopedProviders(state::Container &container);
