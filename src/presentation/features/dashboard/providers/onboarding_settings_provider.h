#pragma once

#include "presentation/features/dashboard/providers/onboarding_settings.h"

#include "state/providers.h"

#include <qcoro/qcorotask.h>

/// The company's onboarding map; a failed request reads as an empty map, never as an error.
QCoro::Task<OnboardingSettings> loadOnboardingSettings(state::Ref &ref);

inline const auto onboardingSettingsProvider = state::futureProvider(loadOnboardingSettings);
