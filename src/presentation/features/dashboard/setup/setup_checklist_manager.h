#pragma once

#include "state/state.h"

#include <QString>

/// The setup checklist's writes hold no data.
struct SetupChecklistIdle {
    bool operator==(const SetupChecklistIdle &) const = default;
};

/// Skips the company's setup steps and hides its checklist. A failure reaches the caller; each
/// write's change notice loads the onboarding settings again.
class SetupChecklistManager final : public state::Notifier<SetupChecklistIdle> {
public:
    SetupChecklistIdle build() override { return {}; }

    QCoro::Task<> skipStep(QString companyId, QString key);
    QCoro::Task<> hideList(QString companyId);
};

/// Kept from its first use: a skip still on its way when the card goes finishes.
inline const auto setupChecklistManagerProvider
    = state::notifierProvider<SetupChecklistManager>(state::Lifetime::KeepAlive);
