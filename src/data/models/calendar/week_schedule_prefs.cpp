/*
 * Reads and writes one user's week schedule preferences: hidden users, day or week view, and named
 * presets of users. Reading is lenient about single entries, dropping unusable ids and presets
 * that are no objects, but fails when `presets` itself is no list. Duplicates among the hidden ids
 * are removed only while reading, so code that changes the list through copyWith has to keep it
 * unique itself.
 */
#include "data/models/calendar/week_schedule_prefs.h"

#include "core/utils/numbers/number_text.h"
#include "data/models/calendar/calendar_record_failure.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// The user ids of a list: whole numbers or texts spelling them, greater than 0; anything else
// is left out, as is a value that is no list.
QList<qint64> parseIds(const Json &object, std::string_view key)
{
    QList<qint64> ids;
    const auto found = object.find(key);
    if (found == object.end() || !found->is_array())
        return ids;
    for (const Json &element : *found) {
        // A parsed `[5, "7", 0, -2, "x"]` gives 5 and 7. Unsigned numbers take the text path,
        // because they may not fit a qint64.
        const auto id = element.is_number_integer() && !element.is_number_unsigned()
            ? std::optional<qint64>(element.get<qint64>())
            : numbertext::parseWhole(jsonio::textForm(element));
        // An id that couldn't be read counts as 0 and is dropped by the same test, so `*id` is
        // reached only when there is a value.
        if (id.value_or(0) > 0)
            ids.append(*id);
    }
    return ids;
}

Json writeIds(const QList<qint64> &ids)
{
    Json array = Json::array();
    for (qint64 id : ids)
        array.push_back(id);
    return array;
}

// The first occurrence stays in place: 3, 5, 3 becomes 3, 5.
QList<qint64> withoutDuplicates(const QList<qint64> &ids)
{
    QList<qint64> unique;
    for (qint64 id : ids) {
        if (!unique.contains(id))
            unique.append(id);
    }
    return unique;
}

} // namespace

WeekSchedulePreset WeekSchedulePreset::fromJson(const Json &json)
{
    jsonio::requireObject(json, "WeekSchedulePreset");
    return { .name = jsonio::textFormOrEmpty(json, "name"), .userIds = parseIds(json, "user_ids") };
}

Json WeekSchedulePreset::toJson() const
{
    Json json = Json::object();
    json["name"] = name;
    json["user_ids"] = writeIds(userIds);
    return json;
}

// Only hidden users are listed, so a user the preferences have never seen is visible.
bool WeekSchedulePrefs::isVisible(qint64 userId) const
{
    return !hiddenUserIds.contains(userId);
}

// `edit` is called once, at once, on the copy. It must hold a function: an empty std::function
// throws when called.
WeekSchedulePrefs WeekSchedulePrefs::copyWith(
    const std::function<void(WeekSchedulePrefs &)> &edit) const
{
    WeekSchedulePrefs copy = *this;
    edit(copy);
    return copy;
}

WeekSchedulePrefs WeekSchedulePrefs::fromJson(const Json &json)
{
    return calendarrecords::readNamingRecord("WeekSchedulePrefs", [&] {
        jsonio::requireObject(json, "WeekSchedulePrefs");
        WeekSchedulePrefs prefs;
        prefs.hiddenUserIds = withoutDuplicates(parseIds(json, "hidden_user_ids"));
        // Just the exact text "day" selects the day view; a missing or unknown mode falls back to
        // the week.
        prefs.dayView = jsonio::textFormOrEmpty(json, "view_mode") == u"day"_s;
        if (const Json *presets = jsonio::find(json, "presets")) {
            if (!presets->is_array())
                jsonio::failType("presets", "a list");
            for (const Json &preset : *presets) {
                if (preset.is_object())
                    prefs.presets.append(WeekSchedulePreset::fromJson(preset));
            }
        }
        return prefs;
    });
}

Json WeekSchedulePrefs::toJson() const
{
    Json json = Json::object();
    json["hidden_user_ids"] = writeIds(hiddenUserIds);
    json["view_mode"] = dayView ? "day" : "week";
    Json presetList = Json::array();
    for (const WeekSchedulePreset &preset : presets)
        presetList.push_back(preset.toJson());
    json["presets"] = presetList;
    return json;
}
