#pragma once

#include "core/providers/shared_state_providers.h"

#include "state/state.h"

#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

/// The preferences key of the tour's completed flag; it belongs to this installation.
inline const QString kFabricatorOnboardingCompletedKey
    = QStringLiteral("fabricator_onboarding_completed");

/// The stored flag; absent, unreadable or of another type reads as false.
bool readFabricatorOnboardingCompleted(PreferencesSource &preferences);

/// Whether the onboarding tour was completed on this installation, as stored now.
class FabricatorOnboardingNotifier final : public state::Notifier<bool> {
public:
    bool build() override;

    /// Stores the flag; a store that cannot write fails with the reason and publishes nothing.
    QCoro::Task<> completeOnboarding();
    /// Stores the features the company is interested in; nothing is sent for none. A refused
    /// save throws.
    QCoro::Task<> saveFeatureInterests(QString companyId, QStringList interests);
    /// Stores the company's switched-off modules and hands the company as stored to the
    /// session, so that the user's menu follows at once. A refused save throws.
    QCoro::Task<> saveDisabledModules(QString companyId, QStringList disabled);
};

inline const auto fabricatorOnboardingNotifierProvider
    = state::notifierProvider<FabricatorOnboardingNotifier>(state::Lifetime::KeepAlive);

/// The completed flag as first read in this run; completing the tour later does not change it.
inline const auto fabricatorOnboardingCompletedProvider = state::futureProvider(
    [](state::Ref &ref) -> QCoro::Task<bool> {
        co_return readFabricatorOnboardingCompleted(*ref.read(preferencesSourceProvider));
    },
    state::Lifetime::KeepAlive);
