/*
 * Turns settings JSON into a UserSettings and back, and answers questions about notification
 * groups from the stored preferences. Reading rejects a top-level value that is not an object,
 * then fills the fields one by one, with a default or an empty optional for a key that is absent.
 * Writing uses the same key names, so a key renamed in one direction has to be renamed in the
 * other. The two notification queries look only at the preferences object and have built-in
 * answers for when there is none.
 */
#include "data/models/user_settings.h"

#include "core/utils/json_io.h"
#include "core/utils/number_text.h"

using namespace Qt::StringLiterals;
using jsonio::Json;
using jsonio::write;

// The fallback covers a value that is present but cannot be read as a number, so one bad depth
// does not make the whole settings object fail to load.
double counterDepthFromJson(const Json &value, double fallback)
{
    return numbertext::lenientReal(value).value_or(fallback);
}

UserSettings UserSettings::fromJson(const Json &json)
{
    jsonio::requireObject(json, "settings");
    using namespace jsonio;
    // A default-constructed object supplies the text and depth fallbacks, so those defaults live
    // in the struct alone. The boolean fallbacks are spelled out below and have to be changed
    // here.
    const UserSettings defaults;
    const Json *depth = find(json, "default_counter_depth");
    // Designated initialisers must follow the declaration order of the struct's members, so moving
    // a field there means moving it here too.
    return {
        .locale = readStringOr(json, "locale", defaults.locale),
        .timezone = readStringOr(json, "timezone", defaults.timezone),
        .currency = readStringOr(json, "currency", defaults.currency),
        .measurementUnit = readStringOr(json, "measurement_unit", defaults.measurementUnit),
        .notificationsEnabled = readBoolOr(json, "notifications_enabled", true),
        .emailNotifications = readBoolOr(json, "email_notifications", true),
        .pushNotifications = readBoolOr(json, "push_notifications", true),
        .notifyNewMessages = readBoolOr(json, "notify_new_messages", true),
        .notifyFavorites = readBoolOr(json, "notify_favorites", true),
        .notificationPrefs = readOptionalObject(json, "notification_prefs"),
        .theme = readStringOr(json, "theme", defaults.theme),
        .needsSettingsConfirmation = readBoolOr(json, "needs_settings_confirmation", false),
        .autoSaveEnabled = readBoolOr(json, "auto_save_enabled", true),
        .defaultRounding = readStringOr(json, "default_rounding", defaults.defaultRounding),
        .defaultCounterDepth = depth ? counterDepthFromJson(*depth, defaults.defaultCounterDepth)
                                     : defaults.defaultCounterDepth,
        .timeClockEnabled = readBoolOr(json, "time_clock_enabled", false),
        .lastSeenChangelogVersion = readOptionalString(json, "last_seen_changelog_version"),
        .whatsNewEnabled = readBoolOr(json, "whats_new_enabled", true),
        .timeFormat = readStringOr(json, "time_format", defaults.timeFormat),
        .priceEntryMode = readStringOr(json, "price_entry_mode", defaults.priceEntryMode),
        .detailLayout = readStringOr(json, "detail_layout", defaults.detailLayout),
        .customTheme = readOptionalObject(json, "custom_theme"),
    };
}

// The notification preferences have no entry here, so JSON written by this method and read back
// gives settings without them.
Json UserSettings::toJson() const
{
    return {
        { "locale", write(locale) },
        { "timezone", write(timezone) },
        { "currency", write(currency) },
        { "measurement_unit", write(measurementUnit) },
        { "notifications_enabled", notificationsEnabled },
        { "email_notifications", emailNotifications },
        { "push_notifications", pushNotifications },
        { "notify_new_messages", notifyNewMessages },
        { "notify_favorites", notifyFavorites },
        { "theme", write(theme) },
        { "needs_settings_confirmation", needsSettingsConfirmation },
        { "auto_save_enabled", autoSaveEnabled },
        { "default_rounding", write(defaultRounding) },
        { "default_counter_depth", defaultCounterDepth },
        { "time_clock_enabled", timeClockEnabled },
        { "last_seen_changelog_version", write(lastSeenChangelogVersion) },
        { "whats_new_enabled", whatsNewEnabled },
        { "time_format", write(timeFormat) },
        { "price_entry_mode", write(priceEntryMode) },
        { "detail_layout", write(detailLayout) },
        { "custom_theme", write(customTheme) },
    };
}

// A boolean stored for the channel wins over the built-in answer. Without stored preferences,
// ("time_clock", "email") gives false and ("time_clock", "push") gives true. The general switches
// such as emailNotifications are not consulted.
bool UserSettings::notificationGroupEnabled(const QString &group, const QString &channel) const
{
    if (notificationPrefs) {
        const Json &entry = notificationPrefs->at(group.toStdString());
        if (entry.is_object()) {
            const auto value = entry.find(channel.toStdString());
            if (value != entry.end() && value->is_boolean())
                return value->get<bool>();
        }
    }
    // The time clock's e-mails are opt-in.
    return !(group == u"time_clock"_s && channel == u"email"_s);
}

// A group with no settings object of its own counts as inherited. Once it has one, only a literal
// true under "inherited" does: {"email": false} gives false, and so does {"inherited": 1}.
bool UserSettings::notificationGroupInherited(const QString &group) const
{
    if (!notificationPrefs)
        return true;
    const Json &entry = notificationPrefs->at(group.toStdString());
    if (!entry.is_object())
        return true;
    const auto inherited = entry.find("inherited");
    return inherited != entry.end() && *inherited == Json(true);
}
