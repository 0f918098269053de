/*
 * Reads and changes a stage's automatic actions as JSON, and holds the small text, list and time
 * helpers their editors share. Methods find an action by its type and work on the first match.
 * Activity changes go through `activitiesOf`, which gives copies in one common form, and then
 * write the whole list back under `activities`. Reading leaves the stored actions as they are, and
 * keys that are not handled here are carried along.
 */
#include "auto_action_list.h"

#include "core/theme/fixed_colors.h"
#include "core/utils/json/json_qstring.h"

#include <QColor>

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Sets no time, so the editor shows the activity as all day. `titleOf` is called here and must
// hold a function.
Json defaultActivity(const AutoActionList::TitleOf &titleOf)
{
    return Json { { "activity_type", "appointment" }, { "title", titleOf(u"appointment"_s) },
        { "days_from_now", 1 }, { "assign_to", "project_owner" } };
}

Json asArray(const QList<Json> &items)
{
    Json array = Json::array();
    for (const Json &item : items)
        array.push_back(item);
    return array;
}

} // namespace

AutoActionList::AutoActionList(QList<Json> actions)
    : _actions(std::move(actions))
{ }

int AutoActionList::indexOf(const QString &type) const
{
    for (int i = 0; i < _actions.size(); ++i) {
        if (settingText(_actions[i], "type", {}) == type)
            return i;
    }
    return -1;
}

// Gives a copy, so changing it does not reach the list; use `setField` or the activity methods for
// that.
Json AutoActionList::actionOf(const QString &type) const
{
    const int index = indexOf(type);
    return index < 0 ? Json::object() : _actions[index];
}

bool AutoActionList::isOn(const QString &type) const
{
    const int index = indexOf(type);
    if (index < 0)
        return false;
    const auto enabled = _actions[index].find("enabled");
    // A present `enabled` must be the boolean true; null or the text "true" reads as off.
    return enabled == _actions[index].end() || *enabled == true;
}

Json AutoActionList::defaultSettings(const QString &type, const TitleOf &titleOf)
{
    if (type == u"update_field")
        return Json { { "field", "priority" }, { "value", nullptr } };
    if (type == u"create_activity") {
        // The first activity spells out its confirmation settings. Those added later lack these
        // keys, and the editor falls back to the same values.
        Json activity = defaultActivity(titleOf);
        activity["initial_status"] = "unconfirmed";
        activity["bump_enabled"] = false;
        activity["bump_check_time"] = "03:00";
        activity["bump_days"] = 1;
        return Json { { "activities", Json::array({ activity }) } };
    }
    if (type == u"notify_client")
        return Json { { "channels", Json::array({ "email" }) } };
    if (type == u"notify_team")
        return Json { { "channels", Json::array({ "in_app" }) } };
    if (type == u"send_email")
        return Json { { "recipient", "client" } };
    if (type == u"send_contract")
        return Json { { "contract_template_id", nullptr }, { "email_template_slug", nullptr } };
    if (type == u"request_review")
        return Json { { "delay_hours", 24 } };
    if (type == u"request_deposit")
        return Json { { "create_payment", true }, { "create_task", true },
            { "notify_client", true }, { "channels", Json::array({ "email" }) },
            { "email_template_slug", nullptr } };
    if (type == u"create_task")
        return Json { { "title", "" }, { "priority", "medium" }, { "assign_to", "project_owner" },
            { "days_from_now", 0 }, { "icon", "task_alt" },
            { "color", QColor::fromRgb(fixedcolors::kBlue500).name(QColor::HexRgb).toUpper() } };
    return Json::object();
}

// Switching off drops the settings with the action, so switching on again starts from the
// defaults. An action stored with `enabled` false keeps its own settings when it is switched on.
void AutoActionList::toggle(const QString &type, bool on, const TitleOf &titleOf)
{
    const int index = indexOf(type);
    if (!on) {
        if (index >= 0)
            _actions.removeAt(index);
        return;
    }
    if (index >= 0) {
        _actions[index]["enabled"] = true;
        return;
    }
    Json action { { "type", type }, { "enabled", true } };
    // Held in a local because `items()` only refers to it and the loop needs it alive.
    const Json settings = defaultSettings(type, titleOf);
    for (const auto &[key, value] : settings.items())
        action[key] = value;
    _actions.append(std::move(action));
}

bool AutoActionList::setField(const QString &type, const std::string &key, const Json &value)
{
    const int index = indexOf(type);
    if (index < 0)
        return false;
    _actions[index][key] = value;
    return true;
}

// Entries that are not objects are left out, so positions can differ from those in the stored
// array.
QList<Json> AutoActionList::activitiesOf(const Json &action)
{
    QList<Json> activities;
    const auto stored = action.find("activities");
    if (stored != action.end() && stored->is_array() && !stored->empty()) {
        for (const Json &entry : *stored) {
            if (entry.is_object())
                activities.append(entry);
        }
        return activities;
    }
    // Reached when the list is absent, empty or not an array. An action with just `days_from_now`
    // 3 reads as an appointment in 3 days with an empty title, assigned to the project owner.
    Json single { { "activity_type", settingText(action, "activity_type", u"appointment"_s) },
        { "title", settingText(action, "title", {}) },
        { "days_from_now", action.value("days_from_now", Json(1)) },
        { "assign_to", settingText(action, "assign_to", u"project_owner"_s) } };
    // Copied only when present, so the entry gains no null keys.
    for (const char *key : { "time", "member_ids" }) {
        if (action.contains(key))
            single[key] = action[key];
    }
    activities.append(std::move(single));
    return activities;
}

void AutoActionList::addActivity(const QString &type, const TitleOf &titleOf)
{
    const int index = indexOf(type);
    // The default settings already contain one activity, so returning here avoids adding two.
    if (index < 0) {
        toggle(type, true, titleOf);
        return;
    }
    QList<Json> activities = activitiesOf(_actions[index]);
    activities.append(defaultActivity(titleOf));
    _actions[index]["activities"] = asArray(activities);
    _actions[index]["enabled"] = true;
}

bool AutoActionList::removeActivity(const QString &type, int index)
{
    const int at = indexOf(type);
    if (at < 0)
        return false;
    QList<Json> activities = activitiesOf(_actions[at]);
    if (activities.size() <= 1 || index < 0 || index >= activities.size())
        return false;
    activities.removeAt(index);
    _actions[at]["activities"] = asArray(activities);
    return true;
}

// Writing to an action of the older form gives it an `activities` list. Its former keys stay
// beside the list but are no longer read as an activity.
bool AutoActionList::setActivityField(
    const QString &type, int index, const std::string &key, const Json &value)
{
    const int at = indexOf(type);
    if (at < 0)
        return false;
    QList<Json> activities = activitiesOf(_actions[at]);
    if (index < 0 || index >= activities.size())
        return false;
    activities[index][key] = value;
    _actions[at]["activities"] = asArray(activities);
    return true;
}

// Covers each `create_activity` action, not just the first.
void AutoActionList::fillBlankActivityTitles(const TitleOf &titleOf)
{
    for (Json &action : _actions) {
        if (settingText(action, "type", {}) != u"create_activity")
            continue;
        QList<Json> activities = activitiesOf(action);
        bool filled = false;
        for (Json &activity : activities) {
            if (!settingText(activity, "title", {}).trimmed().isEmpty())
                continue;
            activity["title"] = titleOf(settingText(activity, "activity_type", u"appointment"_s));
            filled = true;
        }
        // An action with nothing to fill is not written back, so one in the older form keeps it.
        if (filled)
            action["activities"] = asArray(activities);
    }
}

// An empty stored text is returned as it is; the fallback stands in for a missing key, null or
// another kind of value.
QString settingText(const Json &entry, const char *key, const QString &fallback)
{
    const auto found = entry.find(key);
    return found != entry.end() && found->is_string() ? found->get<QString>() : fallback;
}

QString settingIdText(const Json &value)
{
    if (value.is_string())
        return value.get<QString>();
    return value.is_number_integer() ? QString::number(value.get<qint64>()) : QString();
}

// With "Call Bob now", selection 5 to 8 and ":project", the result is "Call :project now" with the
// cursor at 13, right after the variable.
InsertedVariable insertVariable(
    const QString &text, int selectionStart, int selectionEnd, const QString &variable)
{
    if (selectionStart < 0 || selectionEnd < 0)
        return { text + variable, int(text.size() + variable.size()) };
    // The ends may come in either order, and positions past the text are pulled back to its end.
    const int from = std::clamp(int(std::min(selectionStart, selectionEnd)), 0, int(text.size()));
    const int to = std::clamp(int(std::max(selectionStart, selectionEnd)), 0, int(text.size()));
    QString result = text;
    result.replace(from, to - from, variable);
    return { result, int(from + variable.size()) };
}

QString stripLeadingPlus(const QString &text)
{
    static const QRegularExpression kLeadingPlus(u"^\\s*\\+\\s*"_s);
    QString stripped = text;
    return stripped.remove(kLeadingPlus);
}

// The id is first taken out and then appended if chosen, so it never appears twice as text;
// choosing it again moves it to the end.
Json toggledMember(const Json &stored, const QString &id, bool chosen)
{
    Json ids = stored.is_array() ? stored : Json::array();
    Json kept = Json::array();
    for (const Json &item : ids) {
        if (!(item.is_string() && item.get<QString>() == id))
            kept.push_back(item);
    }
    if (chosen)
        kept.push_back(id);
    return kept.empty() ? Json(nullptr) : kept;
}

// A stored empty list gives no keys, not the fallback, which keeps "none chosen" apart from "never
// set".
QStringList keysOrDefault(const Json &stored, const QStringList &fallback)
{
    if (!stored.is_array())
        return fallback;
    QStringList keys;
    for (const Json &item : stored) {
        if (item.is_string())
            keys.append(item.get<QString>());
    }
    return keys;
}

// Starts from the fallback when nothing is stored: with "email" as fallback, adding "in_app"
// stores both, and removing "email" stores an empty list.
Json toggledKey(const Json &stored, const QStringList &fallback, const QString &key, bool chosen)
{
    QStringList keys = keysOrDefault(stored, fallback);
    keys.removeAll(key);
    if (chosen)
        keys.append(key);
    Json list = Json::array();
    for (const QString &item : keys)
        list.push_back(item);
    return list;
}

// Hour and minute are judged separately: with fallback 9, "14:30" gives 14 and 30, "25:10" gives 9
// and 10, and an empty text gives 9 and 0. Anything after a second colon is ignored.
TimeOfDay readTimeText(const QString &text, int fallbackHour)
{
    const QStringList parts = text.split(u':');
    bool hourRead = false;
    const int hour = parts.value(0).trimmed().toInt(&hourRead);
    bool minuteRead = false;
    const int minute = parts.size() > 1 ? parts[1].trimmed().toInt(&minuteRead) : 0;
    return { hourRead && hour >= 0 && hour < 24 ? hour : fallbackHour,
        minuteRead && minute >= 0 && minute < 60 ? minute : 0 };
}

QString timeText(int hour, int minute)
{
    return u"%1:%2"_s.arg(QString::number(hour).rightJustified(2, u'0'),
        QString::number(minute).rightJustified(2, u'0'));
}

// Only a number that reads is limited; the fallback is returned as given. With the range 1 to 30,
// "45" gives 30.
int typedNumber(const QString &text, int fallback, int low, int high)
{
    bool read = false;
    const int number = text.trimmed().toInt(&read);
    return read ? std::clamp(number, low, high) : fallback;
}
