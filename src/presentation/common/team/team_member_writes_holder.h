#pragma once

#include "state/state.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <qcoro/qcorotask.h>

/// The team member writes keep nothing: their state is always this.
struct TeamMemberWritesIdle {
    bool operator==(const TeamMemberWritesIdle &) const = default;
};

/// Changes to one member of the company's team. Each write throws its failure for the caller
/// to show; its change notice reloads what reads the company.
class TeamMemberWritesHolder final : public state::Notifier<TeamMemberWritesIdle> {
public:
    TeamMemberWritesIdle build() override { return {}; }

    /// The member's own working hours, sent with the member's role as the backend asks.
    QCoro::Task<> updateWorkHours(
        QString companyId, QString memberId, QString role, nlohmann::ordered_json workHours);
};

/// Kept from its first use: a write still on its way when its sheet closes finishes.
inline const auto teamMemberWritesProvider
    = state::notifierProvider<TeamMemberWritesHolder>(state::Lifetime::KeepAlive);
