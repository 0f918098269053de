/*
 * Keeps the tour's completed flag in the local preferences and sends the tour's choices to the
 * company's repositories. Reading the flag tolerates errors, while each write passes its failure
 * on to the caller. The screen awaits the two saves first and sets the flag last, so a refused
 * save leaves the tour open.
 */
#include "presentation/features/onboarding/providers/fabricator_onboarding_provider.h"

#include "core/errors/error_messages.h"
#include "core/storage/preferences_source.h"
#include "core/utils/debug_log.h"
#include "core/utils/json/json_qstring.h"
#include "data/models/identity/user.h"
#include "data/repositories/company/company_repository.h"
#include "data/repositories/company/company_repository_provider.h"
#include "data/repositories/company/settings_repository.h"
#include "data/repositories/company/settings_repository_provider.h"
#include "presentation/common/session/auth_provider.h"

#include "prefs/preferences.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

using namespace Qt::StringLiterals;

bool readFabricatorOnboardingCompleted(PreferencesSource &preferences)
{
    // Opening the store may throw as well as reading from it, so both stand inside the try. A
    // failure counts as not completed.
    try {
        return preferences.open().getBool(kFabricatorOnboardingCompletedKey).value_or(false);
    } catch (const std::exception &) {
        return false;
    }
}

bool FabricatorOnboardingNotifier::build()
{
    return readFabricatorOnboardingCompleted(*read(preferencesSourceProvider));
}

QCoro::Task<> FabricatorOnboardingNotifier::completeOnboarding()
{
    // The write comes before setState, so listeners never hear of a completion that was not
    // stored.
    if (!read(preferencesSourceProvider)->open().setBool(kFabricatorOnboardingCompletedKey, true))
        throw std::runtime_error("the onboarding completed flag could not be stored");
    setState(true);
    // Makes the function a coroutine, so the throw above reaches the caller through the awaited
    // task.
    co_return;
}

QCoro::Task<> FabricatorOnboardingNotifier::saveFeatureInterests(
    QString companyId, QStringList interests)
{
    if (interests.isEmpty())
        co_return;
    try {
        const auto repository = read(settingsRepositoryProvider);
        co_await repository->saveFeatureInterests(companyId, interests);
    } catch (...) {
        // Logged here and thrown on, because the screen decides what the user is told.
        debugLog(u"Failed to save feature interests: "_s
            + friendlyErrorMessage(std::current_exception()));
        throw;
    }
}

QCoro::Task<> FabricatorOnboardingNotifier::saveDisabledModules(
    QString companyId, QStringList disabled)
{
    // Made an array explicitly: a default json value is null, so with every module switched on the
    // request would carry null instead of [].
    nlohmann::ordered_json keys = nlohmann::ordered_json::array();
    for (const QString &key : std::as_const(disabled))
        keys.push_back(key);
    const nlohmann::ordered_json data = { { "disabled_modules", keys } };
    const auto session = ref().notifier(authProvider);
    try {
        const auto repository = read(companyRepositoryProvider);
        const Company company = co_await repository->updateCompany(companyId, data);
        // The session takes the company that the repository returned, not the list sent, and only
        // once the update has succeeded.
        session->updateCompanyFromModel(company);
    } catch (...) {
        debugLog(u"Failed to save disabled modules: "_s
            + friendlyErrorMessage(std::current_exception()));
        throw;
    }
}
