#pragma once

#include "data/models/team/team_member.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

/// The company switch's state: it keeps none, a failure reaches the caller.
struct CompanySwitchIdle {
    bool operator==(const CompanySwitchIdle &) const = default;
};

/// Moves the user between the companies they belong to.
class CompanySwitchHolder final : public state::Notifier<CompanySwitchIdle> {
public:
    CompanySwitchIdle build() override { return {}; }

    /// The user's companies, the current one marked; read once each time the switcher opens.
    QCoro::Task<QList<UserCompany>> userCompanies();
};

/// Kept from its first use: a switch still on its way when its page closes finishes.
inline const auto companySwitchProvider
    = state::notifierProvider<CompanySwitchHolder>(state::Lifetime::KeepAlive);
