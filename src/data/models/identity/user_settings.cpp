/*
 * Reads and writes a user's preferences through one field table, which pairs each JSON key with a
 * member, a reader and usually a fallback. Reading fills the record from the table first and then
 * settles the clock format, which depends on the locale just read. Writing walks the same table,
 * so a new preference needs a single entry there. The two notification queries look into the
 * stored preferences object and fall back to built-in answers when it says nothing usable.
 */
#include "data/models/identity/user_settings.h"

#include "core/utils/numbers/number_text.h"
#include "core/utils/record_fields.h"
#include "core/utils/time/clock_preference.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

double counterDepthFromJson(const Json &value, double fallback)
{
    return numbertext::lenientReal(value).value_or(fallback);
}

namespace {

// Gives the field table a reader of the shape it calls, with object, key and fallback. An absent
// key takes the fallback directly; a value that is present goes through the lenient conversion.
double readCounterDepth(const Json &json, std::string_view key, double fallback)
{
    const Json *value = jsonio::find(json, key);
    return value ? counterDepthFromJson(*value, fallback) : fallback;
}

const auto &userSettingsFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = UserSettings;
    // Supplies the text and depth fallbacks from the header's initialisers, so they can't drift
    // apart. The boolean fallbacks below are literals and must be kept equal to the header by
    // hand, or a record read from {} would differ from a default-built one.
    static const R defaults;
    static const auto fields
        = describe("UserSettings", field("locale", &R::locale, readStringOr, defaults.locale),
            field("timezone", &R::timezone, readStringOr, defaults.timezone),
            field("currency", &R::currency, readStringOr, defaults.currency),
            field("measurement_unit", &R::measurementUnit, readStringOr, defaults.measurementUnit),
            field("notifications_enabled", &R::notificationsEnabled, readBoolOr, true),
            field("email_notifications", &R::emailNotifications, readBoolOr, true),
            field("push_notifications", &R::pushNotifications, readBoolOr, true),
            field("notify_new_messages", &R::notifyNewMessages, readBoolOr, true),
            field("notify_favorites", &R::notifyFavorites, readBoolOr, true),
            field("notification_prefs", &R::notificationPrefs, readOptionalObject).notWritten(),
            field("theme", &R::theme, readStringOr, defaults.theme),
            field("needs_settings_confirmation", &R::needsSettingsConfirmation, readBoolOr, false),
            field("auto_save_enabled", &R::autoSaveEnabled, readBoolOr, true),
            field("default_rounding", &R::defaultRounding, readStringOr, defaults.defaultRounding),
            field("default_counter_depth", &R::defaultCounterDepth, readCounterDepth,
                defaults.defaultCounterDepth),
            field("time_clock_enabled", &R::timeClockEnabled, readBoolOr, false),
            field("last_seen_changelog_version", &R::lastSeenChangelogVersion, readOptionalString),
            field("whats_new_enabled", &R::whatsNewEnabled, readBoolOr, true),
            field("time_format", &R::timeFormat, readStringOr, defaults.timeFormat),
            field("price_entry_mode", &R::priceEntryMode, readStringOr, defaults.priceEntryMode),
            field("detail_layout", &R::detailLayout, readStringOr, defaults.detailLayout),
            field("custom_theme", &R::customTheme, readOptionalObject));
    return fields;
}

} // namespace

UserSettings UserSettings::fromJson(const Json &json)
{
    jsonio::requireObject(json, "settings");
    UserSettings settings = recordfields::readFields(json, userSettingsFields());
    const Json *clock = jsonio::find(json, "time_format");
    // The table has already put the default format in place, so the raw JSON is checked to tell a
    // missing choice from a real one. With locale "en-US" and no time_format, the language
    // decides; an explicit "24h" stays. This must follow readFields, which sets the locale.
    if (!clock || clock->is_null())
        settings.timeFormat = ClockPreference::timeFormatOfLanguage(settings.locale);
    return settings;
}

Json UserSettings::toJson() const
{
    return recordfields::writeFields(*this, userSettingsFields());
}

bool UserSettings::notificationGroupEnabled(const QString &group, const QString &channel) const
{
    // An explicit boolean wins; a missing channel or a value of another kind falls through to the
    // default. With no preferences, "time_clock" gives false for "email" and true for "push",
    // while {"time_clock": {"email": true}} turns the e-mail on.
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

bool UserSettings::notificationGroupInherited(const QString &group) const
{
    if (!notificationPrefs)
        return true;
    const Json &entry = notificationPrefs->at(group.toStdString());
    if (!entry.is_object())
        return true;
    const auto inherited = entry.find("inherited");
    // Once a group has its own object, it must say so to stay inherited: {"email": true} gives
    // false and {"inherited": true} gives true. Comparing whole JSON values also makes a number 1
    // or a text "true" count as false, without a type error.
    return inherited != entry.end() && *inherited == Json(true);
}

UserSettings::UserSettings() = default;
UserSettings::UserSettings(const UserSettings &) = default;
UserSettings::UserSettings(UserSettings &&) noexcept = default;
UserSettings &UserSettings::operator=(const UserSettings &) = default;
UserSettings &UserSettings::operator=(UserSettings &&) noexcept = default;
UserSettings::~UserSettings() = default;
// Compares notificationPrefs as well, although toJson leaves it out, so a record with preferences
// doesn't equal its own written and reread copy.
bool UserSettings::operator==(const UserSettings &) const = default;
