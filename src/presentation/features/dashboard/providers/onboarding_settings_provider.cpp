/*
 * Loads the onboarding map of the signed-in user's company and turns it into settings. The session
 * is watched first, since it decides whether there is a company to ask for.
 */
#include "presentation/features/dashboard/providers/onboarding_settings_provider.h"

#include "core/errors/failure_log.h"
#include "core/network/backend_resources.h"
#include "data/repositories/company/settings_repository_provider.h"
#include "presentation/common/session/auth_provider.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

QCoro::Task<OnboardingSettings> loadOnboardingSettings(state::Ref &ref)
{
    // The backend marks in these settings the first quote and the drawn kitchen as well.
    ref.reads({ backendresource::company, backendresource::quotes, backendresource::layouts });
    const AuthState session = ref.watch(authProvider);
    // The user is checked before its company is reached through it.
    if (!session.user || !session.user->company)
        co_return OnboardingSettings::withoutCompany();
    const auto repository = ref.watch(settingsRepositoryProvider);
    try {
        const nlohmann::ordered_json map
            = co_await repository->getOnboardingSettings(session.user->company->id);
        co_return OnboardingSettings::fromMap(map);
    } catch (...) {
        logIgnoredFailure(u"onboarding settings"_s, std::current_exception());
        // Unlike withoutCompany(), these defaults leave `checklistDismissed` false, so a failed
        // request does not count as a dismissed checklist.
        co_return OnboardingSettings {};
    }
}
