/*
 * Keeps a JSON object in the preferences that maps each reported error key to the time of its
 * report. `load` gives the keys still inside the 24-hour window, and `persist` rewrites the whole
 * object with the new key and without the outdated ones. The caller supplies the current time to
 * both.
 */
#include "app/reported_error_keys.h"

#include "core/storage/preferences_source.h"
#include "core/utils/json/json_qstring.h"
#include "core/utils/time/date_time.h"
#include "core/utils/time/local_time_text.h"

#include "prefs/preferences.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

constexpr qint64 kMemorySeconds = 24 * 60 * 60;

// The limit is strict: with `now` at 10:00:00 on the 5th, 10:00:00 on the 4th is out and 10:00:01
// is in. Text that is no time counts as not recent.
bool isRecent(const Json &value, const QDateTime &now)
{
    if (!value.is_string())
        return false;
    const std::optional<DateTime> time = DateTime::parse(value.get<QString>());
    return time && time->toQDateTime() > now.addSecs(-kMemorySeconds);
}

// Gives nothing when no record is stored; malformed text makes `parse` throw, which each caller
// handles in its own way.
std::optional<Json> storedKeys(PreferencesSource &preferences)
{
    const std::optional<QString> text
        = preferences.open().getString(ReportedErrorKeys::kPreferenceKey);
    if (!text)
        return std::nullopt;
    return Json::parse(text->toStdString());
}

} // namespace

std::optional<QSet<QString>> ReportedErrorKeys::load(
    PreferencesSource &preferences, const QDateTime &now)
{
    try {
        const std::optional<Json> keys = storedKeys(preferences);
        if (!keys || !keys->is_object())
            return std::nullopt;
        QSet<QString> recent;
        for (const auto &[key, time] : keys->items()) {
            if (!time.is_string())
                return std::nullopt; // a value that is no text spoils the whole record
            // Text that cannot be read as a time is only passed over, unlike a value of another
            // type.
            if (isRecent(time, now))
                recent.insert(QString::fromStdString(key));
        }
        // May be an empty set, when a record exists but no key in it is recent.
        return recent;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

void ReportedErrorKeys::persist(
    PreferencesSource &preferences, const QString &key, const QDateTime &now)
{
    try {
        Json keys = Json::object();
        // The inner block keeps a failed read from abandoning the write: `keys` is then still the
        // empty object.
        try {
            if (const std::optional<Json> record = storedKeys(preferences);
                record && record->is_object())
                keys = *record;
        } catch (const std::exception &) {
            // An unreadable record is started afresh, so that it mends itself.
        }
        // A key reported again gets the new time in place of its earlier one.
        keys[key.toStdString()] = localTimeText(now);
        // Values that are no text drop out here too, so a record that `load` rejects for them
        // becomes readable again.
        Json kept = Json::object();
        for (const auto &[name, time] : keys.items()) {
            if (isRecent(time, now))
                kept[name] = time;
        }
        preferences.open().setString(kPreferenceKey, QString::fromStdString(kept.dump()));
    } catch (const std::exception &) {
        // Forgetting a key only risks one more ticket for the same failure.
    }
}
