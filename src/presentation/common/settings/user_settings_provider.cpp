#include "presentation/common/settings/user_settings_provider.h"

#include "core/errors/failure_log.h"
#include "core/utils/provider_registry.h"
#include "data/repositories/identity/auth_repository.h"
#include "data/repositories/identity/auth_repository_provider.h"
#include "features/layout/domain/shop_units.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/session/pending_user_settings.h"

using namespace Qt::StringLiterals;

namespace {

const ProviderRegistration kUserSettingsRegistration(
    u"userSettingsProvider"_s, userSettingsProvider);

// The shop's units and currency follow every settings value the state takes on.
UserSettings syncedShopUnits(UserSettings settings)
{
    layout::ShopUnits::sync(settings);
    return settings;
}

} // namespace

nlohmann::ordered_json confirmedSettingsJson(const std::optional<UserSettings> &loaded,
    const QString &currency, const QString &locale, const QString &measurementUnit,
    const QString &timezone)
{
    UserSettings settings = loaded.value_or(UserSettings {});
    settings.currency = currency;
    settings.locale = locale;
    settings.measurementUnit = measurementUnit;
    settings.timezone = timezone;
    settings.needsSettingsConfirmation = false;
    nlohmann::ordered_json json = settings.toJson();
    json["confirm_settings"] = true;
    return json;
}

QCoro::Task<UserSettings> UserSettingsNotifier::build()
{
    if (read(authProvider).status == AuthStatus::authenticated) {
        if (std::optional<UserSettings> pending = read(pendingUserSettingsProvider)->take())
            co_return syncedShopUnits(*pending);
    }
    const auto repository = read(authRepositoryProvider);
    UserSettings settings = co_await repository->getSettings();
    co_return syncedShopUnits(std::move(settings));
}

QCoro::Task<bool> UserSettingsNotifier::confirmSettings(
    QString currency, QString locale, QString measurementUnit, QString timezone)
{
    const nlohmann::ordered_json body
        = confirmedSettingsJson(state().valueOrNull(), currency, locale, measurementUnit, timezone);
    try {
        const auto repository = read(authRepositoryProvider);
        const nlohmann::ordered_json saved = co_await repository->updateSettingsRaw(body);
        setData(syncedShopUnits(UserSettings::fromJson(saved)));
        co_return true;
    } catch (...) {
        setError(std::current_exception());
        co_return false;
    }
}

QCoro::Task<bool> UserSettingsNotifier::updateWhatsNewEnabled(bool enabled)
{
    const std::optional<UserSettings> before = state().valueOrNull();
    if (before) {
        UserSettings changed = *before;
        changed.whatsNewEnabled = enabled;
        setData(changed);
    }
    const nlohmann::ordered_json body { { "whats_new_enabled", enabled } };
    try {
        const auto repository = read(authRepositoryProvider);
        const nlohmann::ordered_json saved = co_await repository->updateSettingsRaw(body);
        setData(UserSettings::fromJson(saved));
        co_return true;
    } catch (...) {
        logIgnoredFailure(
            u"UserSettingsNotifier.updateWhatsNewEnabled"_s, std::current_exception());
    }
    if (before)
        setData(*before);
    co_return false;
}
