/*
 * Holds the signed-in user's settings and sends each change to the backend, whose reply becomes
 * the new state. The single-value setters build a body of one key and go through updateSetting(),
 * which refuses to send while no settings are held. _loadedFor names the user whose settings may
 * be kept when build() runs again. Beyond the state, the code also feeds shared settings outside
 * it: the shop's units and the price entry mode of the currency formatter.
 */
#include "presentation/common/settings/user_settings_provider.h"

#include "core/errors/app_exception.h"
#include "core/providers/shared_state_providers.h"
#include "core/utils/locale_detector.h"
#include "core/utils/provider_registry.h"
#include "core/utils/time/clock_preference.h"
#include "data/repositories/identity/auth_repository.h"
#include "data/repositories/identity/auth_repository_provider.h"
#include "features/layout/domain/shop_units.h"
#include "presentation/common/feedback/auto_save_feedback.h"
#include "presentation/common/session/pending_user_settings.h"
#include "presentation/common/session/signed_in_user_provider.h"
#include "presentation/common/widgets/fields/currency_input_formatter.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

const ProviderRegistration kUserSettingsRegistration(
    u"userSettingsProvider"_s, userSettingsProvider);

// The shop's units and currency follow every settings value the state takes on.
UserSettings syncedShopUnits(UserSettings settings)
{
    layout::ShopUnits::sync(settings);
    return settings;
}

void syncPriceEntryMode(const QString &mode)
{
    // The flag is static, so it applies to all currency fields at once; any mode other than
    // "whole" turns it off.
    CurrencyInputFormatter::wholeUnitMode = mode == u"whole"_s;
}

} // namespace

// The body carries the complete settings, not only the four confirmed values. With nothing loaded,
// the remaining fields take their defaults.
nlohmann::ordered_json confirmedSettingsJson(const std::optional<UserSettings> &loaded,
    const QString &currency, const QString &locale, const QString &measurementUnit,
    const QString &timezone)
{
    // What the user set elsewhere (clock, rounding, typing, layout) stays as it is.
    UserSettings settings = loaded.value_or(UserSettings {});
    // The clock follows the language confirmed, unless the user chose another than his
    // language's.
    if (!loaded || loaded->timeFormat == ClockPreference::timeFormatOfLanguage(loaded->locale))
        settings.timeFormat = ClockPreference::timeFormatOfLanguage(locale);
    settings.currency = currency;
    settings.locale = locale;
    settings.measurementUnit = measurementUnit;
    settings.timezone = timezone;
    settings.needsSettingsConfirmation = false;
    Json json = settings.toJson();
    // The confirmation request is added to the finished JSON, as it is an instruction in the body
    // and not a value of the settings object.
    json["confirm_settings"] = true;
    return json;
}

// Both channels are sent, the untouched one with its present value. Turning "email" off for group
// "jobs" while push is on gives {"notification_prefs": {"jobs": {"push": true, "email": false}}}.
nlohmann::ordered_json notificationGroupBody(
    const UserSettings &settings, const QString &group, const QString &channel, bool enabled)
{
    Json channels = Json::object();
    for (const QString &name : { u"push"_s, u"email"_s }) {
        channels[name.toStdString()]
            = name == channel ? enabled : settings.notificationGroupEnabled(group, name);
    }
    return Json { { "notification_prefs", Json { { group.toStdString(), channels } } } };
}

// Tries four sources in order: signed-out defaults, pending settings, the settings already held
// for this user, and at last the repository. Watching the user's id makes it run again when
// another user signs in.
QCoro::Task<UserSettings> UserSettingsNotifier::build()
{
    // Kept: no reads(...). The settings are the signed-in user's own and change only through
    // this holder's writes, whose reply it takes; a rebuild for this user keeps what it holds.
    const std::optional<QString> userId = watch(signedInUserIdProvider);
    if (!userId) {
        // Forgetting the user here makes the next sign-in load afresh, even for the same user.
        _loadedFor.reset();
        UserSettings signedOut;
        signedOut.timezone = read(localeDetectorProvider)->detectTimezoneIdentifier();
        co_return syncedShopUnits(signedOut);
    }
    // Pending settings come before the held ones and save the request to the repository.
    if (std::optional<UserSettings> pending = read(pendingUserSettingsProvider)->take()) {
        _loadedFor = userId;
        syncPriceEntryMode(pending->priceEntryMode);
        co_return syncedShopUnits(*pending);
    }
    // Another user's settings are never kept: only those loaded for this user are.
    if (_loadedFor == userId) {
        // If the state holds no value, the code falls through and loads.
        if (std::optional<UserSettings> current = state().valueOrNull())
            co_return *current;
    }
    const auto repository = read(authRepositoryProvider);
    UserSettings settings = co_await repository->getSettings();
    // Set only after the load succeeded: a failure throws at the co_await, so the next build does
    // not take the settings for loaded.
    _loadedFor = userId;
    syncPriceEntryMode(settings.priceEntryMode);
    co_return syncedShopUnits(std::move(settings));
}

// Loads from the repository whatever is held. A failure goes into the state and is not thrown to
// the caller, unlike one in updateSetting().
QCoro::Task<void> UserSettingsNotifier::refresh()
{
    _loadedFor.reset();
    setState(state().asLoading());
    try {
        const auto repository = read(authRepositoryProvider);
        UserSettings settings = co_await repository->getSettings();
        // The holder may have been disposed of during the wait; then neither its state nor the
        // shop's units are touched.
        if (mounted())
            setData(syncedShopUnits(std::move(settings)));
    } catch (...) {
        if (mounted())
            setError(std::current_exception());
    }
}

QCoro::Task<void> UserSettingsNotifier::confirmSettings(
    QString currency, QString locale, QString measurementUnit, QString timezone)
{
    // Needs no loaded settings, unlike updateSetting(): without them the body is built on the
    // defaults.
    const Json body
        = confirmedSettingsJson(state().valueOrNull(), currency, locale, measurementUnit, timezone);
    const auto repository = read(authRepositoryProvider);
    const Json saved = co_await repository->updateSettingsRaw(body);
    // The state takes what the backend stored, which need not equal what was sent. A refused
    // request throws before this and leaves the state as it was.
    if (mounted())
        setData(syncedShopUnits(UserSettings::fromJson(saved)));
}

// A held value wins over an error. With neither, the call throws, so callers can rely on getting
// settings.
UserSettings UserSettingsNotifier::heldSettings() const
{
    const state::AsyncValue<UserSettings> current = state();
    if (std::optional<UserSettings> settings = current.valueOrNull())
        return *settings;
    if (current.hasError())
        std::rethrow_exception(current.error());
    throw AppException(u"The settings are still loading."_s);
}

QCoro::Task<void> UserSettingsNotifier::updateSetting(nlohmann::ordered_json updates)
{
    // Called for its exception alone: with no settings held, it throws before anything is sent.
    heldSettings();
    const auto repository = read(authRepositoryProvider);
    const Json saved = co_await repository->updateSettingsRaw(std::move(updates));
    UserSettings settings = UserSettings::fromJson(saved);
    if (!mounted())
        co_return;
    setData(syncedShopUnits(std::move(settings)));
    // Reached only after the new state is set, so a failed write or a disposed holder reports no
    // success.
    ref().notifier(autoSaveFeedbackProvider)->saved();
}

QCoro::Task<void> UserSettingsNotifier::updateTheme(QString theme)
{
    // The inner braces make this an object with one pair; a single pair of braces around two
    // strings would give a JSON array.
    Json body { { "theme", theme.toStdString() } };
    co_await updateSetting(std::move(body));
}

QCoro::Task<void> UserSettingsNotifier::updateLocale(QString locale)
{
    // Sends the language alone; the time format is not adjusted to it here, as it is in
    // confirmedSettingsJson().
    Json body { { "locale", locale.toStdString() } };
    co_await updateSetting(std::move(body));
}

QCoro::Task<void> UserSettingsNotifier::updateTimezone(QString timezone)
{
    Json body { { "timezone", timezone.toStdString() } };
    co_await updateSetting(std::move(body));
}

QCoro::Task<void> UserSettingsNotifier::updateTimeFormat(QString timeFormat)
{
    Json body { { "time_format", timeFormat.toStdString() } };
    co_await updateSetting(std::move(body));
}

QCoro::Task<void> UserSettingsNotifier::updateCurrency(QString currency)
{
    // The shop's currency changes with the reply, in updateSetting(), not when the request is
    // sent.
    Json body { { "currency", currency.toStdString() } };
    co_await updateSetting(std::move(body));
}

QCoro::Task<void> UserSettingsNotifier::updateMeasurementUnit(QString unit)
{
    Json body { { "measurement_unit", unit.toStdString() } };
    co_await updateSetting(std::move(body));
}

QCoro::Task<void> UserSettingsNotifier::updateDefaultRounding(QString rounding)
{
    Json body { { "default_rounding", rounding.toStdString() } };
    co_await updateSetting(std::move(body));
}

QCoro::Task<void> UserSettingsNotifier::updateDetailLayout(QString layout)
{
    Json body { { "detail_layout", layout.toStdString() } };
    co_await updateSetting(std::move(body));
}

QCoro::Task<void> UserSettingsNotifier::updatePriceEntryMode(QString mode)
{
    Json body { { "price_entry_mode", mode.toStdString() } };
    co_await updateSetting(std::move(body));
    // Must follow the co_await: a refused write throws there, and price typing keeps its former
    // mode.
    syncPriceEntryMode(mode);
}

QCoro::Task<void> UserSettingsNotifier::updateTimeClockEnabled(bool enabled)
{
    Json body { { "time_clock_enabled", enabled } };
    co_await updateSetting(std::move(body));
}

QCoro::Task<void> UserSettingsNotifier::updateCustomTheme(std::optional<OpaqueJson> theme)
{
    // No theme is sent as an explicit null, {"custom_theme": null}, so the key is present in the
    // body in either case.
    Json body { { "custom_theme", theme ? theme->json() : Json(nullptr) } };
    co_await updateSetting(std::move(body));
}

QCoro::Task<void> UserSettingsNotifier::updateWhatsNewEnabled(bool enabled)
{
    Json body { { "whats_new_enabled", enabled } };
    co_await updateSetting(std::move(body));
}

QCoro::Task<void> UserSettingsNotifier::updateNotificationsEnabled(bool enabled)
{
    // This switch and the email and push ones below are keys at the top level, apart from the
    // choices per group nested under "notification_prefs".
    Json body { { "notifications_enabled", enabled } };
    co_await updateSetting(std::move(body));
}

QCoro::Task<void> UserSettingsNotifier::updateEmailNotifications(bool enabled)
{
    Json body { { "email_notifications", enabled } };
    co_await updateSetting(std::move(body));
}

QCoro::Task<void> UserSettingsNotifier::updatePushNotifications(bool enabled)
{
    Json body { { "push_notifications", enabled } };
    co_await updateSetting(std::move(body));
}

QCoro::Task<void> UserSettingsNotifier::updateNotificationGroup(
    QString group, QString channel, bool enabled)
{
    // The body needs the other channel's present value, so the held settings are read first;
    // without them this throws and nothing is sent.
    Json body = notificationGroupBody(heldSettings(), group, channel, enabled);
    co_await updateSetting(std::move(body));
}
